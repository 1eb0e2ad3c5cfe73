// Pen strokes: the display strips (triangle strips of vertices, normals and
// colours in plain float arrays), the round-tip envelope, the point symbol
// and the taper profile.
#include <algorithm>
#include <cmath>
#include <vector>

#include "RZQMoCSStrokeUtilities.h"
#include "RZQUtTolerance.h"
#include "VGTMathConstants.h"
#include "VGTMathLine.h"
#include "VGTMathTransformation.h"

namespace
{
// The side vector of a stroke point: normal x direction made unit; (1, 0, 0)
// when the cross product is exactly null, and a cross product of squared
// length exactly 1 as it is.
VGTMathVector SideOf(const VGTMathVector& normal, const VGTMathVector& direction)
{
  VGTMathVector side = normal ^ direction;
  const double squareLength = side.SquareNorm();
  if (squareLength == 0.0)
    return VGTMathVector(1.0, 0.0, 0.0);
  if (squareLength != 1.0)
    side /= std::sqrt(squareLength);
  return side;
}

// The images of `first` under `count` successive turns of `angle` about the
// line through `centre` along `axis`, appended after `first` itself.
void AppendTurns(const VGTMathPoint& first, const VGTMathPoint& centre, const VGTMathVector& axis, double angle,
                 int count, VGTListValVGTMathPoint& points)
{
  const VGTMathTransformation turn(angle, VGTMathLine(centre, axis));
  VGTMathPoint last = first;
  points.Append(last);
  for (int i = 0; i < count; ++i)
  {
    last = turn * last;
    points.Append(last);
  }
}

// The strip being built: its points in pairs, and the normals of the pairs
// where the mode gives them.
struct Strip
{
  VGTListValVGTMathPoint points;
  VGTListValVGTMathVector normals;

  // Room for `pairs` pairs.
  explicit Strip(int pairs) : points(2 * pairs), normals(2 * pairs) {}

  void AddPair(const VGTMathPoint& centre, const VGTMathVector& side, double half, const VGTMathVector& normal)
  {
    points.Append(centre - half * side);
    points.Append(centre + half * side);
    normals.Append(normal);
    normals.Append(normal);
  }
};

// The disc of a one-point stroke.
void BuildPointDisc(double width, VGTListValVGTMathPoint& points, VGTListValVGTMathVector& normals,
                    double symbolStep, const VGTRawColldouble* pressures, Strip& strip)
{
  const RZQUtTolerance tolerance;
  double w = width;
  if (pressures && pressures->Size() == 1 && (*pressures)[1] > 0.0)
    RZQMoCSStrokeUtilities::AdjustWidthByPressure((*pressures)[1], w);
  const double chord = symbolStep < tolerance.ModelResolution() ? 1.0 : symbolStep;
  // Clamped before the truncation, so that a huge ratio cannot overflow.
  const int sides = static_cast<int>(std::min(std::max(w / chord, 16.0), 64.0));
  VGTListValVGTMathPoint polygon;
  RZQMoCSStrokeUtilities::CreatePointSymbol(points[1], normals[1], sides, w / 2.0, polygon);
  const int m = polygon.Size();
  for (int k = 2; k <= m / 2; ++k)
  {
    strip.points.Append(polygon[k]);
    strip.points.Append(polygon[m + 1 - k]);
  }
}

// A two-point stroke of round-tip mode gets points one unit apart near each
// end (up to ten at each end), so that its caps and sides have points to
// follow; normals and pressures (one per point) get copies alike.
void DensifyTwoPoints(VGTListValVGTMathPoint& points, VGTListValVGTMathVector& normals,
                      VGTRawColldouble* pressures)
{
  const RZQUtTolerance tolerance;
  const VGTMathPoint first = points[1], last = points[2];
  if (RZQMoCSStrokeUtilities::IsCoincident(first, last, tolerance.LengthTolSq()))
    return;
  const double length = first.DistanceTo(last);
  int k = 0;
  if (length >= 21.0)  // the truncated length exceeds 20
    k = 10;
  else if (length >= 0.0)  // a finite length below 21 (not a NaN)
    k = static_cast<int>(length) / 2;
  const VGTMathVector u = (last - first) / length;
  const bool withNormals = normals.Size() == 2;
  const bool withPressures = pressures && pressures->Size() == 2;
  const VGTMathVector firstNormal = withNormals ? normals[1] : VGTMathVector();
  const VGTMathVector lastNormal = withNormals ? normals[2] : VGTMathVector();
  const double firstPressure = withPressures ? (*pressures)[1] : 0.0;
  const double lastPressure = withPressures ? (*pressures)[2] : 0.0;
  for (int i = 1; i <= k; ++i)
  {
    // The points from the two ends must stay apart: on a stroke of even
    // length (10, say) the innermost two would fall on each other, and the
    // null segment between them would turn that point's side along the
    // stroke, pinching the ribbon.
    if (length - 2.0 * i <= tolerance.LengthTol())
      break;
    points.InsertAt(i + 1, first + static_cast<double>(i) * u);
    points.InsertAt(i + 2, last - static_cast<double>(i) * u);
    if (withNormals)
    {
      normals.InsertAt(i + 1, firstNormal);
      normals.InsertAt(i + 2, lastNormal);
    }
    if (withPressures)
    {
      pressures->InsertAt(i + 1, firstPressure);
      pressures->InsertAt(i + 2, lastPressure);
    }
  }
}

// The ribbon with round caps: the envelope zipped from both ends.
void BuildRoundTipRibbon(double width, VGTListValVGTMathPoint& points, VGTListValVGTMathVector& normals,
                         VGTRawColldouble* pressures, VGTRawColldouble& envelopePressures, Strip& strip)
{
  if (points.Size() == 2)
    DensifyTwoPoints(points, normals, pressures);
  const int outline = 2 * points.Size() + 28;  // the envelope of an open stroke
  VGTListValVGTMathPoint envelope(outline);
  VGTListValVGTMathVector envelopeNormals(outline);
  envelopePressures = VGTRawColldouble(outline);
  RZQMoCSStrokeUtilities::CreateRoundTipEnvelop(points, normals, width / 2.0, envelope, &envelopeNormals, pressures,
                                                &envelopePressures);
  if (envelope.Size() % 2 != 0)
    envelope.RemovePosition(envelope.Size());
  const int e = envelope.Size(), en = envelopeNormals.Size();
  for (int k = 1; k <= e / 2; ++k)
  {
    strip.points.Append(envelope[k]);
    strip.points.Append(envelope[e + 1 - k]);
    strip.normals.Append(envelopeNormals[k]);
    strip.normals.Append(envelopeNormals[en + 1 - k]);
  }
}

// The tapered ribbon of a stroke of two points or more.
//
// The cursor K walks along the stroke; `a` is the length still pending up
// to point i and `s` the length travelled. In the taper zones (the first and
// last `taper` of the length) the ribbon is resampled every `step` with the
// width swelling along the quarter sine; in the middle every point at least
// one step from the last pair gives a full-width pair.
//
// Every pass of the emit loop moves the cursor by a positive length that
// rounding does not swallow, or takes the pair at point i itself, which
// ends the loop: with a step of 0 (a closed stroke, or a taper factor of 0)
// the end zone can be "entered" only by rounding, and a step far below the
// length's last digit would leave `a` and `s` unchanged; both would
// otherwise loop for ever.
void BuildTaperedRibbon(double width, double taperFactor, bool closed, const VGTListValVGTMathPoint& points,
                        const VGTListValVGTMathVector& normals, Strip& strip)
{
  const RZQUtTolerance tolerance;
  const int n = points.Size();
  double taper = closed ? 0.0 : width * taperFactor;
  std::vector<double> lengths(static_cast<std::size_t>(n), 0.0);  // lengths[i]: from point i to i + 1
  double total = 0.0;
  for (int i = 1; i < n; ++i)
  {
    lengths[static_cast<std::size_t>(i)] = points[i].DistanceTo(points[i + 1]);
    total += lengths[static_cast<std::size_t>(i)];
  }
  if (!(total > 10.0 * tolerance.TessellationTol()))
    return;
  double w = width;
  if (total < 2.0 * taper)
  {
    w = width * (total / 2.0) / taper;
    taper = total / 2.0;
  }
  double step = taper / 15.0;
  if (step > 0.25)
    step = 0.25;
  const double endFactor = closed ? 1.0 : RZQMoCSStrokeUtilities::EvaluateBlend(0.0);
  const bool normalPerPoint = normals.Size() == n;
  const VGTMathPoint& p1 = points[1];
  const VGTMathVector firstSegment = points[2] - p1;

  VGTMathVector side = SideOf(normals[1], firstSegment);
  strip.AddPair(p1, side, endFactor * width / 2.0, normals[1]);

  VGTMathPoint cursor = p1;
  double a = 0.0, s = 0.0;
  const double endZone = total - taper;
  for (int i = 2; i <= n; ++i)
  {
    a += lengths[static_cast<std::size_t>(i - 1)];
    if (a < step && i < n)
      continue;
    const VGTMathVector& normal = normalPerPoint ? normals[i] : normals[1];
    const VGTMathPoint& point = points[i];
    VGTMathVector d = (i == n && closed) ? firstSegment : point - cursor;
    side = SideOf(normal, d);
    d.Normalize();
    while (a > step)
    {
      double half = w / 2.0;
      double move = 0.0;  // 0: the pair is taken at point i
      if (s < taper || total - s < taper)
      {
        move = step;
        const double factor = closed ? 1.0
                                     : RZQMoCSStrokeUtilities::EvaluateBlend(s < taper ? (s + step) / taper
                                                                                       : (total - s) / taper);
        half = factor * w / 2.0;
      }
      else if (a + s > endZone)
        move = endZone - s + step;
      // A move that is not positive, or that rounding swallows, makes no
      // progress: the pair is taken at the point instead.
      if (move > 0.0 && s + move > s && a - move < a)
      {
        cursor = cursor + move * d;
        s += move;
        a -= move;
      }
      else
      {
        half = w / 2.0;
        cursor = point;
        s += a;
        a = 0.0;
      }
      strip.AddPair(cursor, side, half, normal);
    }
    if (i == n && a > 0.0)
      strip.AddPair(points[n], side, endFactor * width / 2.0, normal);
  }
}
}  // namespace

double RZQMoCSStrokeUtilities::EvaluateBlend(double t)
{
  const double clamped = t <= 0.0 ? 0.01 : std::min(t, 1.0);
  return std::sin(clamped * VGTPIBY2);
}

void RZQMoCSStrokeUtilities::CreatePointSymbol(const VGTMathPoint& centre, const VGTMathVector& normal, int sides,
                                               double radius, VGTListValVGTMathPoint& polygon)
{
  polygon.RemoveAll();
  sides = Limit(sides, 3, 64);
  const VGTMathVector reference =
    normal.IsParallel(VGTMathVector(0.0, 0.0, 1.0)) ? VGTMathVector(1.0, 0.0, 0.0) : VGTMathVector(0.0, 0.0, 1.0);
  VGTMathVector radial = reference ^ normal;
  radial.Normalize();
  AppendTurns(centre + radius * radial, centre, normal, VGT2PI / sides, sides, polygon);
}

void RZQMoCSStrokeUtilities::CreateRoundTipEnvelop(VGTListValVGTMathPoint& points, VGTListValVGTMathVector& normals,
                                                   double halfWidth, VGTListValVGTMathPoint& envelope,
                                                   VGTListValVGTMathVector* envelopeNormals,
                                                   VGTRawColldouble* pressures,
                                                   VGTRawColldouble* envelopePressures)
{
  if (envelopePressures)
    envelopePressures->RemoveAll();
  const int n = points.Size();
  if (n == 0 || normals.Size() == 0)
    return;
  const VGTMathVector n1 = normals[1];
  if (n == 1)
  {
    VGTListValVGTMathPoint disc;
    CreatePointSymbol(points[1], n1, 16, halfWidth, disc);
    envelope.Append(disc);
    if (envelopeNormals)
      for (int i = 1; i <= disc.Size(); ++i)
        envelopeNormals->Append(n1);
    return;
  }

  // Pressures count only with one per point; the envelope's own pressures
  // are written only then.
  const bool withPressures = pressures && pressures->Size() == n;
  const bool writePressures = withPressures && envelopePressures;
  auto pressureAt = [&](int i) { return withPressures ? (*pressures)[i] : 0.0; };
  auto widthAt = [&](int i) {
    double w = halfWidth;
    if (withPressures)
      AdjustWidthByPressure((*pressures)[i], w);
    return w;
  };
  auto add = [&](const VGTMathPoint& p, const VGTMathVector& normal, double pressure) {
    envelope.Append(p);
    if (envelopeNormals)
      envelopeNormals->Append(normal);
    if (writePressures)
      envelopePressures->Append(pressure);
  };
  const bool normalPerPoint = normals.Size() >= n;
  auto normalAt = [&](int i) { return normalPerPoint ? normals[i] : n1; };

  const RZQUtTolerance tolerance;
  const VGTMathPoint& p1 = points[1];
  const VGTMathPoint& pn = points[n];
  const bool closed = IsCoincident(p1, pn, tolerance.LengthTolSq()) &&
                      (points[2] - p1).AngleTo(pn - points[n - 1]) <= 60.0;

  // The start cap: from the left of point 1 half a turn about n(1) to its
  // right; its second half opens the envelope, its first half closes it.
  VGTMathVector side = SideOf(n1, points[2] - p1);
  const double w1 = widthAt(1);
  const double pr1 = pressureAt(1);
  const int c = closed ? 1 : 15;
  VGTListValVGTMathPoint cap;
  AppendTurns(p1 + w1 * side, p1, n1, VGTPI / c, c, cap);
  const int m = (c + 1) / 2;
  for (int k = m + 1; k <= c + 1; ++k)
    add(cap[k], n1, pr1);

  double highest = withPressures ? pr1 : 0.0;
  VGTListValVGTMathPoint kept(n);
  VGTMathPoint previous = p1;
  for (int i = 2; i <= n - 1; ++i)
  {
    const VGTMathPoint& point = points[i];
    const VGTMathVector normal = normalAt(i);
    side = SideOf(normal, point - previous);
    const double w = widthAt(i);
    add(point - w * side, normal, pressureAt(i));
    kept.Append(point + w * side);
    highest = std::max(highest, pressureAt(i));
    previous = point;
  }

  if (closed)
  {
    add(cap[2], n1, pr1);
    add(cap[1], n1, pr1);
  }
  else
  {
    const VGTMathVector lastNormal = normals[normals.Size()];
    VGTListValVGTMathPoint end;
    AppendTurns(pn - widthAt(n) * side, pn, lastNormal, VGTPI / 15.0, 15, end);
    for (const VGTMathPoint& p : end)
      add(p, lastNormal, pressureAt(n));
  }

  for (int i = n - 1; i >= 2; --i)
    add(kept[i - 1], normalAt(i), pressureAt(i));
  for (int k = 1; k <= m; ++k)
    add(cap[k], n1, pr1);

  if (envelopePressures && highest < 0.001)
    envelopePressures->RemoveAll();
}

bool RZQMoCSStrokeUtilities::CreateStrokeTriangularStrip(double width, double taperFactor,
                                                         VGTListValVGTMathPoint& points,
                                                         VGTListValVGTMathVector& normals, int packedColour,
                                                         int& vertexCount, unsigned int*& indices, float*& vertices,
                                                         float*& vertexNormals, float*& colours, double symbolStep,
                                                         bool roundTips, VGTRawColldouble* pressures,
                                                         VGTRawColldouble* envelopePressures)
{
  vertexCount = 0;
  indices = nullptr;
  vertices = nullptr;
  vertexNormals = nullptr;
  colours = nullptr;
  const RZQUtTolerance tolerance;
  if (!(width > tolerance.ModelResolution()) || points.Size() == 0 || normals.Size() == 0)
    return false;

  const bool closed = points.Size() == 1 || IsCoincident(points[1], points[points.Size()], tolerance.LengthTolSq());
  // A pair a point, the caps' and the taper zones' pairs besides.
  Strip strip(points.Size() + 64);
  VGTRawColldouble stripPressures;
  if (points.Size() == 1)
    BuildPointDisc(width, points, normals, symbolStep, pressures, strip);
  else if (roundTips)
    BuildRoundTipRibbon(width, points, normals, pressures, stripPressures, strip);
  else
    BuildTaperedRibbon(width, taperFactor, closed, points, normals, strip);

  const int count = strip.points.Size();
  if (count > 3)
  {
    vertexCount = count;
    indices = new unsigned int[static_cast<std::size_t>(count)];
    vertices = new float[3 * static_cast<std::size_t>(count)];
    vertexNormals = new float[3 * static_cast<std::size_t>(count)];
    colours = new float[4 * static_cast<std::size_t>(count)];
    int r = 0, g = 0, b = 0, a = 0;
    DecodeRGBA(packedColour, r, g, b, a);
    constexpr float kChannel = 0.00390625f;  // 1 / 256
    const int n = points.Size();
    const bool withPressures = pressures && pressures->Size() == n;
    const bool fromEnvelope = stripPressures.Size() == count;
    for (int j = 1; j < count; j += 2)
    {
      int alpha = a;
      if (withPressures)
      {
        const double p = fromEnvelope ? stripPressures[(j + 1) / 2]
                                      : (*pressures)[Limit(j / 2 - (count / 2 - n) / 2, 1, n)];
        AdjustAlphaByPressure(p, alpha);
      }
      const VGTMathVector& normal = strip.normals.Size() >= j ? strip.normals[j] : normals[1];
      for (int v = j; v <= j + 1; ++v)
      {
        const std::size_t at = static_cast<std::size_t>(v - 1);
        const VGTMathPoint& p = strip.points[v];
        indices[at] = static_cast<unsigned int>(at);
        vertices[3 * at] = static_cast<float>(p.GetX());
        vertices[3 * at + 1] = static_cast<float>(p.GetY());
        vertices[3 * at + 2] = static_cast<float>(p.GetZ());
        vertexNormals[3 * at] = static_cast<float>(normal.GetX());
        vertexNormals[3 * at + 1] = static_cast<float>(normal.GetY());
        vertexNormals[3 * at + 2] = static_cast<float>(normal.GetZ());
        colours[4 * at] = static_cast<float>(r) * kChannel;
        colours[4 * at + 1] = static_cast<float>(g) * kChannel;
        colours[4 * at + 2] = static_cast<float>(b) * kChannel;
        colours[4 * at + 3] = static_cast<float>(alpha) * kChannel;
      }
    }
  }
  if (envelopePressures)
    *envelopePressures = stripPressures;
  return vertexCount > 0;
}
