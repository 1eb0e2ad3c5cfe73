#ifndef VGTDynBooleanType_H
#define VGTDynBooleanType_H

// The boolean operations of the modeler's dynamic boolean operator
// (VGTYDNCreateDynBoolean).
enum VGTDynBooleanType : int
{
  VGTDynUnion = 1,        // what lies in either body
  VGTDynIntersection = 2, // what lies in both
  VGTDynRemoval = 3       // the first body without the second
};

#endif
