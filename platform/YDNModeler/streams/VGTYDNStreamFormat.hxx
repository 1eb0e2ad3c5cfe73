#ifndef VGTYDNStreamFormat_HXX
#define VGTYDNStreamFormat_HXX

// Platform-internal: the layout of the modeler's stream files, and the
// loader's entry points below the public VGTLoadYDNContainer (the bytes of
// a file, the entries of a file with their OCCT shapes).
//
// A stream file holds the objects of one factory: a header of our own, a
// table with one record per object, the objects' shapes in OCCT's binary
// B-rep form (BinTools) as the payload, and one checksum over all of it.
// Every number is little-endian; a real is the IEEE-754 double's bits as an
// unsigned 64-bit number.
//
//   offset        size  field
//   0             8     format name "YDNSTRM" and the byte 0x1a
//   8             4     format version (1)
//   12            4     stream type (11)
//   16            4     BinTools format version of the payload (4)
//   20            4     object count N
//   24            8     resolution of the factory (real)
//   32            8     payload length P, in bytes
//   40            80*N  object table, one record per object in tag order
//   40+80*N       P     payload: one TopoDS_Compound whose i-th child is
//                       the shape of the i-th record
//   40+80*N+P     8     CRC-64 of every byte before it
//
// A record (80 bytes):
//   0   4   entry kind (VGTYDNStreamFormat::EntryKind)
//   4   4   type code of the object (VGTGeometricType.h)
//   8   4   tag of the object (positive, increasing along the table)
//   12  4   reserved, 0
//   16  64  eight reals: a curve's current limits (low, high) and maximal
//           limits (low, high), then four 0; a surface's current limits
//           (low u, low v, high u, high v) and maximal limits in the same
//           order; 0 for every other kind
//
// The loader reads nothing of the payload until the header, the table's
// size, the payload's length (together they must make up the file's size
// exactly) and the checksum are right, and every record is sound: OCCT's
// reader is not made for damaged input.

#include <cstddef>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <TopoDS_Shape.hxx>

#include "VGTYDNStreamError.h"

class VGTGeoFactory;
class VGTGeometry;

// Raises a VGTYDNStreamError that says what is wrong, from where it is
// found.
#define VGTYDNStreamRefuse(what) VGTYDNStreamError::Raise((what), __FILE__, __LINE__)

namespace VGTYDNStreamFormat
{
inline constexpr unsigned char Name[8] = {'Y', 'D', 'N', 'S', 'T', 'R', 'M', 0x1a};
inline constexpr std::uint32_t Version = 1;
inline constexpr std::uint32_t StreamType = 11;
// BinTools_FormatVersion_VERSION_4, written explicitly so that a newer
// OCCT default does not change the files.
inline constexpr std::uint32_t PayloadVersion = 4;
inline constexpr std::size_t HeaderSize = 40;
inline constexpr std::size_t RecordSize = 80;
inline constexpr std::size_t ChecksumSize = 8;
inline constexpr std::size_t ValueCount = 8;
// The largest file the loader takes (1 GiB): it reads a file whole.
inline constexpr std::uint64_t MaxFileSize = std::uint64_t(1) << 30;

// How an object is stored. A point is the vertex at it; a bare curve the
// edge over it, a bare surface the face on it; a cell (vertex, edge, face,
// volume) and a body are their own shapes. The type code of the record
// tells the kinds of cell apart.
enum class EntryKind : std::uint32_t
{
  Point = 1,
  Curve = 2,
  Surface = 3,
  Cell = 4,
  Body = 5,
};

struct Entry
{
  EntryKind kind = EntryKind::Point;
  std::uint32_t typeCode = 0;
  std::int32_t tag = 0;
  double values[ValueCount] = {};
};

// What the header and the table of a sound file hold, and where its
// payload lies.
struct Layout
{
  double resolution = 0.0;
  std::vector<Entry> entries;
  std::size_t payloadOffset = 0;
  std::size_t payloadLength = 0;
};

// The bytes of a stream file with the entries and the payload.
std::vector<unsigned char> Encode(double resolution, const std::vector<Entry>& entries, const std::string& payload);

// Checks the bytes of a stream file as far as it can be done without
// reading the payload, and answers its layout. Raises a VGTYDNStreamError
// that says what is wrong: an empty or too short file, a wrong name,
// version or stream type, a count or a length that does not fit the size,
// a wrong checksum, an unsound record.
Layout Check(const unsigned char* data, std::size_t size);

// The CRC-64 of the bytes (the ECMA-182 polynomial, reflected, with all
// bits set at start and flipped at the end, as in the XZ format).
std::uint64_t Checksum(const unsigned char* data, std::size_t size);
// Whether the last ChecksumSize bytes (size must be at least that) hold the
// checksum of the bytes before them.
bool ChecksumMatches(const unsigned char* data, std::size_t size);
}  // namespace VGTYDNStreamFormat

// One object of a stream file: its record and its shape as OCCT read it.
struct VGTYDNStreamEntry
{
  VGTYDNStreamFormat::Entry record;
  TopoDS_Shape shape;
};

struct VGTYDNStreamContent
{
  double resolution = 0.0;
  std::vector<VGTYDNStreamEntry> entries;
};

namespace VGTYDNStreamInternals
{
// A type code as the messages write it.
inline std::string Hex(std::uint32_t value)
{
  std::ostringstream text;
  text << "0x" << std::hex << value;
  return text.str();
}

// The whole of the regular file at the path. Raises a VGTYDNStreamError for
// a null path, a missing file, one that is not a regular file, one larger
// than MaxFileSize, or a read that fails.
std::vector<unsigned char> ReadFile(const char* path);

// The entries of the stream-file bytes: Check, then OCCT reads the payload,
// then every shape is checked against its record (the payload is used up
// exactly, one shape per record, each of the shape type its kind needs).
// Raises a VGTYDNStreamError.
VGTYDNStreamContent Read(const unsigned char* data, std::size_t size);

// A new factory with the objects of the stream-file bytes (see
// VGTLoadYDNContainer). Raises a VGTYDNStreamError, and then makes none.
// When `saved` is given, it receives the object of each saved tag.
VGTGeoFactory* Load(const unsigned char* data, std::size_t size, std::map<int, VGTGeometry*>* saved = nullptr);

// How many times in this process a payload has been handed to OCCT's
// reader: the checks that must come first can be seen to come first.
long PayloadReads();
}  // namespace VGTYDNStreamInternals

#endif
