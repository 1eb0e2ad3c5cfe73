// Pen strokes, the display: the taper profile, the point symbol, the
// round-tip envelope and the triangle strips of the three modes (one point,
// round tips, tapered ribbon), with their refusals, colours and pressures.
// Strokes run along known lines and circles so that every vertex can be
// checked against the width it must have.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "RZQMoCSStrokeUtilities.h"
#include "RZQTestMath.h"

using Stroke = RZQMoCSStrokeUtilities;

namespace
{
const VGTMathVector kUp(0.0, 0.0, 1.0);

// The outputs of one strip, freed as the strip's contract says (delete[]).
struct StripOutput
{
  bool made = false;
  int count = -1;
  unsigned int* indices = nullptr;
  float* vertices = nullptr;
  float* normals = nullptr;
  float* colours = nullptr;

  StripOutput() = default;
  StripOutput(const StripOutput&) = delete;
  StripOutput& operator=(const StripOutput&) = delete;
  ~StripOutput()
  {
    delete[] indices;
    delete[] vertices;
    delete[] normals;
    delete[] colours;
  }

  VGTMathPoint Vertex(int i) const  // 0-based
  {
    return VGTMathPoint(vertices[3 * i], vertices[3 * i + 1], vertices[3 * i + 2]);
  }
  VGTMathVector Normal(int i) const
  {
    return VGTMathVector(normals[3 * i], normals[3 * i + 1], normals[3 * i + 2]);
  }
  float Alpha(int i) const { return colours[4 * i + 3]; }
  // The middle of pair k (0-based) and its half width.
  VGTMathPoint Centre(int k) const { return (Vertex(2 * k) + Vertex(2 * k + 1)) / 2.0; }
  double Half(int k) const { return Vertex(2 * k).DistanceTo(Vertex(2 * k + 1)) / 2.0; }
  int Pairs() const { return count / 2; }
};

struct StripInput
{
  double width = 2.0;
  double taperFactor = 0.0;
  VGTListValVGTMathPoint points;
  VGTListValVGTMathVector normals;
  int colour = Stroke::EncodeRGBA(255, 0, 128, 255);
  double symbolStep = 0.1;
  bool roundTips = false;
  VGTRawColldouble* pressures = nullptr;
  VGTRawColldouble* envelopePressures = nullptr;
};

void MakeStrip(StripInput& in, StripOutput& out)
{
  // The outputs start as garbage: the call must set every one of them.
  unsigned int* indices = reinterpret_cast<unsigned int*>(8);
  float* vertices = reinterpret_cast<float*>(8);
  float* normals = vertices;
  float* colours = vertices;
  int count = -1;
  out.made = Stroke::CreateStrokeTriangularStrip(in.width, in.taperFactor, in.points, in.normals, in.colour, count,
                                                 indices, vertices, normals, colours, in.symbolStep, in.roundTips,
                                                 in.pressures, in.envelopePressures);
  out.count = count;
  out.indices = indices;
  out.vertices = vertices;
  out.normals = normals;
  out.colours = colours;
}

// Points along x from 0 to `length`, `segments` equal segments.
void Line(double length, int segments, VGTListValVGTMathPoint& points)
{
  for (int i = 0; i <= segments; ++i)
    points.Append(VGTMathPoint(length * i / segments, 0.0, 0.0));
}

// A stroke of `segments` equal segments along x from 0 to `length`, with
// the one normal +z.
void LineStroke(StripInput& in, double length, int segments)
{
  Line(length, segments, in.points);
  in.normals.Append(kUp);
}

// The tapered strip of such a stroke of width 2.
void TaperedLineStrip(double length, int segments, double taperFactor, StripOutput& out)
{
  StripInput in;
  in.taperFactor = taperFactor;
  LineStroke(in, length, segments);
  MakeStrip(in, out);
}

// A closed polygon on the circle of radius 10 about the origin in z = 0:
// `segments` + 1 points, the last one the first again. Its segment lengths
// are rounded and do not sum to any value of the others' order.
void Circle(int segments, VGTListValVGTMathPoint& points)
{
  for (int i = 0; i < segments; ++i)
  {
    const double t = 2.0 * M_PI * i / segments;
    points.Append(VGTMathPoint(10.0 * std::cos(t), 10.0 * std::sin(t), 0.0));
  }
  points.Append(points[1]);
}

// The distance from the point to the segment [a, b].
double DistanceToSegment(const VGTMathPoint& p, const VGTMathPoint& a, const VGTMathPoint& b)
{
  const VGTMathVector ab = b - a;
  const double t = std::clamp((p - a).Dot(ab) / ab.SquareNorm(), 0.0, 1.0);
  return p.DistanceTo(a + t * ab);
}

double Blend0()
{
  return std::sin(0.01 * M_PI / 2.0);  // sin(0.9 degrees)
}
}  // namespace

// ---------------------------------------------------------------------------
// Taper profile and point symbol
// ---------------------------------------------------------------------------

TEST(StrokeBlend, QuarterSineWithTheStartHeldAtOnePercent)
{
  struct Case
  {
    double t, expected;
  };
  for (const Case& c : {Case{0.0, Blend0()}, Case{-5.0, Blend0()}, Case{0.005, std::sin(0.005 * M_PI / 2.0)},
                        Case{0.5, std::sqrt(0.5)}, Case{1.0, 1.0}, Case{3.0, 1.0}})
    EXPECT_NEAR(Stroke::EvaluateBlend(c.t), c.expected, 1e-15) << c.t;
  EXPECT_NEAR(Blend0(), 0.0157074, 1e-6);
  EXPECT_LT(Stroke::EvaluateBlend(0.005), Stroke::EvaluateBlend(0.0));
}

TEST(StrokePointSymbol, RegularPolygonTurningAboutTheNormal)
{
  VGTListValVGTMathPoint polygon;
  polygon.Append(VGTMathPoint(9, 9, 9));  // emptied first
  // Normal along z: the radial direction is x ^ z = -y.
  Stroke::CreatePointSymbol(VGTMathPoint(1, 1, 0), kUp, 4, 2.0, polygon);
  ASSERT_EQ(polygon.Size(), 5);
  const VGTMathPoint expected[] = {{1, -1, 0}, {3, 1, 0}, {1, 3, 0}, {-1, 1, 0}, {1, -1, 0}};
  for (int i = 0; i < 5; ++i)
    RZQExpectNear(polygon[i + 1], expected[i], 1e-12);

  // Normal along x: the radial direction is z ^ x = y.
  Stroke::CreatePointSymbol(VGTMathPoint(0, 0, 0), VGTMathVector(1, 0, 0), 6, 1.0, polygon);
  ASSERT_EQ(polygon.Size(), 7);
  RZQExpectNear(polygon[1], VGTMathPoint(0, 1, 0), 1e-12);
  for (const VGTMathPoint& p : polygon)
  {
    EXPECT_NEAR(p.GetX(), 0.0, 1e-12);
    EXPECT_NEAR(p.DistanceTo(VGTMathO), 1.0, 1e-12);
  }

  // Sides are clamped to 3..64.
  Stroke::CreatePointSymbol(VGTMathO, kUp, 2, 1.0, polygon);
  EXPECT_EQ(polygon.Size(), 4);
  Stroke::CreatePointSymbol(VGTMathO, kUp, 100, 1.0, polygon);
  EXPECT_EQ(polygon.Size(), 65);
  RZQExpectNear(polygon[65], polygon[1], 1e-12);
}

// ---------------------------------------------------------------------------
// Refusals
// ---------------------------------------------------------------------------

TEST(StrokeStrip, RefusesBadWidthsEmptyStrokesAndTooShortOpenStrokes)
{
  struct Case
  {
    const char* what;
    double width;
    int points;      // along x, 1 unit apart (0: none)
    double length;   // of the stroke when points > 1
    bool normal;
  };
  for (const Case& c : {Case{"width at the resolution", 0.001, 2, 10.0, true},
                        Case{"negative width", -2.0, 2, 10.0, true}, Case{"no point", 2.0, 0, 0.0, true},
                        Case{"no normal", 2.0, 2, 10.0, false},
                        Case{"shorter than ten tessellation tolerances", 2.0, 2, 0.05, true}})
  {
    StripInput in;
    in.width = c.width;
    if (c.points > 0)
      Line(c.length, c.points - 1, in.points);
    if (c.normal)
      in.normals.Append(kUp);
    VGTRawColldouble envelope;
    envelope.Append(42.0);
    in.envelopePressures = &envelope;
    StripOutput out;
    MakeStrip(in, out);
    EXPECT_FALSE(out.made) << c.what;
    EXPECT_EQ(out.count, 0) << c.what;
    EXPECT_EQ(out.indices, nullptr) << c.what;
    EXPECT_EQ(out.vertices, nullptr) << c.what;
    EXPECT_EQ(out.normals, nullptr) << c.what;
    EXPECT_EQ(out.colours, nullptr) << c.what;
    // Refused up front: the envelope pressures stay; a stroke too short to
    // draw is no refusal of the input, and they are emptied.
    EXPECT_EQ(envelope.Size(), c.length == 0.05 ? 0 : 1) << c.what;
  }
}

// ---------------------------------------------------------------------------
// Tapered ribbon
// ---------------------------------------------------------------------------

TEST(StrokeStrip, TwoPointsWithoutTaperGiveFourVertices)
{
  StripInput in;
  LineStroke(in, 10.0, 1);
  StripOutput out;
  MakeStrip(in, out);
  ASSERT_TRUE(out.made);
  ASSERT_EQ(out.count, 4);
  // Side = normal ^ direction = z ^ x = y; the start pair at half-width
  // EvaluateBlend(0) x width / 2, the end pair full width, no end pair.
  const double f = Blend0();
  RZQExpectNear(out.Vertex(0), VGTMathPoint(0, -f, 0), 1e-7);
  RZQExpectNear(out.Vertex(1), VGTMathPoint(0, f, 0), 1e-7);
  RZQExpectNear(out.Vertex(2), VGTMathPoint(10, -1, 0), 1e-7);
  RZQExpectNear(out.Vertex(3), VGTMathPoint(10, 1, 0), 1e-7);
  for (int i = 0; i < 4; ++i)
  {
    EXPECT_EQ(out.indices[i], static_cast<unsigned int>(i));
    RZQExpectNear(out.Normal(i), kUp, 0.0);
    EXPECT_EQ(out.colours[4 * i], 0.99609375f);  // 255 / 256, not 1
    EXPECT_EQ(out.colours[4 * i + 1], 0.0f);
    EXPECT_EQ(out.colours[4 * i + 2], 0.5f);
    EXPECT_EQ(out.colours[4 * i + 3], 252.0f / 256.0f);
  }
}

TEST(StrokeStrip, TaperZonesSwellAlongTheQuarterSine)
{
  // Ten units along x, width 2, taper 1 x width = 2: resampled every 2 / 15
  // in the first and last two units, full width between.
  StripOutput out;
  TaperedLineStrip(10.0, 10, 1.0, out);
  ASSERT_TRUE(out.made);
  const double taper = 2.0, step = taper / 15.0;
  const int pairs = out.Pairs();
  // About 15 resampled pairs at each end, a pair at each of points 4 to 9,
  // the start and end pairs.
  EXPECT_GE(pairs, 35);
  EXPECT_LE(pairs, 40);
  double lastX = -1.0;
  for (int k = 0; k < pairs; ++k)
  {
    const VGTMathPoint c = out.Centre(k);
    EXPECT_NEAR(c.GetY(), 0.0, 1e-6);
    EXPECT_NEAR(out.Vertex(2 * k).GetY(), -out.Half(k), 1e-6);  // the side is +y: the first vertex at -y
    EXPECT_GE(c.GetX(), lastX - 1e-6) << k;  // runs forward
    lastX = c.GetX();
    const double x = c.GetX();
    double expected = 0.0;
    if (k == 0 || k == pairs - 1)
      expected = Blend0();  // the end factor
    else  // the start zone at x / taper; the end zone one step behind
      expected = Stroke::EvaluateBlend(std::min({x / taper, (10.0 - x + step) / taper, 1.0}));
    EXPECT_NEAR(out.Half(k), expected, 1e-6) << "pair " << k << " at x = " << x;
  }
  RZQExpectNear(out.Centre(pairs - 1), VGTMathPoint(10, 0, 0), 1e-6);
}

TEST(StrokeStrip, OpenStrokeShorterThanTwoTapersIsNarrowed)
{
  // Length 2, width 2, taper 4: the taper becomes 1 and the ribbon's width
  // 2 x 1 / 4 = 0.5; only the start and end pairs keep the pen's width.
  StripOutput out;
  TaperedLineStrip(2.0, 4, 2.0, out);
  ASSERT_TRUE(out.made);
  double widest = 0.0;
  for (int k = 1; k + 1 < out.Pairs(); ++k)
    widest = std::max(widest, out.Half(k));
  EXPECT_NEAR(widest, 0.25, 1e-6);
  EXPECT_NEAR(out.Half(0), Blend0(), 1e-6);
  EXPECT_NEAR(out.Half(out.Pairs() - 1), Blend0(), 1e-6);
}

// The emit loop of the tapered ribbon: every pass must move on. A taper of
// 0 (open or closed) has a step of 0, a closed polygon's lengths do not sum
// exactly, and a taper far below the length's last digit would leave the
// pending length unchanged; each must end with one full pair per point.
TEST(StrokeStrip, EveryPassMovesOnWithStepsOfZeroOrBelowRounding)
{
  struct Case
  {
    const char* what;
    double taperFactor;
    bool closed;
  };
  for (const Case& c : {Case{"open, taper factor 0", 0.0, false}, Case{"closed, lengths not exact", 1.0, true},
                        Case{"open, taper below rounding", 1e-17, false}})
  {
    StripInput in;
    in.taperFactor = c.taperFactor;
    if (c.closed)
      Circle(36, in.points);
    else
      Line(10.0, 10, in.points);
    in.normals.Append(kUp);
    const int n = in.points.Size();
    StripOutput out;
    MakeStrip(in, out);
    ASSERT_TRUE(out.made) << c.what;
    ASSERT_EQ(out.count, 2 * n) << c.what;
    for (int k = 0; k < n; ++k)
    {
      RZQExpectNear(out.Centre(k), in.points[k + 1], 1e-5);
      const double half = (k == 0 && !c.closed) ? Blend0() : 1.0;
      EXPECT_NEAR(out.Half(k), half, 1e-6) << c.what << " pair " << k;
    }
    if (c.closed)  // the last pair lies on the first
    {
      RZQExpectNear(out.Vertex(2 * n - 2), out.Vertex(0), 1e-6);
      RZQExpectNear(out.Vertex(2 * n - 1), out.Vertex(1), 1e-6);
    }
  }
}

TEST(StrokeStrip, NormalsFollowThePointsWhenOnePerPointIsGiven)
{
  // A stroke along x whose normal turns from +z to +y: each pair lies across
  // its own normal, and carries it.
  StripInput in;
  Line(4.0, 4, in.points);
  for (int i = 0; i <= 4; ++i)
  {
    const double t = M_PI / 2.0 * i / 4.0;
    in.normals.Append(VGTMathVector(0.0, std::sin(t), std::cos(t)));
  }
  StripOutput out;
  MakeStrip(in, out);
  ASSERT_TRUE(out.made);
  ASSERT_EQ(out.count, 10);
  for (int k = 0; k < 5; ++k)
  {
    const VGTMathVector across = out.Vertex(2 * k + 1) - out.Vertex(2 * k);
    RZQExpectNear(out.Normal(2 * k), in.normals[k + 1], 1e-6);
    RZQExpectNear(out.Normal(2 * k + 1), in.normals[k + 1], 1e-6);
    EXPECT_NEAR(across.Dot(in.normals[k + 1]), 0.0, 1e-6) << k;
    EXPECT_NEAR(across.GetX(), 0.0, 1e-6) << k;
  }
}

TEST(StrokeStrip, AlphaScalesWithThePressureOfThePair)
{
  // Two points, pressures 5 and 10: pair k takes the stroke pressure at
  // (j div 2) - ((S div 2 - N) div 2), clamped to 1..N, so both pairs read
  // the first pressure (alpha 252 x 0.625 = 157.5 -> 157).
  StripInput in;
  LineStroke(in, 10.0, 1);
  VGTRawColldouble pressures;
  pressures.Append(5.0);
  pressures.Append(10.0);
  in.pressures = &pressures;
  StripOutput out;
  MakeStrip(in, out);
  ASSERT_EQ(out.count, 4);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(out.Alpha(i), 157.0f / 256.0f) << i;
  // The tapered ribbon's width does not follow the pressure.
  EXPECT_NEAR(out.Half(1), 1.0, 1e-6);

  // Not one pressure per point: the decoded alpha.
  pressures.RemovePosition(2);
  StripOutput plain;
  MakeStrip(in, plain);
  ASSERT_EQ(plain.count, 4);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(plain.Alpha(i), 252.0f / 256.0f) << i;
}

// ---------------------------------------------------------------------------
// One point
// ---------------------------------------------------------------------------

TEST(StrokeStrip, OnePointGivesTheDiscOfItsPolygon)
{
  struct Case
  {
    double width, step, pressure;  // pressure 0: none given
    int sides;
    double radius;
    float alpha;
  };
  for (const Case& c : {Case{3.0, 0.1, 0.0, 30, 1.5, 252.0f}, Case{3.0, 1.0, 0.0, 16, 1.5, 252.0f},
                        Case{3.0, 0.0, 0.0, 16, 1.5, 252.0f},  // a step below the resolution counts as 1
                        Case{200.0, 0.1, 0.0, 64, 100.0, 252.0f},
                        // Pressure 5: width 3 x 0.75 = 2.25, 22 sides, alpha 157.
                        Case{3.0, 0.1, 5.0, 22, 1.125, 157.0f}})
  {
    StripInput in;
    in.width = c.width;
    in.symbolStep = c.step;
    in.roundTips = c.width > 100.0;  // the mode does not matter for one point
    const VGTMathPoint centre(1, 2, 3);
    in.points.Append(centre);
    in.normals.Append(VGTMathVector(0, 1, 0));
    VGTRawColldouble pressures;
    pressures.Append(c.pressure);
    if (c.pressure > 0.0)
      in.pressures = &pressures;
    StripOutput out;
    MakeStrip(in, out);
    ASSERT_TRUE(out.made);
    const int m = c.sides + 1;
    ASSERT_EQ(out.count, 2 * (m / 2 - 1)) << c.sides;
    VGTListValVGTMathPoint polygon;
    Stroke::CreatePointSymbol(centre, VGTMathVector(0, 1, 0), c.sides, c.radius, polygon);
    for (int k = 2; k <= m / 2; ++k)
    {
      RZQExpectNear(out.Vertex(2 * (k - 2)), polygon[k], 1e-5 * (1.0 + c.radius));
      RZQExpectNear(out.Vertex(2 * (k - 2) + 1), polygon[m + 1 - k], 1e-5 * (1.0 + c.radius));
    }
    for (int i = 0; i < out.count; ++i)
    {
      EXPECT_NEAR(out.Vertex(i).DistanceTo(centre), c.radius, 1e-5 * (1.0 + c.radius));
      RZQExpectNear(out.Normal(i), VGTMathVector(0, 1, 0), 0.0);
      EXPECT_EQ(out.Alpha(i), c.alpha / 256.0f);
    }
  }
}

// ---------------------------------------------------------------------------
// Round tips
// ---------------------------------------------------------------------------

struct RoundTipCase
{
  double length;
  double pressure;  // at both ends
  double half;      // the half width the pressure gives
  float alpha;      // of 256
};

class StrokeRoundTips : public ::testing::TestWithParam<RoundTipCase>
{
};

// A straight two-point stroke is densified with points a unit apart near
// each end; the strip then follows the envelope: every vertex lies one half
// width from the stroke (the sides and the two half discs of the caps).
TEST_P(StrokeRoundTips, TwoPointsAreDensifiedAndTheOutlineKeepsItsWidth)
{
  const RoundTipCase& c = GetParam();
  const double length = c.length;
  StripInput in;
  in.roundTips = true;
  LineStroke(in, length, 1);
  in.normals.Append(kUp);
  VGTRawColldouble pressures;
  pressures.Append(c.pressure);
  pressures.Append(c.pressure);
  in.pressures = &pressures;
  VGTRawColldouble envelope;
  in.envelopePressures = &envelope;
  StripOutput out;
  MakeStrip(in, out);
  ASSERT_TRUE(out.made);

  // k = 10 beyond 20 units, else (length truncated) / 2; the points from the
  // two ends never fall on each other (an even length keeps one pair fewer).
  const int truncated = static_cast<int>(length);
  int k = truncated > 20 ? 10 : truncated / 2;
  if (truncated <= 20 && truncated % 2 == 0 && length == truncated && k > 0)
    --k;
  const int n = 2 + 2 * k;
  ASSERT_EQ(in.points.Size(), n);
  EXPECT_EQ(in.normals.Size(), n);
  EXPECT_EQ(pressures.Size(), n);
  for (int i = 1; i <= k; ++i)
  {
    RZQExpectNear(in.points[i + 1], VGTMathPoint(i, 0, 0), 1e-12);
    RZQExpectNear(in.points[n - i], VGTMathPoint(length - i, 0, 0), 1e-12);
  }
  ASSERT_EQ(out.count, 2 * n + 28);
  const VGTMathPoint a(0, 0, 0), b(length, 0, 0);
  for (int i = 0; i < out.count; ++i)
  {
    EXPECT_NEAR(DistanceToSegment(out.Vertex(i), a, b), c.half, 1e-5) << "vertex " << i;
    EXPECT_EQ(out.Alpha(i), c.alpha / 256.0f) << "vertex " << i;
  }
  // Pressures of 0: the envelope keeps none; otherwise one per vertex.
  EXPECT_EQ(envelope.Size(), c.pressure > 0.0 ? out.count : 0);

  // Outside round-tip mode the envelope pressures are emptied.
  in.roundTips = false;
  StripOutput tapered;
  MakeStrip(in, tapered);
  EXPECT_TRUE(tapered.made);
  EXPECT_EQ(envelope.Size(), 0);
}

INSTANTIATE_TEST_SUITE_P(Lengths, StrokeRoundTips,
                         ::testing::Values(RoundTipCase{7.0, 0.0, 1.0, 252.0f}, RoundTipCase{50.0, 0.0, 1.0, 252.0f},
                                           RoundTipCase{10.0, 0.0, 1.0, 252.0f}, RoundTipCase{2.0, 0.0, 1.0, 252.0f},
                                           RoundTipCase{1.5, 0.0, 1.0, 252.0f}, RoundTipCase{20.5, 0.0, 1.0, 252.0f},
                                           // Pressure 5: half width 1 x 0.75, alpha 252 x 0.625.
                                           RoundTipCase{7.0, 5.0, 0.75, 157.0f}));

TEST(StrokeEnvelope, OpenClosedAndOnePointOutlines)
{
  struct Case
  {
    const char* what;
    int shape;  // 0 one point, 1 open square (the turn back is 90 degrees), 2 closed circle
    int expected;
  };
  for (const Case& c : {Case{"one point", 0, 17}, Case{"open square", 1, 2 * 5 + 28},
                        Case{"closed circle", 2, 2 * 37}})
  {
    VGTListValVGTMathPoint points;
    if (c.shape == 0)
      points.Append(VGTMathPoint(1, 1, 0));
    else if (c.shape == 1)
      for (const VGTMathPoint& p : {VGTMathPoint(0, 0, 0), VGTMathPoint(10, 0, 0), VGTMathPoint(10, 10, 0),
                                    VGTMathPoint(0, 10, 0), VGTMathPoint(0, 0, 0)})
        points.Append(p);
    else
      Circle(36, points);
    VGTListValVGTMathVector normals;
    normals.Append(kUp);
    VGTListValVGTMathPoint envelope;
    VGTListValVGTMathVector envelopeNormals;
    VGTRawColldouble envelopePressures;
    envelopePressures.Append(1.0);  // emptied first
    Stroke::CreateRoundTipEnvelop(points, normals, 1.0, envelope, &envelopeNormals, nullptr, &envelopePressures);
    EXPECT_EQ(envelope.Size(), c.expected) << c.what;
    EXPECT_EQ(envelopeNormals.Size(), c.expected) << c.what;
    EXPECT_EQ(envelopePressures.Size(), 0) << c.what;
    if (c.shape == 2)  // the circle's outline: one ring inside, one outside
      for (const VGTMathPoint& p : envelope)
      {
        const double r = p.DistanceTo(VGTMathO);
        EXPECT_TRUE(std::fabs(r - 11.0) < 0.05 || std::fabs(r - 9.0) < 0.05) << r;
      }
  }

  // Nothing for no point or no normal.
  VGTListValVGTMathPoint points, envelope;
  VGTListValVGTMathVector normals;
  Stroke::CreateRoundTipEnvelop(points, normals, 1.0, envelope);
  points.Append(VGTMathO);
  Stroke::CreateRoundTipEnvelop(points, normals, 1.0, envelope);
  EXPECT_EQ(envelope.Size(), 0);
}

TEST(StrokeRoundTipsClosed, ClosedStrokeZipsItsTwoRings)
{
  StripInput in;
  in.roundTips = true;
  Circle(36, in.points);
  in.normals.Append(kUp);
  StripOutput out;
  MakeStrip(in, out);
  ASSERT_TRUE(out.made);
  ASSERT_EQ(out.count, 2 * 37);
  // Pairs join the inner and outer rings (radii 9 and 11) across the stroke.
  for (int k = 0; k < out.Pairs(); ++k)
  {
    const double r1 = out.Vertex(2 * k).DistanceTo(VGTMathO), r2 = out.Vertex(2 * k + 1).DistanceTo(VGTMathO);
    EXPECT_NEAR(std::min(r1, r2), 9.0, 0.05) << k;
    EXPECT_NEAR(std::max(r1, r2), 11.0, 0.05) << k;
  }
}
