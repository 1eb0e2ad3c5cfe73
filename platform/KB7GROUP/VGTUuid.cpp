/*
 * Builds, compares and prints 16-byte identifiers held as one byte array. Generate spreads two
 * 64-bit random numbers over the bytes, then stamps the version and variant bits before handing
 * them to the byte constructor. Comparison and text both go from byte 0 upwards, so two
 * identifiers sort the same way as their texts.
 */
#include "VGTUuid.h"

#include <cstring>
#include <random>
#include <string>
#include <utility>

VGTUuid::VGTUuid()
{
  std::memset(m_bytes, 0, sizeof m_bytes);
}

VGTUuid::VGTUuid(const unsigned char (&bytes)[ByteCount])
{
  std::memcpy(m_bytes, bytes, sizeof m_bytes);
}

VGTUuid VGTUuid::Generate()
{
  // One generator per thread: no lock, and threads never share a sequence.
  thread_local std::mt19937_64 engine = [] {
    std::random_device source;
    std::seed_seq seed{source(), source(), source(), source(), source(), source(), source(), source()};
    return std::mt19937_64(seed);
  }();
  unsigned char bytes[ByteCount];
  for (int half = 0; half < 2; ++half)
  {
    const unsigned long long bits = engine();
    // Takes the lowest byte first: 0x0102030405060708 puts 0x08 at the start of its half.
    for (int i = 0; i < 8; ++i)
      bytes[half * 8 + i] = static_cast<unsigned char>(bits >> (8 * i));
  }
  // The low four bits stay random: 0xa7 becomes 0x47.
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);  // version 4
  // The low six bits stay random: 0xff becomes 0xbf.
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);  // variant 10x
  return VGTUuid(bytes);
}

void VGTUuid::get(unsigned char (&bytes)[ByteCount]) const
{
  std::memcpy(bytes, m_bytes, sizeof m_bytes);
}

VGTString VGTUuid::UUID_to_chaine() const
{
  static const char digits[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (int i = 0; i < ByteCount; ++i)
  {
    if (i == 4 || i == 6 || i == 8 || i == 10)
      text += '-';
    text += digits[m_bytes[i] >> 4];
    text += digits[m_bytes[i] & 0x0f];
  }
  return VGTString(std::move(text));
}

bool VGTUuid::IsNull() const
{
  for (unsigned char byte : m_bytes)
    if (byte)
      return false;
  return true;
}

bool operator==(const VGTUuid& a, const VGTUuid& b)
{
  return std::memcmp(a.m_bytes, b.m_bytes, sizeof a.m_bytes) == 0;
}

bool operator<(const VGTUuid& a, const VGTUuid& b)
{
  return std::memcmp(a.m_bytes, b.m_bytes, sizeof a.m_bytes) < 0;
}
