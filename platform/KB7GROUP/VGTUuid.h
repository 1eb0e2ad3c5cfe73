#ifndef VGTUuid_H
#define VGTUuid_H

#include "VGTString.h"

// The base system's universally unique identifier: 16 bytes in the order of
// RFC 4122 (time-low first, most significant byte first, then time-mid,
// time-high and version, clock sequence and variant, node), which is also
// the order of its text form.
class VGTUuid
{
public:
  static constexpr int ByteCount = 16;

  // The nil UUID: 16 zero bytes.
  VGTUuid();
  // The UUID of the 16 bytes, in RFC 4122 order.
  explicit VGTUuid(const unsigned char (&bytes)[ByteCount]);

  // A new random UUID (version 4, RFC 4122 variant), from a generator of
  // the calling thread seeded by the system's random source.
  static VGTUuid Generate();

  // The 16 bytes, in RFC 4122 order.
  void get(unsigned char (&bytes)[ByteCount]) const;

  // The text form: 36 characters, lower-case hexadecimal digits of the
  // bytes in order, grouped 8-4-4-4-12 by hyphens
  // ("00010203-0405-0607-0809-0a0b0c0d0e0f").
  VGTString UUID_to_chaine() const;

  // Whether every byte is 0.
  bool IsNull() const;

  friend bool operator==(const VGTUuid& a, const VGTUuid& b);
  friend bool operator!=(const VGTUuid& a, const VGTUuid& b) { return !(a == b); }
  // Byte by byte, in RFC 4122 order.
  friend bool operator<(const VGTUuid& a, const VGTUuid& b);

private:
  unsigned char m_bytes[ByteCount];
};

#endif
