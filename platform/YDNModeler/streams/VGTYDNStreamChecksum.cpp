// The checksum of the stream files, in a file of its own: the fuzzing build
// compiles it without compare tracing, so that the fuzzer cannot copy the
// computed checksum into its input and forge a file (see tests/fuzz).

#include <array>

#include "VGTYDNStreamFormat.hxx"

namespace
{
// OCCT has no CRC: the table-driven CRC-64 by hand.
constexpr std::uint64_t Polynomial = 0xc96c5795d7870f42ull;

const std::array<std::uint64_t, 256>& Table()
{
  static const std::array<std::uint64_t, 256> table = [] {
    std::array<std::uint64_t, 256> values{};
    for (std::uint64_t byte = 0; byte < 256; ++byte)
    {
      std::uint64_t crc = byte;
      for (int bit = 0; bit < 8; ++bit)
        crc = (crc & 1) ? (crc >> 1) ^ Polynomial : crc >> 1;
      values[byte] = crc;
    }
    return values;
  }();
  return table;
}
}  // namespace

std::uint64_t VGTYDNStreamFormat::Checksum(const unsigned char* data, std::size_t size)
{
  const std::array<std::uint64_t, 256>& table = Table();
  std::uint64_t crc = ~std::uint64_t(0);
  for (std::size_t i = 0; i < size; ++i)
    crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
  return ~crc;
}

bool VGTYDNStreamFormat::ChecksumMatches(const unsigned char* data, std::size_t size)
{
  const std::size_t covered = size - ChecksumSize;
  std::uint64_t stored = 0;
  for (std::size_t i = 0; i < ChecksumSize; ++i)
    stored |= std::uint64_t(data[covered + i]) << (8 * i);
  return Checksum(data, covered) == stored;
}
