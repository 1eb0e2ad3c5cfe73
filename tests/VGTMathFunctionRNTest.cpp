// The modeler's functions of several variables and their minimisation over
// OCCT's solvers: smooth and kinked functions, start points, the best-
// solution switch, bounds, constant functions and input that does not fit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "RZQTestFactory.h"
#include "VGTMathFunctionRN.h"

namespace
{
// (x - 1)^2 + 2 (y + 2)^2: its minimum 0 at (1, -2).
class Bowl : public VGTMathFunctionRN
{
public:
  // The base class is told the number of variables, here 2. The point set and the domain given to
  // Minimize must have the same dimension, otherwise the call ends in VGTMathBadInput.
  Bowl() : VGTMathFunctionRN(2) {}
  const char* IsA() const override { return "Bowl"; }
  // The copy is allocated with new and belongs to the caller, who deletes it.
  VGTMathFunctionRN* Duplicate() const override { return new Bowl(); }
  double Eval(const double* x) const override
  {
    return (x[0] - 1.0) * (x[0] - 1.0) + 2.0 * (x[1] + 2.0) * (x[1] + 2.0);
  }
};

// |x - 1| + 2 |y|: a kink at its minimum (1, 0), where no gradient exists.
class Kink : public VGTMathFunctionRN
{
public:
  Kink() : VGTMathFunctionRN(2) {}
  VGTMathFunctionRN* Duplicate() const override { return new Kink(); }
  double Eval(const double* x) const override { return std::fabs(x[0] - 1.0) + 2.0 * std::fabs(x[1]); }
};

// Two valleys: (x^2 - 4)^2, minima 0 at x = -2 and x = 2, and a local
// maximum at 0.
class TwoValleys : public VGTMathFunctionRN
{
public:
  TwoValleys() : VGTMathFunctionRN(1) {}
  VGTMathFunctionRN* Duplicate() const override { return new TwoValleys(); }
  // The term 0.1 x tilts the valleys, to about -0.2 near x = -2 and about 0.2 near x = 2, so that
  // one of them is the best. It also moves each minimum by roughly 0.1 / 32 = 0.003, which the
  // tests' tolerance of 1e-2 has to cover.
  double Eval(const double* x) const override { return (x[0] * x[0] - 4.0) * (x[0] * x[0] - 4.0) + 0.1 * x[0]; }
};

class Flat : public VGTMathFunctionRN
{
public:
  Flat() : VGTMathFunctionRN(2) {}
  VGTMathFunctionRN* Duplicate() const override { return new Flat(); }
  // The constant is small but not zero, and the argument is ignored, so no search direction can
  // lower the value.
  double Eval(const double*) const override { return 1.0e-9; }
};

// The switches travel as integer attributes, 1 or 0, found by their names. A misspelt name here
// would leave the switch under test unset.
VGTMathAttrList Attributes(bool inits, bool keepBest, bool bfgs)
{
  VGTMathAttrList list;
  list.AddAttribute(VGTMathAttrString("MinimizeWithInits", inits ? 1 : 0));
  list.AddAttribute(VGTMathAttrString("KeepBestSol", keepBest ? 1 : 0));
  list.AddAttribute(VGTMathAttrString("BFGS", bfgs ? 1 : 0));
  return list;
}

// Gives all n variables the same bounds, so the domain is a square or cube of the asked dimension.
VGTMathIntervalND Domain(int n, double low, double high)
{
  VGTMathIntervalND domain(n);
  for (int i = 0; i < n; ++i)
    domain.SetInterval(i, low, high);
  return domain;
}
}  // namespace

TEST(VGTMathFunctionRN, BothSolversFindTheMinimumOfSmoothAndKinkedFunctions)
{
  const Bowl bowl;
  const Kink kink;
  struct Case
  {
    const char* name;
    const VGTMathFunctionRN* function;
    bool bfgs;
    double x, y;
  };
  // Each function runs through both solvers from the same start, so a failure names the pair of
  // function and solver.
  const Case cases[] = {
    {"bowl, BFGS", &bowl, true, 1.0, -2.0},
    {"bowl, Powell", &bowl, false, 1.0, -2.0},
    {"kink, BFGS", &kink, true, 1.0, 0.0},
    {"kink, Powell", &kink, false, 1.0, 0.0},
  };
  for (const Case& c : cases)
  {
    VGTMathSetOfPointsND points(2);
    // The start lies away from both minima: the bowl is 9 + 50 = 59 there and the kink 3 + 6 = 9.
    const double start[2] = {4.0, 3.0};
    points.AddPoint(start);
    const VGTMathAttrList attributes = Attributes(true, true, c.bfgs);
    // The point set is both input and output: it brings the starts in and holds the solutions
    // afterwards, so every case needs a new one.
    EXPECT_EQ(c.function->Minimize(Domain(2, -10, 10), points, &attributes), VGTMathOK) << c.name;
    // This has to be an assertion that stops the test, since reading point 0 of an empty set
    // raises.
    ASSERT_EQ(points.GetNumberOfPoints(), 1) << c.name;
    EXPECT_NEAR(points.GetPoint(0)[0], c.x, 1e-4) << c.name;
    EXPECT_NEAR(points.GetPoint(0)[1], c.y, 1e-4) << c.name;
  }
}

TEST(VGTMathFunctionRN, StartsGiveOneSolutionEachOrTheBestOne)
{
  const TwoValleys valleys;
  VGTMathSetOfPointsND points(1);
  for (const double start : {3.0, -3.0})
    points.AddPoint(&start);
  // Minimize replaces the starts by its solutions, so the first call works on a copy and the
  // second still finds 3 and -3 in the original.
  VGTMathSetOfPointsND both = points;
  // One solution per start, in start order, each in a valley (a line
  // search may carry a start over into the other valley).
  const VGTMathAttrList each = Attributes(true, false, false);
  EXPECT_EQ(valleys.Minimize(Domain(1, -10, 10), both, &each), VGTMathOK);
  ASSERT_EQ(both.GetNumberOfPoints(), 2);
  // The absolute value accepts either valley, because the start does not fix which one the search
  // ends in.
  EXPECT_NEAR(std::fabs(both.GetPoint(0)[0]), 2.0, 1e-2);
  EXPECT_NEAR(std::fabs(both.GetPoint(1)[0]), 2.0, 1e-2);
  // The best of them: the lower valley, at -2 (0.1 x lowers it).
  const VGTMathAttrList best = Attributes(true, true, true);
  EXPECT_EQ(valleys.Minimize(Domain(1, -10, 10), points, &best), VGTMathOK);
  ASSERT_EQ(points.GetNumberOfPoints(), 1);
  // Here the sign counts: two starts went in, and the one solution left must be the valley with
  // the lower value.
  EXPECT_NEAR(points.GetPoint(0)[0], -2.0, 1e-2);
}

TEST(VGTMathFunctionRN, WithoutInitsTheSearchStartsInTheMiddleOfTheDomain)
{
  const TwoValleys valleys;
  VGTMathSetOfPointsND points(1);
  // Taken as a start, this point would lie outside the domain [1, 5] and on the side of the other
  // valley.
  const double ignored = -3.0;
  points.AddPoint(&ignored);
  // The middle of [1, 5] is 3: the valley at 2.
  const VGTMathAttrList attributes = Attributes(false, true, true);
  EXPECT_EQ(valleys.Minimize(Domain(1, 1, 5), points, &attributes), VGTMathOK);
  ASSERT_EQ(points.GetNumberOfPoints(), 1);
  EXPECT_NEAR(points.GetPoint(0)[0], 2.0, 1e-2);
}

TEST(VGTMathFunctionRN, SolutionsStayInTheDomain)
{
  const Bowl bowl;
  for (const bool bfgs : {true, false})
  {
    // The bowl's minimum (1, -2) lies outside [2, 3] x [2, 3]: the nearest
    // corner (2, 2) is the least value of the domain.
    VGTMathSetOfPointsND points(2);
    // The start is inside the domain, so it is the search that must stop at the bounds. Both
    // partial derivatives are positive throughout the square, for example (2, 16) at (2, 2), which
    // drives x and y down to their lower limits.
    const double start[2] = {2.5, 2.5};
    points.AddPoint(start);
    const VGTMathAttrList attributes = Attributes(true, true, bfgs);
    bowl.Minimize(Domain(2, 2, 3), points, &attributes);
    ASSERT_EQ(points.GetNumberOfPoints(), 1);
    EXPECT_NEAR(points.GetPoint(0)[0], 2.0, 1e-4) << bfgs;
    EXPECT_NEAR(points.GetPoint(0)[1], 2.0, 1e-4) << bfgs;
  }
}

TEST(VGTMathFunctionRN, ConstantFunctionKeepsItsStart)
{
  const Flat flat;
  VGTMathSetOfPointsND points(2);
  // Two starts of equal value leave nothing to choose between. The first one is expected back, not
  // the second and not a point between them.
  const double first[2] = {0.5, -0.5}, second[2] = {1.0, 1.0};
  points.AddPoint(first);
  points.AddPoint(second);
  const VGTMathAttrList attributes = Attributes(true, true, true);
  // A constant function has a status of its own, distinct from VGTMathOK, although the set still
  // ends up with a usable point.
  EXPECT_EQ(flat.Minimize(Domain(2, -10, 10), points, &attributes), VGTMathConstantFunction);
  ASSERT_EQ(points.GetNumberOfPoints(), 1);
  // The comparison is exact on purpose: the start has to come back unchanged, not merely close.
  EXPECT_EQ(points.GetPoint(0)[0], 0.5);
  EXPECT_EQ(points.GetPoint(0)[1], -0.5);
}

TEST(VGTMathFunctionRN, InputThatDoesNotFitLeavesThePointsAsTheyWere)
{
  const Bowl bowl;
  const VGTMathAttrList attributes = Attributes(true, true, true);
  // First mismatch: the points have three coordinates while the function and the domain have two.
  VGTMathSetOfPointsND wrongSet(3);
  const double start[3] = {1, 2, 3};
  wrongSet.AddPoint(start);
  EXPECT_EQ(bowl.Minimize(Domain(2, -1, 1), wrongSet, &attributes), VGTMathBadInput);
  ASSERT_EQ(wrongSet.GetNumberOfPoints(), 1);
  // The third coordinate is the one a two-variable function would not know about, so it shows that
  // the point was not cut down or overwritten.
  EXPECT_EQ(wrongSet.GetPoint(0)[2], 3.0);

  // Second mismatch: now the points fit the function and the domain has one variable too many.
  VGTMathSetOfPointsND points(2);
  points.AddPoint(start);
  EXPECT_EQ(bowl.Minimize(Domain(3, -1, 1), points, &attributes), VGTMathBadInput);
  EXPECT_EQ(points.GetNumberOfPoints(), 1);
}

TEST(VGTMathFunctionRN, ClassNamesDuplicatesAndNumericGradient)
{
  const Bowl bowl;
  EXPECT_STREQ(bowl.IsA(), "Bowl");
  EXPECT_TRUE(bowl.IsAKindOf("Bowl"));
  EXPECT_TRUE(bowl.IsAKindOf("VGTMathFunctionRN"));
  EXPECT_FALSE(bowl.IsAKindOf("Kink"));
  // A null class name is answered with false and must not be dereferenced.
  EXPECT_FALSE(bowl.IsAKindOf(nullptr));
  EXPECT_EQ(bowl.GetNumberOfVariables(), 2);

  // The duplicate is held by a base class pointer, so the name and value checks below go through
  // the virtual methods and would show a copy that lost its derived type. The test owns it and
  // deletes it at the end.
  VGTMathFunctionRN* copy = bowl.DeepDuplicate();
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(copy->IsA(), "Bowl");
  const double x[2] = {3.0, 1.0};
  EXPECT_EQ(copy->Eval(x), bowl.Eval(x));
  // The gradient 2 (x - 1), 4 (y + 2) = (4, 12).
  double gradient[2];
  // Bowl defines no derivative of its own, so the inherited method has to work from Eval. At (3,
  // 1) the expected values are 2 * 2 = 4 and 4 * 3 = 12, within the error of a numeric derivative.
  copy->EvalFirstDeriv(x, gradient);
  EXPECT_NEAR(gradient[0], 4.0, 1e-6);
  EXPECT_NEAR(gradient[1], 12.0, 1e-6);
  delete copy;
}

TEST(VGTMathFunctionRN, SetsAndIntervalsRaiseOnIndicesOutOfRange)
{
  VGTMathSetOfPointsND points(2);
  // The helper's result is empty when nothing was raised, so a result that is not empty is the
  // proof of an error. Index 0 is already out of range in a set without points.
  EXPECT_FALSE(RZQTestModelerErrorKind([&] { points.GetPoint(0); }).empty());
  const double p[2] = {1, 2};
  points.AddPoint(p);
  // With one point stored, 0 is the last valid index: SetPoint replaces a point and does not
  // append one.
  EXPECT_FALSE(RZQTestModelerErrorKind([&] { points.SetPoint(1, p); }).empty());
  VGTMathIntervalND domain(2);
  // An interval that was not set is unbounded, so a fresh domain does not restrict the search.
  EXPECT_EQ(domain.GetLow(1), -VGTMathInfinite);
  EXPECT_FALSE(RZQTestModelerErrorKind([&] { domain.GetHigh(2); }).empty());
  // Bounds given in the wrong order are exchanged: 3 and -1 become the interval from -1 to 3.
  domain.SetInterval(0, 3.0, -1.0);
  EXPECT_EQ(domain.GetLow(0), -1.0);
  EXPECT_EQ(domain.GetHigh(0), 3.0);
}
