#ifndef VGTMathConstants_H
#define VGTMathConstants_H

// Constants of the modeler's mathematics.

inline constexpr double VGTPI = 3.14159265358979323846;
inline constexpr double VGTPIBY2 = VGTPI / 2.0;
inline constexpr double VGT2PI = 2.0 * VGTPI;

// Multiply degrees by VGTDegreeToRadian to get radians, and radians by
// VGTRadianToDegree to get degrees.
inline constexpr double VGTDegreeToRadian = VGTPI / 180.0;
inline constexpr double VGTRadianToDegree = 180.0 / VGTPI;

// The modeler's infinite value: a length or a parameter beyond any model.
// It is OCCT's infinite value, so that limits set to it read as infinite
// to the kernel too.
inline constexpr double VGTMathInfinite = 2.0e100;

// The angle, in radians, under which two directions count as parallel (or
// a right angle counts as one) when a test is given no tolerance.
inline constexpr double VGTMathAngularTolerance = 1.0e-10;

// The length, in millimetres, under which two geometric objects count as
// touching when a query is given no tolerance: the modeler's default
// resolution.
inline constexpr double VGTMathDefaultTolerance = 1.0e-3;

#endif
