#include "VGTCrvQuinticInterpolation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <BSplCLib.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>
#include <math_Gauss.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include "VGTCurveDerivatives.h"
#include "VGTGeometryError.h"
#include "VGTGeometryImpl.hxx"
#include "VGTMathSetOfPointsND.h"
#include "VGTOCCTBridge.h"

// OCCT interpolates at degree 3 only (GeomAPI_Interpolate: tangents, no
// second derivatives, no imposed derivatives when periodic). Degree 5 with
// first and second derivatives is set up here as interpolation conditions
// for BSplCLib::Interpolate (open curves), and a periodic curve as its
// cyclic collocation system, whose B-spline values BSplCLib gives and which
// BSplCLib's banded factorisation solves once folded into a band (math_Gauss
// where that does not serve).

struct VGTCrvQuinticInterpolation::Data
{
  std::vector<gp_Pnt> points;
  std::vector<double> parameters;
  std::vector<gp_Vec> first;
  std::vector<gp_Vec> second;
  std::vector<int> codes;
  bool periodic = false;
  Handle(Geom_BSplineCurve) curve;
};

namespace
{
constexpr int kMaxDegree = 5;

// One interpolation condition: the curve's derivative of the order (0 for
// the point) at the parameter is the value.
struct Condition
{
  double parameter;
  int order;
  gp_XYZ value;
};

gp_Pnt PointOf(const VGTMathSetOfPointsND& set, int i)
{
  const double* c = set.GetPoint(i);
  return gp_Pnt(c[0], c[1], c[2]);
}

bool CanClose(const std::vector<gp_Pnt>& points)
{
  return points.size() >= 4 && points.front().Distance(points.back()) <= VGTGetDefaultTolerance().GetResolution();
}

// The caller's parameters, or the chord lengths; raises unless they
// increase strictly.
std::vector<double> ParametersOf(const VGTCrvQuinticInterpolation::Data& data)
{
  std::vector<double> t = data.parameters;
  if (t.empty())
  {
    t.push_back(0.0);
    for (std::size_t i = 1; i < data.points.size(); ++i)
      t.push_back(t.back() + data.points[i].Distance(data.points[i - 1]));
  }
  for (std::size_t i = 1; i < t.size(); ++i)
    if (!(t[i] > t[i - 1]) || !std::isfinite(t[i]))
      VGTGeometryError::Raise("quintic interpolation: the parameters do not increase", __FILE__, __LINE__);
  return t;
}

// The speed of the parameterisation at entry i: the chord through its
// neighbours over their parameter step (across the closing point when
// periodic).
double SpeedAt(const std::vector<gp_Pnt>& p, const std::vector<double>& t, std::size_t i, bool periodic)
{
  const std::size_t n = p.size();
  std::size_t a = i > 0 ? i - 1 : 0, b = std::min(i + 1, n - 1);
  double ta = t[a];
  if (periodic && i == 0)
  {
    a = n - 2;
    ta = t[a] - (t[n - 1] - t[0]);
  }
  return p[b].Distance(p[a]) / (t[b] - ta);
}

// The conditions, one period's worth when periodic, in parameter order.
std::vector<Condition> ConditionsOf(const VGTCrvQuinticInterpolation::Data& data, const std::vector<double>& t,
                                    int scaling)
{
  const std::size_t n = data.points.size();
  const std::size_t m = data.periodic ? n - 1 : n;
  auto codeAt = [&](std::size_t i) { return data.codes.empty() ? 0 : data.codes[i]; };
  std::vector<Condition> conditions;
  for (std::size_t i = 0; i < m; ++i)
  {
    conditions.push_back({t[i], 0, data.points[i].XYZ()});
    std::size_t from = i;
    if (data.periodic && i == 0 && codeAt(0) == 0)
      from = n - 1;
    const int code = codeAt(from);
    if (code == 0)
      continue;
    gp_Vec d1 = data.first[from];
    gp_Vec d2 = code == 3 ? data.second[from] : gp_Vec();
    const double length = d1.Magnitude();
    if (scaling != 0 && length > 0.0)
    {
      const double ratio = SpeedAt(data.points, t, i, data.periodic) / length;
      if (scaling & 1)
        d1 *= ratio;
      if (scaling & 2)
        d2 *= ratio * ratio;
    }
    const std::size_t point = conditions.size() - 1;
    conditions.push_back({t[i], 1, d1.XYZ()});
    if (code == 3)
      conditions.push_back({t[i], 2, d2.XYZ()});
    // At the end of an open curve BSplCLib takes the conditions of the
    // highest order first.
    if (!data.periodic && i == n - 1)
      std::reverse(conditions.begin() + static_cast<std::ptrdiff_t>(point), conditions.end());
  }
  return conditions;
}

// The knot of the averaged parameters s[from] .. s[from + p - 1]; indices
// outside the conditions wrap by the period.
double AverageKnot(const std::vector<Condition>& c, int from, int p, double period)
{
  const int count = static_cast<int>(c.size());
  double sum = 0.0;
  for (int i = from; i < from + p; ++i)
  {
    const int wrapped = ((i % count) + count) % count;
    const double shift = std::floor(static_cast<double>(i) / count) * period;
    sum += c[static_cast<std::size_t>(wrapped)].parameter + shift;
  }
  return sum / p;
}

// The point (order 0) or the derivative of the order, by the adaptor,
// whose span cache serves conditions that come in parameter order.
gp_XYZ Evaluated(const GeomAdaptor_Curve& adaptor, double u, int order)
{
  gp_Pnt p;
  gp_Vec d1, d2;
  if (order == 0)
    adaptor.D0(u, p);
  else if (order == 1)
    adaptor.D1(u, p, d1);
  else
    adaptor.D2(u, p, d1, d2);
  return order == 0 ? p.XYZ() : (order == 1 ? d1.XYZ() : d2.XYZ());
}

// Whether the curve meets every condition, relative to the size of what is
// compared.
bool MeetsConditions(const Handle(Geom_BSplineCurve)& curve, const std::vector<Condition>& c)
{
  const GeomAdaptor_Curve adaptor(curve);
  for (const Condition& row : c)
  {
    const gp_XYZ got = Evaluated(adaptor, row.parameter, row.order);
    if ((got - row.value).Modulus() > 1.0e-6 * std::max(1.0, row.value.Modulus()))
      return false;
  }
  return true;
}
// One row of the collocation system: the order-th derivatives of the p + 1
// B-splines that do not vanish at the condition's parameter, the first of
// them at column `first` (0-based; the columns run on past the poles and
// wrap, periodic).
struct Row
{
  int first;
  std::vector<double> values;
};

std::vector<Row> CollocationRows(const std::vector<Condition>& c, const TColStd_Array1OfReal& flat, int p, double low,
                                 double period)
{
  std::vector<Row> rows;
  math_Matrix basis(1, 3, 1, p + 1);
  for (const Condition& condition : c)
  {
    double u = condition.parameter;
    while (period > 0.0 && u >= low + period)
      u -= period;
    int firstIndex = 0;
    if (BSplCLib::EvalBsplineBasis(condition.order, p + 1, flat, u, firstIndex, basis) != 0)
      VGTGeometryError::Raise("quintic interpolation: no B-spline basis at a parameter", __FILE__, __LINE__);
    Row row{firstIndex - 1, std::vector<double>(static_cast<std::size_t>(p + 1))};
    for (int k = 1; k <= p + 1; ++k)
      row.values[static_cast<std::size_t>(k - 1)] = basis(condition.order + 1, k);
    rows.push_back(std::move(row));
  }
  return rows;
}

void SetPoles(const std::vector<gp_XYZ>& solved, TColgp_Array1OfPnt& poles)
{
  for (int j = 1; j <= poles.Length(); ++j)
    poles.SetValue(j, gp_Pnt(solved[static_cast<std::size_t>(j - 1)]));
}

// Solves the collocation system with OCCT's pivoting Gauss on the full
// matrix. Raises when the system is singular.
void SolveDense(const std::vector<Condition>& c, const std::vector<Row>& rows, TColgp_Array1OfPnt& poles)
{
  const int count = static_cast<int>(c.size()), poleCount = poles.Length();
  math_Matrix a(1, count, 1, poleCount, 0.0);
  for (int r = 1; r <= count; ++r)
  {
    const Row& row = rows[static_cast<std::size_t>(r - 1)];
    for (std::size_t k = 0; k < row.values.size(); ++k)
      a(r, (row.first + static_cast<int>(k)) % poleCount + 1) += row.values[k];
  }
  math_Gauss gauss(a);
  if (!gauss.IsDone())
    VGTGeometryError::Raise("quintic interpolation: the conditions admit no curve", __FILE__, __LINE__);
  math_Vector rhs(1, count), x(1, poleCount);
  std::vector<gp_XYZ> solved(static_cast<std::size_t>(poleCount));
  for (int coordinate = 1; coordinate <= 3; ++coordinate)
  {
    for (int r = 1; r <= count; ++r)
      rhs(r) = c[static_cast<std::size_t>(r - 1)].value.Coord(coordinate);
    gauss.Solve(rhs, x);
    for (int j = 1; j <= poleCount; ++j)
      solved[static_cast<std::size_t>(j - 1)].SetCoord(coordinate, x(j));
  }
  SetPoles(solved, poles);
}

// The place of cyclic index i (0 to n - 1) in the fold order 0, n - 1, 1,
// n - 2, ...: indices that are cyclic neighbours end up close, so that a
// cyclic band becomes a band about twice as wide.
int Folded(int i, int n)
{
  return i < (n + 1) / 2 ? 2 * i : 2 * (n - 1 - i) + 1;
}

// Solves the periodic collocation system as a banded one, with OCCT's
// banded factorisation: rows and columns are put in fold order, row r
// against column r + shift, the shift that centres the rows' B-splines on
// that column. False when the band is not narrow or the factorisation meets
// a zero pivot (it does not pivot): the caller then solves the full matrix.
bool SolveBanded(const std::vector<Condition>& c, const std::vector<Row>& rows, TColgp_Array1OfPnt& poles)
{
  const int n = poles.Length();
  const int p = static_cast<int>(rows.front().values.size()) - 1;
  std::vector<int> offsets;
  for (int r = 0; r < n; ++r)
    offsets.push_back(((rows[static_cast<std::size_t>(r)].first + p / 2 - r) % n + n) % n);
  std::nth_element(offsets.begin(), offsets.begin() + n / 2, offsets.end());
  const int shift = offsets[static_cast<std::size_t>(n / 2)];
  auto place = [&](int r, int column) {
    return Folded(((column % n) - shift + 2 * n) % n, n) - Folded(r, n);
  };
  int width = 0;
  for (int r = 0; r < n; ++r)
    for (int k = 0; k <= p; ++k)
      width = std::max(width, std::abs(place(r, rows[static_cast<std::size_t>(r)].first + k)));
  if (width > 4 * p + 4)
    return false;
  math_Matrix band(1, n, 1, 2 * width + 1, 0.0);
  std::vector<double> solution(static_cast<std::size_t>(3 * n));
  for (int r = 0; r < n; ++r)
  {
    const Row& row = rows[static_cast<std::size_t>(r)];
    const int at = Folded(r, n);
    for (int k = 0; k <= p; ++k)
      band(at + 1, place(r, row.first + k) + width + 1) += row.values[static_cast<std::size_t>(k)];
    for (int coordinate = 1; coordinate <= 3; ++coordinate)
      solution[static_cast<std::size_t>(3 * at + coordinate - 1)] =
        c[static_cast<std::size_t>(r)].value.Coord(coordinate);
  }
  int problem = 0;
  if (BSplCLib::FactorBandedMatrix(band, width, width, problem) != 0 || problem != 0)
    return false;
  if (BSplCLib::SolveBandedSystem(band, width, width, 3, solution[0]) != 0)
    return false;
  std::vector<gp_XYZ> solved(static_cast<std::size_t>(n));
  for (int column = 0; column < n; ++column)
  {
    const int at = Folded((column - shift + n) % n, n);
    solved[static_cast<std::size_t>(column)] =
      gp_XYZ(solution[static_cast<std::size_t>(3 * at)], solution[static_cast<std::size_t>(3 * at + 1)],
             solution[static_cast<std::size_t>(3 * at + 2)]);
  }
  SetPoles(solved, poles);
  return true;
}

// The open curve: end knots of multiplicity p + 1, interior knots by
// averaging the conditions' parameters (which keeps every condition inside
// the support of its B-spline).
Handle(Geom_BSplineCurve) OpenCurve(const std::vector<Condition>& c, int p)
{
  const int count = static_cast<int>(c.size());
  TColStd_Array1OfReal flat(1, count + p + 1), parameters(1, count);
  TColStd_Array1OfInteger orders(1, count);
  TColgp_Array1OfPnt poles(1, count);
  for (int i = 1; i <= p + 1; ++i)
  {
    flat.SetValue(i, c.front().parameter);
    flat.SetValue(count + i, c.back().parameter);
  }
  for (int j = 1; j <= count - p - 1; ++j)
    flat.SetValue(p + 1 + j, AverageKnot(c, j, p, 0.0));
  for (int r = 1; r <= count; ++r)
  {
    const Condition& row = c[static_cast<std::size_t>(r - 1)];
    parameters.SetValue(r, row.parameter);
    orders.SetValue(r, row.order);
    poles.SetValue(r, gp_Pnt(row.value));
  }
  int inversion = 0;
  try
  {
    BSplCLib::Interpolate(p, flat, parameters, orders, poles, inversion);
  }
  catch (const Standard_Failure&)
  {
    inversion = -1;
  }
  // BSplCLib eliminates without pivoting; a zero pivot (or a system it
  // refuses) goes to the pivoting solve.
  if (inversion != 0)
    SolveDense(c, CollocationRows(c, flat, p, c.front().parameter, 0.0), poles);
  const int knotCount = BSplCLib::KnotsLength(flat);
  TColStd_Array1OfReal knots(1, knotCount);
  TColStd_Array1OfInteger multiplicities(1, knotCount);
  BSplCLib::Knots(flat, knots, multiplicities);
  return new Geom_BSplineCurve(poles, knots, multiplicities, p);
}

// The periodic curve on one period [t0, t0 + period]: one simple knot per
// condition, each the average of the p parameters around its condition,
// and as many poles; the curve is then made to start at t0.
Handle(Geom_BSplineCurve) PeriodicCurve(const std::vector<Condition>& c, int p, double t0, double period)
{
  const int count = static_cast<int>(c.size());
  const int h = (p - 1) / 2;
  std::vector<double> values;
  for (int j = 0; j < count; ++j)
    values.push_back(AverageKnot(c, j - h, p, period));
  // The first knot at or before t0, so that every condition lies in the
  // knots' period.
  while (values.front() > t0)
  {
    values.insert(values.begin(), values.back() - period);
    values.pop_back();
  }
  TColStd_Array1OfReal knots(1, count + 1);
  TColStd_Array1OfInteger multiplicities(1, count + 1);
  multiplicities.Init(1);
  for (int j = 1; j <= count; ++j)
  {
    knots.SetValue(j, values[static_cast<std::size_t>(j - 1)]);
    if (j > 1 && !(knots(j) > knots(j - 1)))
      VGTGeometryError::Raise("quintic interpolation: the conditions crowd one parameter", __FILE__, __LINE__);
  }
  knots.SetValue(count + 1, knots(1) + period);
  TColStd_Array1OfReal flat(1, BSplCLib::KnotSequenceLength(multiplicities, p, Standard_True));
  BSplCLib::KnotSequence(knots, multiplicities, p, Standard_True, flat);
  TColgp_Array1OfPnt poles(1, count);
  const std::vector<Row> rows = CollocationRows(c, flat, p, knots(1), period);
  Handle(Geom_BSplineCurve) curve;
  if (SolveBanded(c, rows, poles))
  {
    curve = new Geom_BSplineCurve(poles, knots, multiplicities, p, Standard_True);
    // The banded factorisation does not pivot: a curve that misses its
    // conditions is solved again in full.
    if (!MeetsConditions(curve, c))
      curve.Nullify();
  }
  if (curve.IsNull())
  {
    SolveDense(c, rows, poles);
    curve = new Geom_BSplineCurve(poles, knots, multiplicities, p, Standard_True);
  }
  if (std::fabs(knots(1) - t0) > Precision::PConfusion())
    curve->SetOrigin(t0, Precision::PConfusion());
  return curve;
}

}  // namespace

VGTCrvQuinticInterpolation::VGTCrvQuinticInterpolation(std::unique_ptr<Data> data) : m_data(std::move(data)) {}

VGTCrvQuinticInterpolation::~VGTCrvQuinticInterpolation() = default;

int VGTCrvQuinticInterpolation::SetPeriodic()
{
  if (!CanClose(m_data->points))
    return 0;
  m_data->periodic = true;
  return 1;
}

void VGTCrvQuinticInterpolation::Run()
{
  if (m_ran)
    VGTGeometryError::Raise("quintic interpolation: the operator has run already", __FILE__, __LINE__);
  m_ran = true;
  Data& data = *m_data;
  if (data.periodic && !CanClose(data.points))
    VGTGeometryError::Raise("quintic interpolation: the first and last points do not close", __FILE__, __LINE__);
  const std::vector<double> t = ParametersOf(data);
  const std::vector<Condition> conditions = ConditionsOf(data, t, m_scaling);
  const int degree = std::min(kMaxDegree, static_cast<int>(conditions.size()) - 1);
  Handle(Geom_BSplineCurve) curve = VGTRunOCCT("quintic interpolation", [&] {
    return data.periodic ? PeriodicCurve(conditions, degree, t.front(), t.back() - t.front())
                         : OpenCurve(conditions, degree);
  });
  if (!VGTRunOCCT("quintic interpolation", [&] { return MeetsConditions(curve, conditions); }))
    VGTGeometryError::Raise("quintic interpolation: the conditions admit no curve", __FILE__, __LINE__);
  data.curve = curve;
}

VGTCurve* VGTCrvQuinticInterpolation::GetResult(VGTGeoFactory* factory, int)
{
  if (m_data->curve.IsNull() || !factory || factory->IsNull())
    return nullptr;
  return VGTMakeCurveFromGeom(factory, m_data->curve);
}

VGTCrvQuinticInterpolation* VGTCreateCrvQuinticInterpolation(VGTSoftwareConfiguration* config,
                                                             const VGTMathSetOfPointsND& points,
                                                             const double* parameters,
                                                             const VGTMathSetOfPointsND* firstDerivatives,
                                                             const VGTMathSetOfPointsND* secondDerivatives,
                                                             const int* codes, int)
{
  const int n = points.GetNumberOfPoints();
  auto fits = [n](const VGTMathSetOfPointsND* set) {
    return !set || (set->GetDimension() == 3 && set->GetNumberOfPoints() == n);
  };
  if (!config || points.GetDimension() != 3 || n < 2 || !fits(firstDerivatives) || !fits(secondDerivatives))
    return nullptr;
  auto data = std::make_unique<VGTCrvQuinticInterpolation::Data>();
  for (int i = 0; i < n; ++i)
  {
    data->points.push_back(PointOf(points, i));
    if (parameters)
      data->parameters.push_back(parameters[i]);
    if (codes)
    {
      const int code = codes[i];
      if ((code != 0 && code != 1 && code != 3) || (code != 0 && !firstDerivatives) ||
          (code == 3 && !secondDerivatives))
        return nullptr;
      data->codes.push_back(code);
    }
    data->first.push_back(firstDerivatives ? gp_Vec(PointOf(*firstDerivatives, i).XYZ()) : gp_Vec());
    data->second.push_back(secondDerivatives ? gp_Vec(PointOf(*secondDerivatives, i).XYZ()) : gp_Vec());
  }
  data->periodic = points.IsPeriodic();
  return new VGTCrvQuinticInterpolation(std::move(data));
}
