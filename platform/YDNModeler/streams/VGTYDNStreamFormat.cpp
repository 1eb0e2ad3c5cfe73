/*
 * Turns a resolution, an object table and a shape payload into the bytes of a stream file, and
 * checks such bytes before the payload is used. Encode appends header, records, payload and
 * checksum to one vector; Check reads the same fields back at fixed offsets, so the two must
 * change together. Check goes from size and header through the length sums to the checksum, then
 * hands the records in turn to ReadRecord, which needs the tag of the one before. A failed test
 * leaves by an exception, so no partial layout is returned.
 */
#include "VGTYDNStreamFormat.hxx"

#include <cmath>
#include <cstring>

#include <BinTools_FormatVersion.hxx>

#include "VGTGeometricType.h"

namespace
{
using VGTYDNStreamFormat::Entry;
using VGTYDNStreamFormat::EntryKind;
using VGTYDNStreamInternals::Hex;

// Little-endian numbers, written and read byte by byte.
void PutU32(std::vector<unsigned char>& bytes, std::uint32_t value)
{
  // Shifting puts the low byte first whatever the machine's own byte order: 11 becomes 0b 00 00
  // 00.
  for (int i = 0; i < 4; ++i)
    bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

void PutU64(std::vector<unsigned char>& bytes, std::uint64_t value)
{
  for (int i = 0; i < 8; ++i)
    bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

void PutReal(std::vector<unsigned char>& bytes, double value)
{
  std::uint64_t bits = 0;
  // The bit pattern is copied unchanged, so even a NaN or an infinity gets written; ReadRecord
  // refuses those on the way back.
  std::memcpy(&bits, &value, sizeof bits);
  PutU64(bytes, bits);
}

std::uint32_t GetU32(const unsigned char* at)
{
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i)
    value |= std::uint32_t(at[i]) << (8 * i);
  return value;
}

std::uint64_t GetU64(const unsigned char* at)
{
  std::uint64_t value = 0;
  // The cast must come before the shift: an unsigned char would otherwise be promoted to int, too
  // narrow for shifts of 32 and more.
  for (int i = 0; i < 8; ++i)
    value |= std::uint64_t(at[i]) << (8 * i);
  return value;
}

double GetReal(const unsigned char* at)
{
  const std::uint64_t bits = GetU64(at);
  double value = 0.0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// How many of the eight reals a record of the kind uses; the others are 0.
std::size_t ValuesUsed(EntryKind kind)
{
  switch (kind)
  {
    case EntryKind::Curve:
      return 4;
    case EntryKind::Surface:
      return 8;
    default:
      return 0;
  }
}

// Whether an object of the type code is stored as the kind.
bool TypeFitsKind(std::uint32_t typeCode, EntryKind kind)
{
  // Curves and surfaces may carry the code of a more special type, while points, cells and bodies
  // need an exact match.
  switch (kind)
  {
    case EntryKind::Point:
      return typeCode == VGTPointType;
    case EntryKind::Curve:
      return VGTIsATypeOf(typeCode, VGTCurveType);
    case EntryKind::Surface:
      return VGTIsATypeOf(typeCode, VGTSurfaceType);
    case EntryKind::Cell:
      return typeCode == VGTVertexType || typeCode == VGTEdgeType || typeCode == VGTFaceType ||
             typeCode == VGTVolumeType;
    case EntryKind::Body:
      return typeCode == VGTBodyType;
  }
  return false;
}

// The record at `at`, the index-th of the table (from 1, for messages),
// whose tag must lie above `previousTag`.
Entry ReadRecord(const unsigned char* at, std::size_t index, std::int32_t previousTag)
{
  const std::string where = "object " + std::to_string(index) + " of the table";
  const std::uint32_t kind = GetU32(at);
  // Tested on the raw number, before the cast, so that the switches on the kind meet named values
  // only.
  if (kind < std::uint32_t(EntryKind::Point) || kind > std::uint32_t(EntryKind::Body))
    VGTYDNStreamRefuse(where + " has the unknown entry kind " + std::to_string(kind));
  Entry entry;
  entry.kind = EntryKind(kind);
  entry.typeCode = GetU32(at + 4);
  if (!TypeFitsKind(entry.typeCode, entry.kind))
    VGTYDNStreamRefuse(where + " has the type code " + Hex(entry.typeCode) + ", which its entry kind " +
                       std::to_string(kind) + " cannot hold");
  // A stored number of 2^31 or more turns negative here and so fails the next test.
  entry.tag = static_cast<std::int32_t>(GetU32(at + 8));
  // Strict growth rules out duplicates, and since Check starts from 0, zero and negative tags too:
  // of 3, 7, 7 the third is refused.
  if (entry.tag <= previousTag)
    VGTYDNStreamRefuse(where + " has the tag " + std::to_string(entry.tag) + ", not above " +
                       std::to_string(previousTag));
  if (GetU32(at + 12) != 0)
    VGTYDNStreamRefuse(where + " has a reserved field that is not 0");
  const std::size_t used = ValuesUsed(entry.kind);
  for (std::size_t i = 0; i < VGTYDNStreamFormat::ValueCount; ++i)
  {
    entry.values[i] = GetReal(at + 16 + 8 * i);
    // For a curve, values 0 to 3 must be finite and 4 to 7 must be 0. A NaN in an unused place is
    // caught as well, because it compares unequal to 0.
    if (i < used ? !std::isfinite(entry.values[i]) : entry.values[i] != 0.0)
      VGTYDNStreamRefuse(where +
                         (i < used ? " has a limit that is not a finite number" : " has a value where none belongs"));
  }
  return entry;
}
}  // namespace

std::vector<unsigned char> VGTYDNStreamFormat::Encode(double resolution, const std::vector<Entry>& entries,
                                                      const std::string& payload)
{
  std::vector<unsigned char> bytes(Name, Name + sizeof Name);
  // The final size, which spares reallocations: two records and a payload of 100 bytes give 40 +
  // 160 + 100 + 8 = 308.
  bytes.reserve(HeaderSize + RecordSize * entries.size() + payload.size() + ChecksumSize);
  PutU32(bytes, Version);
  PutU32(bytes, StreamType);
  PutU32(bytes, PayloadVersion);
  PutU32(bytes, static_cast<std::uint32_t>(entries.size()));
  PutReal(bytes, resolution);
  PutU64(bytes, payload.size());
  for (const Entry& entry : entries)
  {
    PutU32(bytes, std::uint32_t(entry.kind));
    PutU32(bytes, entry.typeCode);
    PutU32(bytes, static_cast<std::uint32_t>(entry.tag));
    PutU32(bytes, 0);
    for (double value : entry.values)
      PutReal(bytes, value);
  }
  bytes.insert(bytes.end(), payload.begin(), payload.end());
  // Has to come last. The checksum is computed before PutU64 appends anything, so it does not
  // cover its own eight bytes.
  PutU64(bytes, Checksum(bytes.data(), bytes.size()));
  return bytes;
}

VGTYDNStreamFormat::Layout VGTYDNStreamFormat::Check(const unsigned char* data, std::size_t size)
{
  const std::string bytes = std::to_string(size) + " bytes";
  if (size == 0)
    VGTYDNStreamRefuse("the file is empty");
  // Past this test the header offsets below lie inside the data, and the subtraction that gives
  // the room cannot wrap.
  if (size < HeaderSize + ChecksumSize)
    VGTYDNStreamRefuse("the file holds " + bytes + ", fewer than the " + std::to_string(HeaderSize + ChecksumSize) +
                       " of the shortest stream: it is truncated or no modeler stream");
  if (size > MaxFileSize)
    VGTYDNStreamRefuse("the file holds " + bytes + ", more than the " + std::to_string(MaxFileSize) +
                       " a stream may have");
  if (std::memcmp(data, Name, sizeof Name) != 0)
    VGTYDNStreamRefuse("the file does not begin with the format name of a modeler stream");
  if (const std::uint32_t version = GetU32(data + 8); version != Version)
    VGTYDNStreamRefuse("the file has the format version " + std::to_string(version) + "; this loader reads version " +
                       std::to_string(Version));
  if (const std::uint32_t type = GetU32(data + 12); type != StreamType)
    VGTYDNStreamRefuse("the file has the stream type " + std::to_string(type) + "; a modeler stream has " +
                       std::to_string(StreamType));
  // A range is accepted here, not just the version that Encode writes.
  const std::uint32_t payloadVersion = GetU32(data + 16);
  if (payloadVersion < BinTools_FormatVersion_LOWER || payloadVersion > BinTools_FormatVersion_UPPER)
    VGTYDNStreamRefuse("the payload has the BinTools format version " + std::to_string(payloadVersion) +
                       ", which this build of OCCT does not read");

  // Every count and length is bounded by the size: the table and the
  // payload must fill the file between header and checksum exactly.
  const std::uint64_t count = GetU32(data + 20);
  const std::uint64_t room = size - HeaderSize - ChecksumSize;
  // The count comes from 32 bits, so this 64-bit product cannot overflow.
  const std::uint64_t tableSize = count * RecordSize;
  if (tableSize > room)
    VGTYDNStreamRefuse("the file declares " + std::to_string(count) + " objects, whose table of " +
                       std::to_string(tableSize) + " bytes does not fit in its " + bytes +
                       ": it is truncated or damaged");
  const std::uint64_t payloadLength = GetU64(data + 32);
  // The test above keeps this difference from wrapping. In a file of 308 bytes with two objects
  // the room is 260, the table takes 160, and the payload must be 100.
  if (payloadLength != room - tableSize)
    VGTYDNStreamRefuse("the file declares a payload of " + std::to_string(payloadLength) + " bytes but holds " +
                       std::to_string(room - tableSize) + " for it: it is truncated, extended or damaged");
  // This passes over the whole file, so the cheaper tests go first. A match does not show that the
  // values make sense, which is why the records are still tested below.
  if (!ChecksumMatches(data, size))
    VGTYDNStreamRefuse("the checksum of the file does not match its content: the file is damaged");

  Layout layout;
  layout.resolution = GetReal(data + 24);
  if (!std::isfinite(layout.resolution) || layout.resolution <= 0.0)
    VGTYDNStreamRefuse("the file gives a resolution that is not a positive number");
  // The count has been held against the file size by now, so a false one cannot ask for a huge
  // allocation.
  layout.entries.reserve(count);
  std::int32_t previousTag = 0;
  for (std::uint64_t i = 0; i < count; ++i)
  {
    layout.entries.push_back(ReadRecord(data + HeaderSize + RecordSize * i, i + 1, previousTag));
    previousTag = layout.entries.back().tag;
  }
  // An offset into the caller's bytes, not a copy: with two records the payload starts at 200.
  layout.payloadOffset = HeaderSize + tableSize;
  layout.payloadLength = payloadLength;
  return layout;
}
