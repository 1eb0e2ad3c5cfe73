#ifndef VGTYDNStreamFuzzEntry_H
#define VGTYDNStreamFuzzEntry_H

// What the fuzzer does with one input, in a header so that a unit test of
// the main build can run it on real files and see that it reaches the
// parser.
//
// The first target's input goes through the stream loader twice:
// - as the bytes of a file, through the whole loader. A damaged file must
//   give a VGTError, never a crash, a hang or a leak; a sound one (the seeds)
//   is read by OCCT and made into a factory.
// - sealed: the same bytes with their last eight made the right checksum,
//   through the checks that come before OCCT (VGTYDNStreamFormat::Check).
//   A mutation inside the header or the table then reaches the record
//   checks, which the checksum would otherwise stop first. These checks
//   never hand the payload to OCCT; that is checked on every input.
// The second target seals every input and takes it through the whole
// loader (VGTYDNStreamFuzzSealedOne): a forged file, which the checksum does
// not stop by design.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

#include "VGTBody.h"
#include "VGTError.h"
#include "VGTListPtrVGTCell.h"
#include "VGTGeoFactory.h"
#include "VGTGeometricType.h"
#include "VGTYDNStreamFormat.hxx"

struct VGTYDNStreamFuzzOutcome
{
  // The number of saved objects the loader made from the input (the objects
  // that bodies make come on top); -1 when the loader refused it.
  int loaded = -1;
  // Whether the loader handed the payload to OCCT.
  bool parsed = false;
  // Whether the sealed input passed the checks before OCCT.
  bool sealedChecked = false;
};

// Every object of a loaded factory is walked, and every cell of its bodies.
inline void VGTYDNStreamFuzzWalk(VGTGeoFactory* factory)
{
  for (const VGTIYDNObject* object = factory->Next(nullptr, VGTGeometryType); object;
       object = factory->Next(object, VGTGeometryType))
  {
    object->GetContainer(1, 8);
    if (const auto* body = dynamic_cast<const VGTBody*>(object))
      for (int dimension = 0; dimension <= 3; ++dimension)
      {
        VGTListPtrVGTCell cells;
        body->GetAllCells(cells, dimension);
      }
  }
}

// The bytes with their last ChecksumSize made the right checksum (size must
// be at least that).
inline std::vector<unsigned char> VGTYDNStreamFuzzSeal(const std::uint8_t* data, std::size_t size)
{
  std::vector<unsigned char> sealed(data, data + size);
  const std::size_t covered = size - VGTYDNStreamFormat::ChecksumSize;
  const std::uint64_t checksum = VGTYDNStreamFormat::Checksum(sealed.data(), covered);
  for (std::size_t i = 0; i < VGTYDNStreamFormat::ChecksumSize; ++i)
    sealed[covered + i] = static_cast<unsigned char>(checksum >> (8 * i));
  return sealed;
}

// The second target's entry: the input sealed, then through the whole
// loader, as a forged file would be (its payload edited and its checksum
// recomputed): mutations reach OCCT's reader, the checks after it and the
// loader's walk. The number of saved objects loaded, -1 when the loader
// refused the input.
inline int VGTYDNStreamFuzzSealedOne(const std::uint8_t* data, std::size_t size)
{
  if (size < VGTYDNStreamFormat::ChecksumSize)
    return -1;
  const std::vector<unsigned char> sealed = VGTYDNStreamFuzzSeal(data, size);
  try
  {
    std::map<int, VGTGeometry*> saved;
    VGTGeoFactory* factory = VGTYDNStreamInternals::Load(sealed.data(), sealed.size(), &saved);
    VGTYDNStreamFuzzWalk(factory);
    VGTCloseYDNContainer(factory);
    return static_cast<int>(saved.size());
  }
  catch (VGTError* error)
  {
    Flush(error);
  }
  return -1;
}

inline VGTYDNStreamFuzzOutcome VGTYDNStreamFuzzOne(const std::uint8_t* data, std::size_t size)
{
  VGTYDNStreamFuzzOutcome outcome;
  const long reads = VGTYDNStreamInternals::PayloadReads();
  try
  {
    std::map<int, VGTGeometry*> saved;
    VGTGeoFactory* factory = VGTYDNStreamInternals::Load(data, size, &saved);
    outcome.loaded = static_cast<int>(saved.size());
    VGTYDNStreamFuzzWalk(factory);
    VGTCloseYDNContainer(factory);
  }
  catch (VGTError* error)
  {
    Flush(error);
  }
  outcome.parsed = VGTYDNStreamInternals::PayloadReads() != reads;

  if (size >= VGTYDNStreamFormat::ChecksumSize)
  {
    const std::vector<unsigned char> sealed = VGTYDNStreamFuzzSeal(data, size);
    const long before = VGTYDNStreamInternals::PayloadReads();
    try
    {
      VGTYDNStreamFormat::Check(sealed.data(), sealed.size());
      outcome.sealedChecked = true;
    }
    catch (VGTError* error)
    {
      Flush(error);
    }
    if (VGTYDNStreamInternals::PayloadReads() != before)
      std::abort();
  }
  return outcome;
}

#endif
