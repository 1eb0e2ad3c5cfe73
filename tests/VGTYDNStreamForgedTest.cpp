// Stream files whose payload is changed and whose checksum is made right
// again get past the checksum by design: the loader then checks the shapes
// and the numbers before any of its walks, and refuses a forged file with a
// stream error.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "RZQTestFactory.h"
#include "VGTYDNStream.h"
#include "VGTYDNStreamFormat.hxx"
#include "fuzz/VGTYDNStreamFuzzEntry.h"
#include "fuzz/VGTYDNStreamSamples.h"

namespace
{
namespace Format = VGTYDNStreamFormat;
using Bytes = std::vector<unsigned char>;

std::string TempPath(const std::string& name)
{
  return ::testing::TempDir() + "VGTYDNStreamForgedTest_" + std::to_string(::getpid()) + "_" + name;
}

Bytes SavedBodies()
{
  RZQTestFactory factory;
  VGTYDNStreamFillBodies(factory);
  const std::string path = TempPath("bodies.nydn");
  {
    VGTYDNStream stream(path.c_str(), VGTYDNStreamFileType, 0, nullptr);
    VGTSaveYDNContainer(&stream, factory);
  }
  std::ifstream file(path, std::ios::binary);
  Bytes bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::remove(path.c_str());
  return bytes;
}

// The bytes with their checksum made right again.
void Reseal(Bytes& bytes)
{
  const std::size_t covered = bytes.size() - Format::ChecksumSize;
  const std::uint64_t checksum = Format::Checksum(bytes.data(), covered);
  for (std::size_t i = 0; i < Format::ChecksumSize; ++i)
    bytes[covered + i] = static_cast<unsigned char>(checksum >> (8 * i));
}

// The message of the error that loading the bytes raises; empty when they
// load.
std::string LoadRefusal(const Bytes& bytes)
{
  const std::string path = TempPath("forged.nydn");
  {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::string message;
  try
  {
    VGTCloseYDNContainer(VGTLoadYDNContainer(path.c_str()));
  }
  catch (VGTError* error)
  {
    message = std::string(error->GetErrorKind()) + ": " + error->GetNLSMessage().CastToCharPtr();
    Flush(error);
  }
  std::remove(path.c_str());
  return message;
}
}  // namespace

TEST(VGTYDNStreamForgedTest, AnOrientationOutOfRangeIsRefused)
{
  // BinTools ends the payload with the root shape: its orientation byte,
  // then the shape's index and its location's index (four bytes each).
  const Bytes sound = SavedBodies();
  ASSERT_EQ(LoadRefusal(sound), "");
  const Format::Layout layout = Format::Check(sound.data(), sound.size());
  const std::size_t orientation = layout.payloadOffset + layout.payloadLength - 9;
  ASSERT_EQ(sound[orientation], TopAbs_FORWARD);
  for (const unsigned char forged : {0x04, 0x07, 0x80, 0xff})
  {
    SCOPED_TRACE(int(forged));
    Bytes bytes = sound;
    bytes[orientation] = forged;
    Reseal(bytes);
    const std::string message = LoadRefusal(bytes);
    EXPECT_NE(message.find("VGTYDNStreamError: "), std::string::npos) << message;
    EXPECT_NE(message.find("the orientation check fails"), std::string::npos) << message;
  }
}

TEST(VGTYDNStreamForgedTest, LimitsAndResolutionsThatTheFactoryCannotHoldAreRefused)
{
  RZQTestFactory factory;
  VGTYDNStreamFillSample(factory);
  const std::string path = TempPath("sample.nydn");
  {
    VGTYDNStream stream(path.c_str(), VGTYDNStreamFileType, 0, nullptr);
    VGTSaveYDNContainer(&stream, factory);
  }
  std::ifstream file(path, std::ios::binary);
  const Bytes sample((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::remove(path.c_str());
  const Format::Layout layout = Format::Check(sample.data(), sample.size());
  const std::string payload(sample.begin() + layout.payloadOffset,
                            sample.begin() + layout.payloadOffset + layout.payloadLength);

  const struct
  {
    const char* what;
    double resolution;
    double limit;  // the line's (tag 1) high current limit
    const char* phrase;
  } cases[] = {
    {"a resolution of 1e300", 1e300, 5.0, "no factory can be made with the resolution of the file"},
    {"a resolution of 1e-300", 1e-300, 5.0, "no factory can be made with the resolution of the file"},
    {"a limit of 1e300", 0.001, 1e300, "object 1 (tag 1) has a limit beyond the infinity of the factory"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    std::vector<Format::Entry> entries = layout.entries;
    entries[0].values[1] = c.limit;
    const std::string message = LoadRefusal(Format::Encode(c.resolution, entries, payload));
    EXPECT_NE(message.find("VGTYDNStreamError: "), std::string::npos) << message;
    EXPECT_NE(message.find(c.phrase), std::string::npos) << message;
  }
}

TEST(VGTYDNStreamForgedTest, TheSealedFuzzTargetReachesTheLoadersWalk)
{
  // The second fuzz target seals each input: a payload with one byte
  // changed then goes past the checksum to OCCT's reader, the checks after
  // it and the loader's walk. Some such files load (a changed coordinate, a
  // changed flag), the others are refused; none crashes.
  const Bytes sound = SavedBodies();
  EXPECT_EQ(VGTYDNStreamFuzzSealedOne(sound.data(), sound.size()), 56);
  const Format::Layout layout = Format::Check(sound.data(), sound.size());
  const std::size_t step = layout.payloadLength / 200 + 1;
  int loaded = 0, refused = 0;
  for (std::size_t at = layout.payloadOffset; at < layout.payloadOffset + layout.payloadLength; at += step)
  {
    Bytes bytes = sound;
    bytes[at] ^= 0x01;
    (VGTYDNStreamFuzzSealedOne(bytes.data(), bytes.size()) >= 0 ? loaded : refused) += 1;
  }
  EXPECT_GT(loaded, 0);
  EXPECT_GT(refused, 0);
}
