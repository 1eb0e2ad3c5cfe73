#ifndef VGTSkillValue_H
#define VGTSkillValue_H

// The skill an operator is made with, as the modeler's creation functions
// take it. Every value computes the same here: the operators always run at
// OCCT's full precision.
enum VGTSkillValue
{
  VGTSkillValue0 = 0,
  VGTSkillValue1 = 1
};

#endif
