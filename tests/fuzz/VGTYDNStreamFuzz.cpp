// libFuzzer's entry: each input goes through the stream loader as a file
// would (see VGTYDNStreamFuzzEntry.h).
#include "VGTYDNStreamFuzzEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  VGTYDNStreamFuzzOne(data, size);
  return 0;
}
