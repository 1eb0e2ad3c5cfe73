#ifndef RZQTestMath_H
#define RZQTestMath_H

#include <gtest/gtest.h>

// Expects two points or vectors (anything with GetX, GetY, GetZ) to agree
// coordinate by coordinate within the tolerance.
template <class A, class B>
void RZQExpectNear(const A& actual, const B& expected, double tolerance = 1e-12)
{
  EXPECT_NEAR(actual.GetX(), expected.GetX(), tolerance);
  EXPECT_NEAR(actual.GetY(), expected.GetY(), tolerance);
  EXPECT_NEAR(actual.GetZ(), expected.GetZ(), tolerance);
}

#endif
