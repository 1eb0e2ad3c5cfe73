// The modeler's transformations and 3 x 3 matrices: rotations about lines,
// composition in the order T * R = "R first, then T", application to
// points, vectors and directions, inverses, and eigenvectors.
#include <gtest/gtest.h>

#include <type_traits>

#include <gp_Ax1.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

#include "RZQTestMath.h"
#include "VGTMathOBB.h"
#include "VGTMathTransformation.h"
#include "YDNTkCompatCtx.h"

namespace
{
// The direction may have any length, because the line scales it to a unit vector.
VGTMathTransformation Rotation(double angle, const VGTMathPoint& through, const VGTMathVector& direction)
{
  return VGTMathTransformation(angle, VGTMathLine(through, direction));
}

// A rotation and a translation do not commute, which makes a composition in the wrong order
// visible.
const VGTMathTransformation kQuarterTurnAboutZ = Rotation(VGTPIBY2, VGTMathO, VGTMathK);
const VGTMathTransformation kShiftAlongX(VGTMathVector(10, 0, 0));
}  // namespace

struct RotationCase
{
  const char* name;
  double angle;
  VGTMathPoint through;
  VGTMathVector direction;
  VGTMathPoint point;
  VGTMathPoint image;
};

TEST(VGTMathTransformation, RotationsTurnCounterClockwiseAboutTheirLine)
{
  // Off the origin, the turn acts on the offset from the line: (2, 0, 0) is (1, 0, 0) away from
  // it, the offset turns to (0, 1, 0) and the image is (1, 1, 0). In the last case the point is
  // the line's origin plus its direction, so it stays for any angle.
  const RotationCase cases[] = {
    {"quarter turn about z", VGTPIBY2, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
    {"quarter turn about -z", VGTPIBY2, {0, 0, 0}, {0, 0, -1}, {1, 0, 0}, {0, -1, 0}},
    {"about a line off the origin", VGTPIBY2, {1, 0, 0}, {0, 0, 5}, {2, 0, 0}, {1, 1, 0}},
    {"half turn about x", VGTPI, {0, 0, 0}, {1, 0, 0}, {3, 1, 2}, {3, -1, -2}},
    {"a point on the axis stays", 1.234, {1, 2, 3}, {1, 1, 1}, {2, 3, 4}, {2, 3, 4}},
  };
  for (const RotationCase& c : cases)
    RZQExpectNear(Rotation(c.angle, c.through, c.direction) * c.point, c.image);
}

TEST(VGTMathTransformation, TimesAppliesTheRightHandSideFirst)
{
  const VGTMathPoint p(1, 0, 0);
  // Rotation first, then translation: (1, 0, 0) -> (0, 1, 0) -> (10, 1, 0).
  RZQExpectNear((kShiftAlongX * kQuarterTurnAboutZ) * p, VGTMathPoint(10, 1, 0));
  // Translation first, then rotation: (1, 0, 0) -> (11, 0, 0) -> (0, 11, 0).
  RZQExpectNear((kQuarterTurnAboutZ * kShiftAlongX) * p, VGTMathPoint(0, 11, 0));
  // The product must equal applying the two one after the other, whatever the grouping of the
  // brackets.
  RZQExpectNear((kShiftAlongX * kQuarterTurnAboutZ) * p, kShiftAlongX * (kQuarterTurnAboutZ * p));
}

TEST(VGTMathTransformation, CompositionAgreesWithOCCT)
{
  // The axes are skew, off the origin and not of unit length, so errors in order, translation part
  // or scaling cannot cancel out.
  const VGTMathTransformation a = Rotation(0.7, VGTMathPoint(1, -2, 3), VGTMathVector(1, 2, 2));
  const VGTMathTransformation b = Rotation(-1.9, VGTMathPoint(0, 4, 0), VGTMathVector(0, 1, -1));
  gp_Trsf ta, tb;
  ta.SetRotation(gp_Ax1(gp_Pnt(1, -2, 3), gp_Dir(1, 2, 2)), 0.7);
  tb.SetRotation(gp_Ax1(gp_Pnt(0, 4, 0), gp_Dir(0, 1, -1)), -1.9);
  // In OCCT, too, ta * tb applies tb first, so both products are written in the same order.
  const gp_Pnt image = gp_Pnt(5, -6, 7).Transformed(ta * tb);
  RZQExpectNear(a * b * VGTMathPoint(5, -6, 7), VGTMathPoint(image.X(), image.Y(), image.Z()));
}

TEST(VGTMathTransformation, VectorsAndDirectionsIgnoreTheTranslation)
{
  const VGTMathTransformation moved = kShiftAlongX * kQuarterTurnAboutZ;
  // Only the matrix part acts: the vector turns to (0, 2, 0) without the shift of 10 that a point
  // would get.
  RZQExpectNear(moved * VGTMathVector(2, 0, 0), VGTMathVector(0, 2, 0));
  RZQExpectNear(moved * VGTMathDirection(1, 0, 0), VGTMathVector(0, 1, 0));

  // A scaling lengthens vectors; a direction's image stays unit.
  const VGTMathTransformation scaling(VGTMath3x3Matrix(2, 0, 0, 0, 2, 0, 0, 0, 2), VGTMathVector(1, 1, 1));
  RZQExpectNear(scaling * VGTMathVector(1, 0, 0), VGTMathVector(2, 0, 0));
  RZQExpectNear(scaling * VGTMathDirection(1, 0, 0), VGTMathVector(1, 0, 0));
  RZQExpectNear(scaling * VGTMathPoint(1, 0, 0), VGTMathPoint(3, 1, 1));
}

TEST(VGTMathTransformation, TheInverseUndoesTheTransformation)
{
  // This matrix is no rotation, so its transpose is not its inverse; a shortcut that is right for
  // rigid motions fails here. Its determinant is 3, so an inverse exists.
  const VGTMathTransformation shear(VGTMath3x3Matrix(1, 2, 0, 0, 1, 0, 0, 0, 3), VGTMathVector(1, -1, 2));
  const VGTMathTransformation cases[] = {
    kShiftAlongX * kQuarterTurnAboutZ,
    Rotation(0.3, VGTMathPoint(1, 2, 3), VGTMathVector(-1, 0, 2)),
    shear,
  };
  for (const VGTMathTransformation& t : cases)
  {
    const VGTMathTransformation inverse = t.GetInverse();
    for (const VGTMathPoint& p : {VGTMathPoint(1, 0, 0), VGTMathPoint(-4, 5, 6)})
      RZQExpectNear(inverse * (t * p), p);
    // The points above test the inverse applied last, this tests it applied first, and both must
    // lead back to the identity.
    EXPECT_TRUE((t * inverse).IsIdentity(1e-12));
  }
  RZQExpectNear((kShiftAlongX * kQuarterTurnAboutZ).GetInverse() * VGTMathPoint(10, 1, 0), VGTMathPoint(1, 0, 0));
}

TEST(VGTMathTransformation, ASingularTransformationHasNoInverse)
{
  // The projection onto the xy plane.
  const VGTMathTransformation flatten(VGTMath3x3Matrix(1, 0, 0, 0, 1, 0, 0, 0, 0), VGTMathVector());
  // Set only in the error handler, so it stays false if GetInverse returns normally.
  bool raised = false;
  YDNTkCompatCtx::Run([&] { (void)flatten.GetInverse(); },
                      [&](VGTXHContextCxx& caught) {
                        raised = true;
                        caught.Flush();
                      });
  EXPECT_TRUE(raised);
}

TEST(VGTMathTransformation, IdentityIsExactUnlessGivenATolerance)
{
  EXPECT_TRUE(VGTMathTransformation().IsIdentity());
  // An angle of 0 has to give the exact identity even about a line off the origin, with no
  // rounding left in the translation.
  EXPECT_TRUE(Rotation(0.0, VGTMathPoint(1, 2, 3), VGTMathK).IsIdentity());
  EXPECT_FALSE(VGTMathTransformation(VGTMathVector(0, 0, 1e-9)).IsIdentity());
  // A full turn leaves rounding errors in the sine and hence in the matrix and translation, so it
  // is the identity only within a tolerance.
  const VGTMathTransformation fullTurn = Rotation(VGT2PI, VGTMathPoint(1, 2, 3), VGTMathK);
  EXPECT_TRUE(fullTurn.IsIdentity(1e-12));
  EXPECT_FALSE(kQuarterTurnAboutZ.IsIdentity(1e-12));
}

// The modeler's containers destroy transformations through this destructor.
static_assert(std::has_virtual_destructor_v<VGTMathTransformation>);

TEST(VGTMath3x3Matrix, ColumnsMapTheWorldAxes)
{
  // The columns are the images of the x, y and z axes, so the product with (2, 3, 4) is 2 c1 + 3
  // c2 + 4 c3 = (4, 2, 3).
  const VGTMathVector c1(0, 1, 0), c2(0, 0, 1), c3(1, 0, 0);
  const VGTMath3x3Matrix m(c1, c2, c3);
  EXPECT_EQ(m * VGTMathVector(1, 0, 0), c1);
  EXPECT_EQ(m * VGTMathVector(0, 0, 1), c3);
  EXPECT_EQ(m * VGTMathVector(2, 3, 4), 2.0 * c1 + 3.0 * c2 + 4.0 * c3);
  // Rows, columns and coefficients are counted from 1, and a coefficient is asked by row and then
  // column: (1, 3) is the x of c3.
  EXPECT_EQ(m.GetColumn(2), c2);
  EXPECT_EQ(m.GetRow(1), VGTMathVector(0, 0, 1));
  EXPECT_EQ(m.GetCoef(1, 3), 1.0);
  EXPECT_DOUBLE_EQ(m.GetDeterminant(), 1.0);
  // The matrix only permutes the axes, so its transpose is its inverse and the product can be
  // compared exactly with the default matrix, the identity.
  EXPECT_EQ(m.GetTransposed() * m, VGTMath3x3Matrix());
  // The values just outside 1 to 3. Run returns false when the call inside it raised an error.
  for (int bad : {0, 4})
  {
    EXPECT_FALSE(YDNTkCompatCtx::Run([&] { (void)m.GetCoef(bad, 1); })) << bad;
    EXPECT_FALSE(YDNTkCompatCtx::Run([&] { (void)m.GetColumn(bad); })) << bad;
  }
}

TEST(VGTMath3x3Matrix, EigenVectorsOfTheSymmetricPart)
{
  struct Case
  {
    VGTMath3x3Matrix matrix;
    bool symmetric;
  };
  // Eigenvalues 1, 3 and 5 along (1, -1, 0), (1, 1, 0) and z; the second
  // matrix is the first plus an antisymmetric part.
  const Case cases[] = {
    {VGTMath3x3Matrix(2, 1, 0, 1, 2, 0, 0, 0, 5), true},
    {VGTMath3x3Matrix(2, 3, 0, -1, 2, 0, 0, 0, 5), false},
  };
  // The mean of the matrix and its transpose: in the second case 3 and -1 average to 1, which
  // gives the first matrix.
  const VGTMath3x3Matrix symmetricPart(2, 1, 0, 1, 2, 0, 0, 0, 5);
  for (const Case& c : cases)
  {
    double values[3] = {0, 0, 0};
    VGTMathVector vectors[3];
    int count = -1;
    // Starts as the opposite of the expected answer, so an output that is not written fails.
    bool symmetric = !c.symmetric;
    c.matrix.EigenVectors(values, vectors, count, symmetric);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(symmetric, c.symmetric);
    double sum = 0.0, product = 1.0;
    for (int k = 0; k < 3; ++k)
    {
      EXPECT_NEAR(vectors[k].Norm(), 1.0, 1e-12);
      // Each pair is checked by its defining equation and against the symmetric part, since the
      // second matrix itself has other eigenvectors. Neither the order of the pairs nor the sign
      // of a vector matters.
      RZQExpectNear(symmetricPart * vectors[k], vectors[k] * values[k], 1e-12);
      sum += values[k];
      product *= values[k];
    }
    // The sum is the trace and the product the determinant. Together they rule out an eigenvalue
    // found twice: 3, 3, 3 also adds up to 9, but its product is 27.
    EXPECT_NEAR(sum, 9.0, 1e-12);
    EXPECT_NEAR(product, 15.0, 1e-12);
  }
}

TEST(VGTMathOBB, AnAxisOutsideZeroToTwoRaises)
{
  // The axes are stored in a shifted order, so index 2 gives y and a box that answered with the
  // world axes would fail.
  const VGTMathVector axes[3] = {VGTMathK, VGTMathI, VGTMathJ};
  const VGTMathOBB box(axes, VGTMathVector(1, 2, 3), VGTMathPoint(1, 1, 1));
  EXPECT_EQ(box.GetAxis(2), VGTMathJ);
  EXPECT_EQ(box.GetHalfExtents(), VGTMathVector(1, 2, 3));
  // The axes are counted from 0, unlike the matrix columns, so 3 is the first index too high.
  EXPECT_FALSE(YDNTkCompatCtx::Run([&] { (void)box.GetAxis(3); }));
}
