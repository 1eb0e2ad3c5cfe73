#ifndef VGTYDNBodyCheckMode_H
#define VGTYDNBodyCheckMode_H

// How thoroughly the body checker (VGTIYDNBodyChecker) looks.
enum VGTYDNBodyCheckMode
{
  // Each check stops at its first fault: one diagnostic per failed check.
  VGTYDNBodyCheckQuick = 0,
  // Each check reports every fault it finds.
  VGTYDNBodyCheckFull = 1
};

#endif
