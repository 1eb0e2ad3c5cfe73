// Writes the fuzzer's seed files, real stream files of the writer, into the
// directory given, and checks that both fuzz entries take each one through
// the whole loader: OCCT reads the payload and the factory made holds the
// objects saved. Fails (exit 1) otherwise, so that a fuzz run can never
// start from seeds that stop before the parser.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "VGTYDNStream.h"
#include "VGTYDNStreamFuzzEntry.h"
#include "VGTYDNStreamSamples.h"

namespace
{
void FillBoth(VGTGeoFactory* factory)
{
  VGTYDNStreamFillSample(factory);
  VGTYDNStreamFillOthers(factory);
}

void FillNone(VGTGeoFactory*) {}
}  // namespace

int main(int argc, char** argv)
{
  if (argc != 2)
  {
    std::fprintf(stderr, "usage: %s <seed directory>\n", argv[0]);
    return 2;
  }
  const struct
  {
    const char* name;
    void (*fill)(VGTGeoFactory*);
    int count;
  } seeds[] = {
    {"sample.nydn", VGTYDNStreamFillSample, 5},
    {"others.nydn", VGTYDNStreamFillOthers, 3},
    {"both.nydn", FillBoth, 8},
    {"empty.nydn", FillNone, 0},
    {"bodies.nydn", VGTYDNStreamFillBodies, 56},
  };
  int failures = 0;
  for (const auto& seed : seeds)
  {
    const std::string path = std::string(argv[1]) + "/" + seed.name;
    VGTGeoFactory* factory = VGTCreateYDNContainer(0.001);
    seed.fill(factory);
    try
    {
      VGTYDNStream stream(path.c_str(), VGTYDNStreamFileType, 0, nullptr);
      VGTSaveYDNContainer(&stream, factory);
    }
    catch (VGTError* error)
    {
      std::fprintf(stderr, "%s: %s\n", path.c_str(), error->GetNLSMessage().CastToCharPtr());
      Flush(error);
    }
    VGTCloseYDNContainer(factory);

    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const VGTYDNStreamFuzzOutcome outcome = VGTYDNStreamFuzzOne(bytes.data(), bytes.size());
    const bool reached = outcome.parsed && outcome.sealedChecked && outcome.loaded == seed.count &&
                         VGTYDNStreamFuzzSealedOne(bytes.data(), bytes.size()) == seed.count;
    std::printf("%s: %zu bytes, %s (%d objects loaded, %d saved)\n", seed.name, bytes.size(),
                reached ? "parsed by the fuzz entry" : "NOT PARSED by the fuzz entry", outcome.loaded, seed.count);
    failures += reached ? 0 : 1;
  }
  return failures == 0 ? 0 : 1;
}
