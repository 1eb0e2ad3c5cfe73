// Pen strokes, the shared conventions: the packed colour, its text and the
// text's parser (malformed texts included), the pen model, stored points and
// traces, the exported tolerances and the numeric utilities, with the face
// parameters of real faces.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "RZQMoCSStrokeUtilities.h"
#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCurve.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTOCCTBridge.h"
#include "VGTSurface.h"

using Stroke = RZQMoCSStrokeUtilities;

namespace
{
// One colour unpacked into integers, so that rows of expected values can be written as brace
// lists. The fields may hold values outside 0 to 255, since the same type carries unclamped inputs
// and the negative results of decoding a negative number.
struct Channels
{
  int r, g, b, a;
};

Channels Decoded(int colour)
{
  Channels c{};
  Stroke::DecodeRGBA(colour, c.r, c.g, c.b, c.a);
  return c;
}

// Compares channel by channel with non-fatal checks, so one failure still reports the other
// channels; the text passed in identifies the table row.
void ExpectChannels(int colour, const Channels& expected, const char* what)
{
  const Channels c = Decoded(colour);
  EXPECT_EQ(c.r, expected.r) << what;
  EXPECT_EQ(c.g, expected.g) << what;
  EXPECT_EQ(c.b, expected.b) << what;
  EXPECT_EQ(c.a, expected.a) << what;
}
}  // namespace

// ---------------------------------------------------------------------------
// Packed colour and its text
// ---------------------------------------------------------------------------

struct ColourCase
{
  // The input channels may lie outside 0 to 255; the decoded ones are what survives clamping and
  // the loss of the two low alpha bits.
  Channels in;
  int packed;
  Channels decoded;
  const char* text;
};

class StrokeColour : public ::testing::TestWithParam<ColourCase>
{
};

// Follows one colour through the three EncodeRGBA overloads: four channels to a packed int, packed
// int to text, and text plus alpha back to a packed int. The last step must reproduce the same
// int, not merely a similar colour.
TEST_P(StrokeColour, PacksDecodesWritesAndParsesBack)
{
  const ColourCase& c = GetParam();
  const int packed = Stroke::EncodeRGBA(c.in.r, c.in.g, c.in.b, c.in.a);
  EXPECT_EQ(packed, c.packed);
  // A packed colour takes 30 bits, 8 each for R, G and B and 6 for alpha, so it is never negative
  // and its maximum is 2^30 - 1.
  EXPECT_GE(packed, 0);
  EXPECT_LE(packed, 1073741823);
  ExpectChannels(packed, c.decoded, c.text);
  const VGTUnicodeString text = Stroke::EncodeRGBA(packed);
  // The text shows the alpha after packing: 203 is stored as 203 / 4 = 50 and written as 200. It
  // also has a comma after B, which the parser needs in order to read B.
  EXPECT_STREQ(text.CastToCharPtr(), c.text);
  // The text holds four fields: R, G and B come back, the alpha from the
  // argument.
  EXPECT_EQ(Stroke::EncodeRGBA(text, c.decoded.a), packed);
}

// Channels are clamped first, then packed as ((R * 256 + G) * 256 + B) * 64 + A / 4. For 1, 2, 3,
// 4 that is 66051 * 64 + 1 = 4227265. An alpha of 2 divides down to 0, and 255 becomes 63, which
// decodes to 252.
INSTANTIATE_TEST_SUITE_P(
  Cases, StrokeColour,
  ::testing::Values(ColourCase{{255, 255, 255, 255}, 1073741823, {255, 255, 255, 252}, "255,255,255,252"},
                    ColourCase{{-5, 300, 0, 2}, 255 * 16384, {0, 255, 0, 0}, "0,255,0,0"},
                    ColourCase{{0, 0, 0, 0}, 0, {0, 0, 0, 0}, "0,0,0,0"},
                    ColourCase{{1, 2, 3, 4}, ((1 * 256 + 2) * 256 + 3) * 64 + 1, {1, 2, 3, 4}, "1,2,3,4"},
                    ColourCase{{10, 20, 30, 203}, ((10 * 256 + 20) * 256 + 30) * 64 + 50, {10, 20, 30, 200},
                               "10,20,30,200"},
                    ColourCase{{1000, -1000, 128, 1000}, ((255 * 256 + 0) * 256 + 128) * 64 + 63,
                               {255, 0, 128, 252}, "255,0,128,252"}));

// Worked through: -65 % 64 is -1, which times 4 gives alpha -4; -65 / 64 is -1, so B is -1; the
// next division by 256 gives 0 for G and R. A switch to shifts and masks would change this result.
TEST(StrokeColourDecode, NegativeValuesKeepTheDividendsSign)
{
  // Not a value EncodeRGBA makes: decoded with truncating division.
  ExpectChannels(-65, {0, 0, -1, -4}, "-65");
}

struct ParseCase
{
  const char* text;
  int alpha;
  Channels expected;  // after decoding
};

class StrokeColourText : public ::testing::TestWithParam<ParseCase>
{
};

// Parsing reports no error: a field that is missing, not a number or too large for an int leaves
// its channel at 128, and the fields after it are still read. A number that is merely out of range
// is clamped instead, as 300 to 255.
TEST_P(StrokeColourText, ChannelsNotReadStayAt128)
{
  const ParseCase& c = GetParam();
  // The result is decoded before comparing, so the expected alpha is a multiple of 4: an argument
  // of 7 is expected back as 4.
  ExpectChannels(Stroke::EncodeRGBA(VGTUnicodeString(c.text), c.alpha), c.expected, c.text);
}

// In each row a field counts only when a comma ends it. That is why "12" gives no R and "1,2"
// gives R but not G, while text after the third comma has no influence on the colour.
INSTANTIATE_TEST_SUITE_P(
  Cases, StrokeColourText,
  ::testing::Values(
    // Three fields and no comma after B: B is not read.
    ParseCase{"10,20,30", 200, {10, 20, 128, 200}},
    // The fourth field is read but the alpha comes from the argument.
    ParseCase{"10,20,30,40", 200, {10, 20, 30, 200}}, ParseCase{"10,20,30,", 7, {10, 20, 30, 4}},
    ParseCase{"", 0, {128, 128, 128, 0}}, ParseCase{"12", 0, {128, 128, 128, 0}},
    ParseCase{",", 0, {128, 128, 128, 0}}, ParseCase{",,,", 0, {128, 128, 128, 0}},
    ParseCase{"1,2", 0, {1, 128, 128, 0}}, ParseCase{"abc,def,ghi,", 0, {128, 128, 128, 0}},
    // An empty field: the search starts one character into the field, so
    // the field runs to the next comma (",30"), which is no number.
    ParseCase{"10,,30,40,", 0, {10, 128, 40, 0}},
    ParseCase{"  5 , 6 ,7 ,", 0, {5, 6, 7, 0}}, ParseCase{"300,-20,7,", 0, {255, 0, 7, 0}},
    ParseCase{"99999999999,1,2,", 0, {128, 1, 2, 0}}, ParseCase{"1,2,3,4,5,6,7,", 0, {1, 2, 3, 0}},
    // The alpha argument is clamped.
    ParseCase{"1,2,3,", 300, {1, 2, 3, 252}}, ParseCase{"1,2,3,", -1, {1, 2, 3, 0}}));

// ---------------------------------------------------------------------------
// Pen model
// ---------------------------------------------------------------------------

struct PressureCase
{
  double pressure;
  // Whether the pressure counts at all, which is also the value AdjustAlphaByPressure must return.
  // When false, both factors are 1.
  bool effect;
  double widthFactor;
  double alphaFactor;
};

class StrokePenModel : public ::testing::TestWithParam<PressureCase>
{
};

// Checks width and alpha separately, then both through AdjustByPressure, which must agree with the
// separate calls.
TEST_P(StrokePenModel, ScalesWidthAndAlphaOnlyWhenThePressureTakesEffect)
{
  const PressureCase& c = GetParam();
  double width = 2.0;
  Stroke::AdjustWidthByPressure(c.pressure, width);
  EXPECT_DOUBLE_EQ(width, 2.0 * c.widthFactor);

  int alpha = 200;
  EXPECT_EQ(Stroke::AdjustAlphaByPressure(c.pressure, alpha), c.effect);
  // The cast truncates as the code under test does: at pressure 2.5, 200 * 0.4375 = 87.5 becomes
  // 87.
  EXPECT_EQ(alpha, static_cast<int>(200 * c.alphaFactor));

  const int colour = Stroke::EncodeRGBA(10, 20, 30, 200);
  int adjusted = colour;
  double penWidth = 4.0;
  Stroke::AdjustByPressure(c.pressure, penWidth, adjusted);
  EXPECT_DOUBLE_EQ(penWidth, 4.0 * c.widthFactor);
  // Alpha is truncated twice here, once by the scaling and once by the packing: 87 is stored as 21
  // and comes back as 84. The starting alpha of 200 is a multiple of 4, so packing it loses
  // nothing beforehand.
  ExpectChannels(adjusted, {10, 20, 30, (static_cast<int>(200 * c.alphaFactor) / 4) * 4}, "colour");
  if (!c.effect)
  {
    // Without an effect the packed value itself must be identical, not just its decoded channels.
    EXPECT_EQ(adjusted, colour);
  }
}

// The rows fit a width factor of 0.25 + p / 10 and an alpha factor of 0.25 + 0.075 * p, with p
// capped at 10. Pressure 5 gives 0.75 and 0.625; 25 and infinity give the same as 10. Zero,
// negative and NaN pressures change nothing.
INSTANTIATE_TEST_SUITE_P(Cases, StrokePenModel,
                         ::testing::Values(PressureCase{0.0, false, 1.0, 1.0}, PressureCase{-3.0, false, 1.0, 1.0},
                                           PressureCase{std::numeric_limits<double>::quiet_NaN(), false, 1.0, 1.0},
                                           PressureCase{5.0, true, 0.75, 0.625}, PressureCase{10.0, true, 1.25, 1.0},
                                           PressureCase{25.0, true, 1.25, 1.0},
                                           PressureCase{std::numeric_limits<double>::infinity(), true, 1.25, 1.0},
                                           PressureCase{2.5, true, 0.5, 0.4375}));

TEST(StrokePenModelAlpha, TruncatesTowardZero)
{
  int alpha = 255;
  EXPECT_TRUE(Stroke::AdjustAlphaByPressure(5.0, alpha));
  EXPECT_EQ(alpha, 159);  // 159.375
  alpha = -100;
  EXPECT_TRUE(Stroke::AdjustAlphaByPressure(5.0, alpha));
  EXPECT_EQ(alpha, -62);  // -62.5
}

TEST(StrokePenModelAlpha, QuarterPressureTurnsFullAlphaInto108)
{
  // 252 x 0.4375 = 110.25 -> 110, stored as 27 in the alpha bits.
  int colour = Stroke::EncodeRGBA(1, 2, 3, 255);
  // Scaling starts from the stored alpha, 252, and not from the 255 that was passed in.
  Stroke::AdjustColorByPressure(2.5, colour);
  EXPECT_EQ(colour % 64, 27);
  ExpectChannels(colour, {1, 2, 3, 108}, "2.5");
  EXPECT_DOUBLE_EQ(Stroke::BasePenSize(), 2.0);
}

// ---------------------------------------------------------------------------
// Stored points and traces
// ---------------------------------------------------------------------------

namespace
{
// Appends points on a rising helix of radius 10 with one unit normal each. The coordinates are
// mostly not round numbers, so any loss of precision in storage would show in the exact
// comparisons.
void MakeStroke(int count, VGTListValVGTMathPoint& points, VGTListValVGTMathVector& normals)
{
  for (int i = 0; i < count; ++i)
  {
    const double t = 0.01 * i;
    points.Append(VGTMathPoint(10.0 * std::cos(t), 10.0 * std::sin(t), 0.001 * i - 0.3));
    VGTMathVector n(std::sin(t), 0.5, std::cos(t));
    n.Normalize();
    normals.Append(n);
  }
}
}  // namespace

class StrokeStoredData : public ::testing::TestWithParam<int>
{
};

// Writes and reads both layouts, three values per point and six per trace entry. Output containers
// are filled with something beforehand, to prove that each call replaces the old contents instead
// of appending to them.
TEST_P(StrokeStoredData, PointsAndTracesComeBackUnchanged)
{
  VGTListValVGTMathPoint points, readPoints;
  VGTListValVGTMathVector normals, readNormals;
  MakeStroke(GetParam(), points, normals);
  const int n = points.Size();

  VGTRawColldouble data;
  data.Append(99.0);  // emptied first
  Stroke::EncodePointData(points, data);
  // Fatal on purpose, because the lines below index the buffer by this size.
  ASSERT_EQ(data.Size(), 3 * n);
  // The collections count from 1, so the last point occupies 3n - 2 to 3n, and its X comes first.
  EXPECT_EQ(data[3 * n - 2], points[n].GetX());
  readPoints.Append(VGTMathPoint(1, 2, 3));
  EXPECT_TRUE(Stroke::DecodePointData(data, readPoints));
  EXPECT_EQ(readPoints, points);

  // A truncated buffer is refused, and leaves no points.
  data.RemovePosition(data.Size());
  EXPECT_FALSE(Stroke::DecodePointData(data, readPoints));
  EXPECT_EQ(readPoints.Size(), 0);

  VGTRawColldouble trace;
  trace.Append(99.0);
  ASSERT_TRUE(Stroke::EncodeTraceData(points, normals, trace));
  ASSERT_EQ(trace.Size(), 6 * n);
  // Entries are interleaved: the point's X, Y, Z and then its normal's X, Y, Z. The sixth value is
  // therefore the first normal's Z, not a coordinate of the second point.
  EXPECT_EQ(trace[6], normals[1].GetZ());
  readNormals.Append(VGTMathVector(1, 0, 0));
  EXPECT_TRUE(Stroke::DecodeTraceData(trace, readPoints, readNormals));
  EXPECT_EQ(readPoints, points);
  EXPECT_EQ(readNormals, normals);

  // One value missing, or one too many: refused, both lists empty.
  VGTRawColldouble shorter = trace, longer = trace;
  shorter.RemovePosition(shorter.Size());
  longer.Append(0.0);
  // With one point the damaged lengths are 5 and 7. The lists still hold the good trace read
  // above, so their being empty afterwards shows that a refusal clears them.
  for (VGTRawColldouble* damaged : {&shorter, &longer})
  {
    EXPECT_FALSE(Stroke::DecodeTraceData(*damaged, readPoints, readNormals));
    EXPECT_EQ(readPoints.Size(), 0);
    EXPECT_EQ(readNormals.Size(), 0);
  }
  // A point buffer read as a trace (3 values a point) is refused unless its
  // length happens to be a multiple of 6.
  Stroke::EncodePointData(points, data);
  // The length is the only check, so an even number of points passes: two points make 6 values,
  // read as one point and one normal.
  EXPECT_EQ(Stroke::DecodeTraceData(data, readPoints, readNormals), n % 2 == 0);
}

// An odd and an even count are both needed, because the final check of the test expects refusal
// for one and acceptance for the other.
INSTANTIATE_TEST_SUITE_P(Counts, StrokeStoredData, ::testing::Values(1, 2, 1000));

// The steps share their containers and depend on the order: each one starts from what the previous
// call left in the data.
TEST(StrokeStoredDataEdges, EmptyAndMismatchedInput)
{
  VGTListValVGTMathPoint points;
  VGTListValVGTMathVector normals;
  VGTRawColldouble data;

  EXPECT_TRUE(Stroke::DecodePointData(data, points));  // zero values
  EXPECT_EQ(points.Size(), 0);
  // The two decoders differ on an empty buffer: zero values are a valid list of points but not a
  // valid trace.
  EXPECT_FALSE(Stroke::DecodeTraceData(data, points, normals));  // nothing read
  EXPECT_TRUE(Stroke::EncodeTraceData(points, normals, data));   // an empty stroke
  EXPECT_EQ(data.Size(), 0);

  for (double v : {1.0, 2.0, 3.0, 4.0})
    data.Append(v);
  // Four values are one point and a remainder. The whole buffer is refused, and the first complete
  // point is not kept.
  EXPECT_FALSE(Stroke::DecodePointData(data, points));
  EXPECT_EQ(points.Size(), 0);

  for (int i = 0; i < 8; ++i)
    data.Append(i);
  // The data is now 1, 2, 3, 4, 0, 1, 2, 3, 4, 5, 6, 7. The second entry starts at the seventh
  // value, which gives the point (2, 3, 4) and the normal (5, 6, 7).
  EXPECT_TRUE(Stroke::DecodeTraceData(data, points, normals));  // twelve values
  EXPECT_EQ(points.Size(), 2);
  EXPECT_EQ(normals.Size(), 2);
  EXPECT_EQ(points[2], VGTMathPoint(2, 3, 4));
  EXPECT_EQ(normals[2], VGTMathVector(5, 6, 7));

  // Three points and two normals: refused, the data emptied.
  points.RemoveAll();
  normals.RemoveAll();
  MakeStroke(3, points, normals);
  normals.RemovePosition(1);
  // The data still holds the twelve values from above, so the size of 0 checked next comes from
  // the refusal itself.
  EXPECT_FALSE(Stroke::EncodeTraceData(points, normals, data));
  EXPECT_EQ(data.Size(), 0);
}

// ---------------------------------------------------------------------------
// Tolerances and numeric utilities
// ---------------------------------------------------------------------------

TEST(StrokeTolerances, StartAtTheirLoadValuesAndAreWritable)
{
  EXPECT_EQ(Stroke::FitTolerance2D(), 0.5f);
  EXPECT_EQ(Stroke::DisplayFitTolerance(), 0.02f);
  EXPECT_EQ(Stroke::ShortSegment(), 0.5);

  // The accessor returns a reference to the static member, so writing through either one is seen
  // through the other.
  Stroke::ShortSegment() = 0.75;
  EXPECT_EQ(Stroke::mShortSegment, 0.75);
  Stroke::mFitTolerance2D = 1.5f;
  EXPECT_EQ(Stroke::FitTolerance2D(), 1.5f);
  Stroke::mDisplayFitTolerance = 0.1f;
  EXPECT_EQ(Stroke::DisplayFitTolerance(), 0.1f);

  // The checks above are non-fatal, so these resets run even after a failure. An ASSERT placed
  // before them could leave changed tolerances for later tests.
  Stroke::mShortSegment = 0.5;
  Stroke::mFitTolerance2D = 0.5f;
  Stroke::mDisplayFitTolerance = 0.02f;
}

// The lower bound is tested first, which matters when the bounds are reversed. With low 5 and high
// 3, the value 4 is outside both and gives 5, while 9 passes the lower test and gives 3.
TEST(StrokeNumbers, LimitLetsLowWinBelowIt)
{
  struct Case
  {
    int value, low, high, expected;
  };
  for (const Case& c : {Case{5, 1, 10, 5}, Case{0, 1, 10, 1}, Case{11, 1, 10, 10}, Case{0, 5, 3, 5},
                        Case{4, 5, 3, 5}, Case{9, 5, 3, 3}})
    EXPECT_EQ(Stroke::Limit(c.value, c.low, c.high), c.expected) << c.value << " " << c.low << " " << c.high;
}

TEST(StrokeNumbers, EqualityAndCoincidenceAreStrict)
{
  EXPECT_TRUE(Stroke::IsEqualTo(0.0, 0.0005));
  EXPECT_FALSE(Stroke::IsEqualTo(0.0, 0.001));  // exactly the length tolerance
  // A comparison with NaN is false, so NaN is not equal to anything here.
  EXPECT_FALSE(Stroke::IsEqualTo(0.0, std::numeric_limits<double>::quiet_NaN()));

  const VGTMathPoint o(1, 2, 3);
  // 0.25 is an exact square: a difference of exactly 0.5 is not coincident.
  EXPECT_FALSE(Stroke::IsCoincident(o, VGTMathPoint(1.5, 2, 3), 0.25));
  EXPECT_FALSE(Stroke::IsCoincident(o, VGTMathPoint(1, 2, 2.5), 0.25));
  // The third argument is a squared distance: 0.49 squared is 0.2401, just under 0.25.
  EXPECT_TRUE(Stroke::IsCoincident(o, VGTMathPoint(1.49, 2, 3), 0.25));
  // Each coordinate within (0.09 < 0.25) but the sum is not (0.27).
  EXPECT_FALSE(Stroke::IsCoincident(o, VGTMathPoint(1.3, 2.3, 3.3), 0.25));
  EXPECT_TRUE(Stroke::IsCoincident(o, VGTMathPoint(1.2, 2.2, 3.2), 0.25));

  // The tessellation tolerance is 0.01.
  EXPECT_TRUE(Stroke::IsCoincidentTessellated(o, VGTMathPoint(1.005, 2, 3)));
  // Here 0.01 is a distance, not a square: 0.02 is refused although its square, 0.0004, is far
  // below 0.01.
  EXPECT_FALSE(Stroke::IsCoincidentTessellated(o, VGTMathPoint(1.02, 2, 3)));
}

// Each value becomes (value - low) / (high - low): (2 - 1) / 2 = 0.5 and (5 - 2) / 4 = 0.75. The
// second call shows that values outside the box are not clamped: 0 gives -0.5 and 8 gives 1.5.
TEST(StrokeNumbers, NormalizeGivesThePositionInTheBox)
{
  double nu = 0.0, nv = 0.0;
  Stroke::Normalize(VGTSurParam(1, 2), VGTSurParam(3, 6), 2.0, 5.0, nu, nv);
  EXPECT_DOUBLE_EQ(nu, 0.5);
  EXPECT_DOUBLE_EQ(nv, 0.75);
  Stroke::Normalize(VGTSurParam(1, 2), VGTSurParam(3, 6), 0.0, 8.0, nu, nv);
  EXPECT_DOUBLE_EQ(nu, -0.5);
  EXPECT_DOUBLE_EQ(nv, 1.5);
}

TEST(StrokeNumbers, FaceParamsAreNormalizedInTheFacesOwnBox)
{
  RZQTestFactory factory;
  VGTBody* cylinder = VGTMakeBodyFromShape(factory, RZQTestCylinder());
  VGTFace* lateral = nullptr;
  for (VGTCell* cell : RZQTestCellsOf(cylinder, 2))
    if (static_cast<VGTFace*>(cell)->GetSurface()->IsATypeOf(VGTCylinderType))
      lateral = static_cast<VGTFace*>(cell);
  // Stops the test here if no cylindrical face was found, before the pointer is used.
  ASSERT_NE(lateral, nullptr);
  // Radius 5, height 10: the face covers u in [0, 2 pi], v in [0, 10].
  VGTMathPoint2D uv(M_PI / 2.0, 2.5);
  // The point is both input and output: surface parameters go in and fractions of the face's box
  // replace them. Here (pi / 2) / (2 pi) and 2.5 / 10 both give 0.25.
  EXPECT_TRUE(Stroke::NormalizeFaceParams(lateral, uv));
  EXPECT_NEAR(uv.GetX(), 0.25, 1e-12);
  EXPECT_NEAR(uv.GetY(), 0.25, 1e-12);

  // A box face of 10 x 20 whose plane is unbounded: the face's corners give
  // 0 and 1.
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  auto* face = static_cast<VGTFace*>(RZQTestCellsOf(box, 2)[0]);
  VGTSurLimits own;
  // The corners are taken from the face's own box, so the test does not depend on which face comes
  // first or on how its plane is parametrised.
  ASSERT_TRUE(face->GetParamBox(own));
  double u1, v1, u2, v2;
  own.GetExtremities(u1, v1, u2, v2);
  VGTMathPoint2D low(u1, v1), high(u2, v2);
  EXPECT_TRUE(Stroke::NormalizeFaceParams(face, low));
  EXPECT_TRUE(Stroke::NormalizeFaceParams(face, high));
  EXPECT_NEAR(low.GetX(), 0.0, 1e-12);
  EXPECT_NEAR(low.GetY(), 0.0, 1e-12);
  EXPECT_NEAR(high.GetX(), 1.0, 1e-12);
  EXPECT_NEAR(high.GetY(), 1.0, 1e-12);

  VGTMathPoint2D untouched(3.0, 4.0);
  // A null face is reported by the return value, and the caller's point keeps its values.
  EXPECT_FALSE(Stroke::NormalizeFaceParams(nullptr, untouched));
  EXPECT_EQ(untouched, VGTMathPoint2D(3.0, 4.0));
}

// Brackets the call between two readings of the system clock, counted from its epoch. The margin
// of 1e-6 allows for rounding, since doubles of present-day size in seconds are about 2.4e-7
// apart.
TEST(StrokeNumbers, TickCountIsTheClockInSeconds)
{
  const auto seconds = [] {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  };
  const double before = seconds();
  const double tick = Stroke::GetTickCount();
  const double after = seconds();
  EXPECT_LE(before - 1e-6, tick);
  EXPECT_LE(tick, after + 1e-6);
}

// Both lists start with one recognisable entry, so clearing them or appending to them would be
// noticed. The inputs are null, so the call must return without using them.
TEST(StrokeNumbers, GetMoreProjectionLeavesItsOutputs)
{
  RZQTestFactory factory;
  VGTListPtrVGTCurve curves;
  curves.Append(nullptr);
  VGTRawCollint orientations;
  orientations.Append(-1);
  Stroke::GetMoreProjection(nullptr, nullptr, nullptr, 0.0, 1.0, curves, orientations);
  EXPECT_EQ(curves.Size(), 1);
  ASSERT_EQ(orientations.Size(), 1);
  EXPECT_EQ(orientations[1], -1);
}
