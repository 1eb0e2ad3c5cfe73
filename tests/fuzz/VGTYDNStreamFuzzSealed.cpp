// libFuzzer's second entry: each input is sealed (its checksum made right)
// and goes through the whole stream loader, as a forged file would (see
// VGTYDNStreamFuzzEntry.h). At the end it writes how many inputs loaded, so
// that run-fuzz can see that mutations reach the loader's walk.
#include <cstdio>
#include <cstdlib>

#include "VGTYDNStreamFuzzEntry.h"

namespace
{
long inputs = 0;
long loaded = 0;

void Report()
{
  std::printf("VGTYDNStreamFuzzSealed: %ld of %ld inputs loaded\n", loaded, inputs);
  std::fflush(stdout);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  std::atexit(Report);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  ++inputs;
  if (VGTYDNStreamFuzzSealedOne(data, size) >= 0)
    ++loaded;
  return 0;
}
