// Pen strokes: the conventions every stroke function shares (stored points
// and traces, the packed colour and its text, the pen model, tolerances and
// small numeric utilities). The display strips are in
// RZQMoCSStrokeUtilitiesStrips.cpp.
#include "RZQMoCSStrokeUtilities.h"

#include <algorithm>
#include <cmath>

#include "RZQUtTolerance.h"
#include "VGTFace.h"
#include "VGTGetCurrentTime.h"
#include "VGTSurLimits.h"

float RZQMoCSStrokeUtilities::mFitTolerance2D = 0.5f;
float RZQMoCSStrokeUtilities::mDisplayFitTolerance = 0.02f;
// Unlike the two tolerances above, which are handed out by value, this one can be changed by
// callers through the reference that ShortSegment returns.
double RZQMoCSStrokeUtilities::mShortSegment = 0.5;

namespace
{
// Pressures above this count as this, and it is the divisor that turns a pressure into a fraction.
constexpr double kFullPressure = 10.0;

// The pressure as the pen model reads it: true, with p' = min(p, 10), when
// 0 < p'; false for zero, negative and not-a-number pressures.
bool EffectivePressure(double pressure, double& effective)
{
  // The argument order matters: std::min returns its first argument when the comparison fails, so
  // a not-a-number pressure stays one and fails the test below. Swapped, it would come out as full
  // pressure.
  effective = std::min(pressure, kFullPressure);
  return effective > 0.0;
}

int ClampChannel(int value)
{
  return RZQMoCSStrokeUtilities::Limit(value, 0, 255);
}
}  // namespace

float RZQMoCSStrokeUtilities::FitTolerance2D()
{
  return mFitTolerance2D;
}

float RZQMoCSStrokeUtilities::DisplayFitTolerance()
{
  return mDisplayFitTolerance;
}

double& RZQMoCSStrokeUtilities::ShortSegment()
{
  return mShortSegment;
}

// ---------------------------------------------------------------------------
// Pen model
// ---------------------------------------------------------------------------

void RZQMoCSStrokeUtilities::AdjustWidthByPressure(double pressure, double& width)
{
  // The width is scaled by a factor above 0.25 and up to 1.25: pressure 5 gives 0.75, 7.5 keeps
  // the width, and 10 or more gives 1.25. Without an effective pressure the width is unchanged.
  double p = 0.0;
  if (EffectivePressure(pressure, p))
    width *= p / kFullPressure + 0.25;
}

bool RZQMoCSStrokeUtilities::AdjustAlphaByPressure(double pressure, int& alpha)
{
  double p = 0.0;
  if (!EffectivePressure(pressure, p))
    return false;
  // The factor runs linearly up to 1 at full pressure. Pressure 5 gives 1 - 0.5 * 0.75 = 0.625, so
  // an alpha of 200 becomes 125.
  const double factor = 1.0 - (1.0 - p / kFullPressure) * 0.75;
  // The factor lies in (0.25, 1]: the product stays within the int range.
  alpha = static_cast<int>(factor * alpha);
  return true;
}

void RZQMoCSStrokeUtilities::AdjustColorByPressure(double pressure, int& packedColour)
{
  double p = 0.0;
  if (!EffectivePressure(pressure, p))
    return;
  int r = 0, g = 0, b = 0, a = 0;
  DecodeRGBA(packedColour, r, g, b, a);
  AdjustAlphaByPressure(pressure, a);
  // Packing rounds the new alpha down to a multiple of 4: a 200 scaled to 125 is stored as 31 and
  // reads back as 124.
  packedColour = EncodeRGBA(r, g, b, a);
}

void RZQMoCSStrokeUtilities::AdjustByPressure(double pressure, double& width, int& packedColour)
{
  AdjustColorByPressure(pressure, packedColour);
  AdjustWidthByPressure(pressure, width);
}

double RZQMoCSStrokeUtilities::BasePenSize()
{
  return 2.0;
}

// ---------------------------------------------------------------------------
// Packed colour and its text
// ---------------------------------------------------------------------------

int RZQMoCSStrokeUtilities::EncodeRGBA(int r, int g, int b, int a)
{
  // Red, green and blue take 8 bits each and alpha the lowest 6, so its last two bits are lost.
  // Clamping keeps a channel from spilling into its neighbour, and the largest result, 2^30 - 1,
  // fits a 32-bit int. For example 255, 0, 0, 255 packs to 1069547583 and unpacks with alpha 252.
  return ((ClampChannel(r) * 256 + ClampChannel(g)) * 256 + ClampChannel(b)) * 64 + ClampChannel(a) / 4;
}

// Undoes the packing from the lowest field up. It expects a value made by EncodeRGBA: a negative
// colour would give negative remainders, and red is not cut to 8 bits.
void RZQMoCSStrokeUtilities::DecodeRGBA(int colour, int& r, int& g, int& b, int& a)
{
  a = (colour % 64) * 4;
  const int q = colour / 64;
  b = q % 256;
  g = (q / 256) % 256;
  r = (q / 256) / 256;
}

VGTUnicodeString RZQMoCSStrokeUtilities::EncodeRGBA(int colour)
{
  int r = 0, g = 0, b = 0, a = 0;
  DecodeRGBA(colour, r, g, b, a);
  return VGTUnicodeString::Format("%d,%d,%d,%d", r, g, b, a);
}

// Alpha comes from the argument, even when the text has a fourth field. A channel is read only if
// a comma follows it: "10,20,30,255" gives 10, 20, 30, while "10,20,30" leaves blue at its default
// of 128.
int RZQMoCSStrokeUtilities::EncodeRGBA(const VGTUnicodeString& text, int alpha)
{
  int channels[3] = {128, 128, 128};
  const VGTUnicodeString comma(",");
  int start = 0;
  // At most four fields; the one after the third comma is read but not used.
  for (int field = 0; field < 4; ++field)
  {
    // The search starts one character into the field, so that a field is
    // never empty; the search answers -1 past the end of the text.
    const int found = text.SearchSubString(comma, start + 1);
    if (found <= 0)
      break;
    int unused = 0;
    int* into = field < 3 ? &channels[field] : &unused;
    // A field that is not a number leaves its channel as it was.
    text.SubString(start, found - start).ConvertToNum(into, "%d");
    start = found + 1;
  }
  return EncodeRGBA(channels[0], channels[1], channels[2], alpha);
}

// ---------------------------------------------------------------------------
// Stored points and traces
// ---------------------------------------------------------------------------

void RZQMoCSStrokeUtilities::EncodePointData(const VGTListValVGTMathPoint& points, VGTRawColldouble& data)
{
  data.RemoveAll();
  for (const VGTMathPoint& p : points)
  {
    data.Append(p.GetX());
    data.Append(p.GetY());
    data.Append(p.GetZ());
  }
}

bool RZQMoCSStrokeUtilities::DecodePointData(const VGTRawColldouble& data, VGTListValVGTMathPoint& points)
{
  points.RemoveAll();
  const int size = data.Size();
  // The length must be a multiple of three. On failure the points are already emptied; empty data
  // succeeds with no points.
  if (size % 3 != 0)
    return false;
  for (int i = 1; i + 2 <= size; i += 3)
    points.Append(VGTMathPoint(data[i], data[i + 1], data[i + 2]));
  return true;
}

bool RZQMoCSStrokeUtilities::EncodeTraceData(VGTListValVGTMathPoint& points, VGTListValVGTMathVector& normals,
                                             VGTRawColldouble& data)
{
  data.RemoveAll();
  // Each point needs its normal. On a mismatch the caller gets false and an empty array, not the
  // former data.
  if (normals.Size() != points.Size())
    return false;
  for (int i = 1; i <= points.Size(); ++i)
  {
    const VGTMathPoint& p = points[i];
    const VGTMathVector& n = normals[i];
    data.Append(p.GetX());
    data.Append(p.GetY());
    data.Append(p.GetZ());
    data.Append(n.GetX());
    data.Append(n.GetY());
    data.Append(n.GetZ());
  }
  return true;
}

bool RZQMoCSStrokeUtilities::DecodeTraceData(VGTRawColldouble& data, VGTListValVGTMathPoint& points,
                                             VGTListValVGTMathVector& normals)
{
  points.RemoveAll();
  normals.RemoveAll();
  const int size = data.Size();
  // A record is six numbers, the point and then its normal. Unlike DecodePointData, empty data
  // counts as a failure here, as does a length that is not a multiple of six.
  if (size > 0 && size % 6 == 0)
    for (int i = 1; i + 5 <= size; i += 6)
    {
      points.Append(VGTMathPoint(data[i], data[i + 1], data[i + 2]));
      normals.Append(VGTMathVector(data[i + 3], data[i + 4], data[i + 5]));
    }
  return points.Size() > 0;
}

// ---------------------------------------------------------------------------
// Numeric utilities
// ---------------------------------------------------------------------------

int RZQMoCSStrokeUtilities::Limit(int value, int low, int high)
{
  if (value < low)
    return low;
  return std::min(value, high);
}

bool RZQMoCSStrokeUtilities::IsEqualTo(double a, double b)
{
  // The difference is absolute, not relative to the size of the values, and a difference equal to
  // the tolerance is not equality.
  return std::fabs(a - b) < RZQUtTolerance().LengthTol();
}

// The tolerance is already squared. The axis tests are early exits; the sum at the end decides.
// With tolSq 0.01 and offsets of 0.08 in x and y, each square is 0.0064 and passes, but their sum
// 0.0128 fails. A tolSq of zero rejects even identical points.
bool RZQMoCSStrokeUtilities::IsCoincident(const VGTMathPoint& p, const VGTMathPoint& q, double tolSq)
{
  const double dx = p.GetX() - q.GetX();
  const double dxSq = dx * dx;
  if (!(dxSq < tolSq))
    return false;
  const double dy = p.GetY() - q.GetY();
  const double dySq = dy * dy;
  if (!(dySq < tolSq))
    return false;
  const double dz = p.GetZ() - q.GetZ();
  const double dzSq = dz * dz;
  if (!(dzSq < tolSq))
    return false;
  return dxSq + dySq + dzSq < tolSq;
}

bool RZQMoCSStrokeUtilities::IsCoincidentTessellated(const VGTMathPoint& p, const VGTMathPoint& q)
{
  return IsCoincident(p, q, RZQUtTolerance().TessellationTolSq());
}

void RZQMoCSStrokeUtilities::Normalize(const VGTSurParam& low, const VGTSurParam& high, double u, double v,
                                       double& nu, double& nv)
{
  // Low maps to 0 and high to 1; values outside are not clamped. Both ranges must have a width,
  // since it is the divisor. In a range from 2 to 6, u = 3 gives 0.25.
  nu = (u - low.GetParamU()) / (high.GetParamU() - low.GetParamU());
  nv = (v - low.GetParamV()) / (high.GetParamV() - low.GetParamV());
}

// Works in place: uv is overwritten with the fractions of the face's parameter box, and keeps its
// value when false is returned.
bool RZQMoCSStrokeUtilities::NormalizeFaceParams(VGTFace* face, VGTMathPoint2D& uv)
{
  VGTSurLimits box;
  if (!face || !face->GetParamBox(box))
    return false;
  VGTSurParam low, high;
  box.GetLow(low);
  box.GetHigh(high);
  double nu = 0.0, nv = 0.0;
  Normalize(low, high, uv.GetX(), uv.GetY(), nu, nv);
  uv.SetCoord(nu, nv);
  return true;
}

double RZQMoCSStrokeUtilities::GetTickCount()
{
  VGTTimeValue now;
  int zone = 0;
  VGTGetCurrentTime(&now, &zone);
  // The unit is seconds, with the microseconds as the fraction: 12 seconds and 500000 microseconds
  // give 12.5.
  return static_cast<double>(now.seconds) + static_cast<double>(now.microseconds) / 1000000.0;
}

void RZQMoCSStrokeUtilities::GetMoreProjection(VGTSoftwareConfiguration*, VGTBody*, VGTCurve*, double, double,
                                               VGTListPtrVGTCurve&, VGTRawCollint&)
{
}
