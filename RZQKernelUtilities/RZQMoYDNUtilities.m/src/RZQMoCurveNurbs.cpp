// NURBS interpolation and editing: curves through points with imposed
// derivatives, the extraction, splitting, reversal and joining of NURBS
// curves, and their refit as C2 splines.
#include "RZQMoCurve.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "RZQMoOperatorProtocol.h"
#include "RZQUtAssertFailure.h"
#include "RZQUtTolerance.h"
#include "VGTCrvQuinticInterpolation.h"
#include "VGTCurveDerivatives.h"
#include "VGTGeometricType.h"
#include "VGTHQWCrvFittingToNurbsCrv.h"
#include "VGTKnotVector.h"
#include "VGTMathSetOfPoints.h"
#include "VGTMathSetOfPointsND.h"
#include "VGTMathSetOfVectors.h"
#include "VGTNurbsCurve.h"
#include "VGTSkillValue.h"
#include "VGTSoftwareConfiguration.h"
#include "VGTYDNNurbsCurveTools.h"
#include "YDNTkCompatCtx.h"

namespace
{
// The soft assertions of these functions name this class's source.
void Check(bool condition, const char* expression, const char* message, int line)
{
  RZQUtAssertFailure(condition, expression, message, "RZQMoCurve", line);
}

void SetEntry(VGTMathSetOfPointsND& set, int index, const VGTMathPoint& p)
{
  const double coordinates[3] = {p.GetX(), p.GetY(), p.GetZ()};
  set.SetPoint(index, coordinates);
}

void SetEntry(VGTMathSetOfPointsND& set, int index, const VGTMathVector& v)
{
  const double coordinates[3] = {v.GetX(), v.GetY(), v.GetZ()};
  set.SetPoint(index, coordinates);
}

VGTMathVector VectorAt(const VGTMathSetOfPointsND& set, int index)
{
  const double* c = set.GetPoint(index);
  return VGTMathVector(c[0], c[1], c[2]);
}

bool IsPointIndex(int j, int n)
{
  return j >= 0 && j < n;
}

void CurrentLimits(const VGTCurve* curve, double& low, double& high)
{
  VGTCrvLimits limits;
  curve->GetLimits(limits);
  low = limits.GetLow().GetParam();
  high = limits.GetHigh().GetParam();
}

// The checks every editing function opens with: a configuration, a NURBS
// curve (another kind is reported with the expression given) in a factory.
// The curve's factory, or null when a check fails.
VGTGeoFactory* NurbsFactoryOf(VGTSoftwareConfiguration* config, VGTCurve* curve, const char* expression, int line)
{
  if (!config || !curve)
    return nullptr;
  const bool isNurbs = curve->IsATypeOf(VGTNurbsCurveType) != 0;
  Check(isNurbs, expression, "Only VGTNurbsCurveType is supported", line);
  return isNurbs ? RZQMoOperatorProtocol::FactoryOf(curve) : nullptr;
}

// The expression the kind test reports.
constexpr const char* kNurbsExpression = "(1 == ipzCurve->IsATypeOf(VGTNurbsCurveType))";

// Runs the NURBS curve tools on the curve with the requests that `request`
// sets; the tools' result when their run answers 0, else null (also when
// the tools cannot be made or a modeler error is caught).
template <class Request>
VGTCurve* RunNurbsTools(VGTGeoFactory* factory, VGTSoftwareConfiguration* config, VGTCurve* curve,
                        Request&& request)
{
  VGTCurve* result = nullptr;
  RZQMoOperatorProtocol::Run([&] { return VGTYDNCreateNurbsCurveTools(factory, config, curve); },
                             [&](VGTYDNNurbsCurveTools& tools) {
                               request(tools);
                               if (tools.Run() == 0)
                                 result = tools.GetResult();
                             });
  return result;
}

// The end of a split: two pieces that are not the curve itself go to the
// caller (0); otherwise each piece made that is not the curve is removed
// again and the split fails.
long HandOverPieces(VGTGeoFactory* factory, VGTCurve* curve, VGTCurve* first, VGTCurve* second, VGTCurve*& piece1,
                    VGTCurve*& piece2)
{
  if (first && second && first != curve && second != curve)
  {
    piece1 = first;
    piece2 = second;
    return S_OK;
  }
  for (VGTCurve* piece : {first, second})
    if (piece && piece != curve)
      factory->Remove(piece, 1);
  return E_FAIL;
}

// Removes the curves that a call made for its own use.
void RemoveCurves(VGTGeoFactory* factory, const std::vector<VGTCurve*>& curves)
{
  for (VGTCurve* curve : curves)
    factory->Remove(curve, 0);
}

// Lowers, at each interior knot of the joined curve, the multiplicity one
// step at a time while a step moves the curve by less than the resolution.
// Every step's curve but the last is put in `superseded`.
VGTCurve* RemoveJoinKnots(VGTGeoFactory* factory, VGTSoftwareConfiguration* config, const VGTKnotVector& knots,
                          VGTCurve* joined, std::vector<VGTCurve*>& superseded)
{
  const double resolution = factory->GetResolution(0);
  VGTCurve* result = joined;
  for (int i = 2; i <= knots.GetNumberOfKnots() - 1; ++i)
  {
    int m = knots.GetKnotMultiplicity(i);
    while (m > 1)
    {
      bool removable = false;
      VGTCurve* next = RunNurbsTools(factory, config, result, [&](VGTYDNNurbsCurveTools& tools) {
        tools.SetKnotToRemove(i);
        double deviation = 0.0, atKnot = 0.0;
        tools.GetDeviation(deviation, atKnot);
        removable = deviation < resolution;
        if (!removable)
          tools.SetKnotToRemove(0);
      });
      // A removal that deviates, or that fails, ends the removals at this
      // knot; the curve reached so far stands.
      if (!removable || !next)
        break;
      superseded.push_back(result);
      result = next;
      --m;
    }
  }
  return result;
}

// The curve refitted as a C2 spline within the tolerance by the fitting
// operator, under a configuration of its own; null when no fit is made.
VGTNurbsCurve* RefitC2(VGTGeoFactory* factory, VGTCurve* curve, double tolerance, int curveParameters, int count)
{
  VGTCrvLimits limits;
  if (!YDNTkCompatCtx::Run([&] { curve->GetLimits(limits); }))
    return nullptr;
  VGTSoftwareConfiguration* config = VGTCreateSoftwareConfiguration();
  if (!config)
    return nullptr;
  VGTCurve* result = nullptr;
  RZQMoOperatorProtocol::Run(
    [&] {
      return VGTHQWCreateCrvFittingToNurbsCrv(factory, config, curve, limits, tolerance, curveParameters,
                                              VGTSkillValue1);
    },
    [&](VGTHQWCrvFittingToNurbsCrv& fitting) {
      fitting.SetC2Continuity();
      fitting.SetDeviationCheck();
      fitting.SetSamplesPerSpan(count);
      fitting.Run();
      result = fitting.GetResult();
    });
  config->Release();
  return result && result->IsATypeOf(VGTNurbsCurveType) ? static_cast<VGTNurbsCurve*>(result) : nullptr;
}
}  // namespace

long RZQMoCurve::CreateInterpolatingNurbsCurve(VGTSoftwareConfiguration* config, VGTGeoFactory* factory,
                                               const VGTMathSetOfPoints& points, bool closed,
                                               const double* parameters, const VGTMathSetOfVectors& firstDerivatives,
                                               const VGTRawCollint& firstDerivativeIndices, bool firstDerivativeFlag,
                                               bool curvature, const VGTMathSetOfVectors& secondDerivatives,
                                               const VGTRawCollint& secondDerivativeIndices,
                                               bool secondDerivativeFlag, VGTCurve*& curve)
{
  curve = nullptr;
  if (!config || !factory)
    return E_FAIL;
  const double dLengthTol = factory->GetResolution(0);
  const int nPoints = points.GetNumberOfPoints();
  if (nPoints < 2)
    return E_FAIL;

  // The points the operator interpolates: the caller's, with a closed
  // curve's two ends taken at their midpoint (the caller's set is const and
  // stays as it is).
  VGTMathSetOfPointsND workingPoints(3, nPoints);
  for (int i = 0; i < nPoints; ++i)
    SetEntry(workingPoints, i, points.GetPoint(i));
  if (closed)
  {
    if (nPoints < 4)
      return E_FAIL;
    const VGTMathPoint& start = points.GetPoint(0);
    const VGTMathPoint& end = points.GetPoint(nPoints - 1);
    const double dDistBetweenStartAndEndPt = start.DistanceTo(end);
    const bool close = std::fabs(dDistBetweenStartAndEndPt) <= dLengthTol;
    Check(close, "fabs(dDistBetweenStartAndEndPt) <= dLengthTol", "Start point and end point should be the same",
          __LINE__);
    if (!close)
      return E_FAIL;
    if (start.GetX() != end.GetX() || start.GetY() != end.GetY() || start.GetZ() != end.GetZ())
    {
      const VGTMathPoint middle((start.GetX() + end.GetX()) / 2.0, (start.GetY() + end.GetY()) / 2.0,
                                (start.GetZ() + end.GetZ()) / 2.0);
      SetEntry(workingPoints, 0, middle);
      SetEntry(workingPoints, nPoints - 1, middle);
    }
  }

  const int nFirstDerivs = firstDerivatives.GetNumberOfVectors();
  const bool firstOk = nFirstDerivs == firstDerivativeIndices.Size();
  Check(firstOk, "nFirstDerivs == izFirstDerivIndices.Size()", "First derivatives input is not correct", __LINE__);
  if (!firstOk)
    return E_FAIL;
  const int nSecondDerivs = secondDerivatives.GetNumberOfVectors();
  const bool secondOk = nSecondDerivs == secondDerivativeIndices.Size();
  Check(secondOk, "nSecondDerivs == izSecondDerivIndices.Size()", "Second derivatives input is not correct",
        __LINE__);
  if (!secondOk)
    return E_FAIL;
  if (nSecondDerivs > 0 && nFirstDerivs == 0)
    return E_FAIL;
  workingPoints.SetPeriodic(closed);

  // The derivative sets and the condition codes: 1 where a first
  // derivative is imposed, 3 where a second one is too.
  VGTMathSetOfPointsND workingFirst(3, nPoints), workingSecond(3, nPoints);
  std::vector<int> ajKindOfImpositions(nFirstDerivs > 0 ? static_cast<std::size_t>(nPoints) : 0, 0);
  for (int i = 0; i < nFirstDerivs; ++i)
  {
    const int jPtIdx = firstDerivativeIndices[i + 1];
    const bool inside = IsPointIndex(jPtIdx, nPoints);
    Check(inside, "(jPtIdx >= 0 && jPtIdx < nPoints)", "First derivative index is wrong", __LINE__);
    if (!inside)
      return E_FAIL;
    SetEntry(workingFirst, jPtIdx, firstDerivatives.GetVector(i));
    ++ajKindOfImpositions[static_cast<std::size_t>(jPtIdx)];
  }
  for (int i = 0; i < nSecondDerivs; ++i)
  {
    const int jPtIdx = secondDerivativeIndices[i + 1];
    const bool inside = IsPointIndex(jPtIdx, nPoints);
    Check(inside, "(jPtIdx >= 0 && jPtIdx < nPoints)", "Second derivative index is wrong", __LINE__);
    if (!inside)
      return E_FAIL;
    VGTMathVector second = secondDerivatives.GetVector(i);
    if (curvature)
      ComputeSecondDerivativeFromCurvature(VectorAt(workingFirst, jPtIdx), secondDerivatives.GetVector(i), second,
                                           VGTGetDefaultTolerance());
    SetEntry(workingSecond, jPtIdx, second);
    const bool once = ajKindOfImpositions[static_cast<std::size_t>(jPtIdx)] == 1;
    Check(once, "ajKindOfImpositions[jPtIdx] == 1", "First derivative is not specified", __LINE__);
    if (!once)
      return E_FAIL;
    ajKindOfImpositions[static_cast<std::size_t>(jPtIdx)] = 3;
  }

  bool periodicRefused = false;
  VGTCurve* made = nullptr;
  RZQMoOperatorProtocol::Run(
    [&] {
      return VGTCreateCrvQuinticInterpolation(config, workingPoints, parameters,
                                              nFirstDerivs > 0 ? &workingFirst : nullptr,
                                              nSecondDerivs > 0 ? &workingSecond : nullptr,
                                              nFirstDerivs > 0 ? ajKindOfImpositions.data() : nullptr, 0);
    },
    [&](VGTCrvQuinticInterpolation& interpolation) {
      if (closed)
      {
        const int bIsSetPeriodicOk = interpolation.SetPeriodic();
        Check(bIsSetPeriodicOk == 1, "(TRUE == bIsSetPeriodicOk)", "Something wrong", __LINE__);
        if (bIsSetPeriodicOk == 0)
        {
          periodicRefused = true;
          return;
        }
      }
      if (!parameters)
        interpolation.SetDerivativeScaling(0);
      else
      {
        if (nFirstDerivs > 0 && !firstDerivativeFlag)
        {
          int mode = 0;
          interpolation.GetFirstDerivativeScaling(mode);
          interpolation.SetDerivativeScaling(mode);
        }
        if (nSecondDerivs > 0 && !secondDerivativeFlag)
        {
          int mode = 0;
          interpolation.GetSecondDerivativeScaling(mode);
          interpolation.SetDerivativeScaling(mode);
        }
      }
      interpolation.Run();
      made = interpolation.GetResult(factory, 1);
    });
  // An operator that is not made, or a caught modeler error, gives no curve:
  // that is a failure, never a success without a curve.
  if (periodicRefused || !made)
    return E_FAIL;
  curve = made;
  return S_OK;
}

VGTCurve* RZQMoCurve::ExtractNurbsCurve(VGTSoftwareConfiguration* config, VGTCurve* curve, double w1, double w2)
{
  VGTGeoFactory* factory = NurbsFactoryOf(config, curve, kNurbsExpression, __LINE__);
  if (!factory)
    return nullptr;
  double low = 0.0, high = 0.0;
  CurrentLimits(curve, low, high);
  const double tol = RZQUtTolerance().LengthTol();
  if (curve->IsClosed())
  {
    if (!(low <= w1 && w1 <= high && low <= w2 && w2 <= high))
      return nullptr;
  }
  else
  {
    if (!(w1 < w2 - tol && w1 >= low - tol))
      return nullptr;
    w1 = std::max(w1, low);
    if (!(w2 <= high + tol))
      return nullptr;
    w2 = std::min(w2, high);
    if (!(w1 < w2 - tol))
      return nullptr;
  }
  if (std::fabs(w1 - low) <= tol && std::fabs(w2 - high) <= tol)
    return curve;
  VGTCurve* pzResultCurve =
    RunNurbsTools(factory, config, curve, [&](VGTYDNNurbsCurveTools& tools) { tools.SetLimits(w1, w2); });
  Check(pzResultCurve != curve, "pzResultCurve != ipzCurve", "Need to check YDN", __LINE__);
  return pzResultCurve;
}

long RZQMoCurve::SplitNurbsCurve(VGTSoftwareConfiguration* config, VGTCurve* curve, double w1, const double* w2,
                                 VGTCurve*& piece1, VGTCurve*& piece2)
{
  piece1 = piece2 = nullptr;
  VGTGeoFactory* factory = NurbsFactoryOf(config, curve, kNurbsExpression, __LINE__);
  if (!factory)
    return E_FAIL;
  const double tol = RZQUtTolerance().LengthTol();
  double low = 0.0, high = 0.0;
  CurrentLimits(curve, low, high);
  VGTCurve* first = nullptr;
  VGTCurve* second = nullptr;
  if (!curve->IsClosed())
  {
    if (!(low + tol < w1 && w1 < high - tol))
      return E_FAIL;
    first = ExtractNurbsCurve(config, curve, low, w1);
    second = ExtractNurbsCurve(config, curve, w1, high);
  }
  else
  {
    Check(w2 != nullptr, "ipdSplitParam2 != NULL", "Need the second parameter to split a closed curve", __LINE__);
    if (!w2 || !(low <= w1 && w1 <= high && low <= *w2 && *w2 <= high))
      return E_FAIL;
    first = ExtractNurbsCurve(config, curve, w1, *w2);
    second = ExtractNurbsCurve(config, curve, *w2, w1);
  }
  return HandOverPieces(factory, curve, first, second, piece1, piece2);
}

long RZQMoCurve::SplitNurbsCurve(VGTSoftwareConfiguration* config, VGTCurve* curve, const VGTMathPoint& p1,
                                 const VGTMathPoint* p2, VGTCurve*& piece1, VGTCurve*& piece2)
{
  piece1 = piece2 = nullptr;
  VGTGeoFactory* factory = NurbsFactoryOf(config, curve, "( 1== ipzCurve->IsATypeOf(VGTNurbsCurveType))", __LINE__);
  if (!factory)
    return E_FAIL;
  VGTMathPoint foot;
  double w1 = 0.0, w2 = 0.0;
  if (!GetProjection(config, curve, p1, foot, &w1, nullptr, true, nullptr))
    return E_FAIL;
  const bool closed = curve->IsClosed();
  if (closed)
  {
    Check(p2 != nullptr, "ipzSplitPoint2 != NULL", "Need the second parameter to split a closed curve", __LINE__);
    if (!p2 || !GetProjection(config, curve, *p2, foot, &w2, nullptr, true, nullptr))
      return E_FAIL;
  }
  VGTCurve* first = nullptr;
  VGTCurve* second = nullptr;
  if (SplitNurbsCurve(config, curve, w1, closed ? &w2 : nullptr, first, second) != S_OK)
    return HandOverPieces(factory, curve, nullptr, nullptr, piece1, piece2);
  return HandOverPieces(factory, curve, first, second, piece1, piece2);
}

VGTCurve* RZQMoCurve::ReverseNurbsCurve(VGTSoftwareConfiguration* config, VGTCurve* curve)
{
  VGTGeoFactory* factory = NurbsFactoryOf(config, curve, kNurbsExpression, __LINE__);
  if (!factory)
    return nullptr;
  VGTCurve* pzResultCurve =
    RunNurbsTools(factory, config, curve, [](VGTYDNNurbsCurveTools& tools) { tools.SetReverse(); });
  Check(pzResultCurve != curve, "pzResultCurve != ipzCurve", "Need to check YDN", __LINE__);
  return pzResultCurve;
}

VGTCurve* RZQMoCurve::JoinCurves(VGTGeoFactory* factory, VGTSoftwareConfiguration* config, VGTListPtrVGTCurve& curves,
                                 VGTRawCollint& flags)
{
  if (!factory)
    return nullptr;
  // What this call makes for its own use, removed again before it returns.
  std::vector<VGTCurve*> temporaries;
  VGTListPtrVGTCurve working;
  for (int i = 1; i <= curves.Size(); ++i)
  {
    VGTCurve* piece = curves[i];
    // A curve without a flag keeps its direction.
    if (piece && i <= flags.Size() && flags[i] == -1)
    {
      piece = RunNurbsTools(factory, config, piece, [](VGTYDNNurbsCurveTools& tools) { tools.SetReverse(); });
      if (piece)
        temporaries.push_back(piece);
    }
    if (!piece)
    {
      RemoveCurves(factory, temporaries);
      return nullptr;
    }
    working.Append(piece);
  }

  VGTCurve* result = nullptr;
  const bool joined = YDNTkCompatCtx::Run([&] {
    VGTMathSetOfPoints* controlPoints = nullptr;
    double* weights = nullptr;
    VGTKnotVector* knots = nullptr;
    const bool concatenated = VGTYDNConcatenateNurbsCurves(working, controlPoints, weights, knots);
    const std::unique_ptr<VGTMathSetOfPoints> heldPoints(controlPoints);
    const std::unique_ptr<double[]> heldWeights(weights);
    const std::unique_ptr<VGTKnotVector> heldKnots(knots);
    if (!concatenated || !knots)
      return;
    int isRational = 0;
    VGTCurve* made = factory->CreateNurbsCurve(*knots, isRational, *controlPoints, weights, 1);
    if (!made)
      return;
    // From here the curve made is in `temporaries` until it is the result.
    temporaries.push_back(made);
    result = RemoveJoinKnots(factory, config, *knots, made, temporaries);
  });
  if (!joined)
    result = nullptr;
  for (VGTCurve* temporary : temporaries)
    if (temporary != result)
      factory->Remove(temporary, 0);
  return result;
}

VGTCurve* RZQMoCurve::MakeSplineC2(VGTCurve* curve)
{
  if (!curve)
    return nullptr;
  VGTGeoFactory* factory = curve->IsATypeOf(VGTNurbsCurveType) ? RZQMoOperatorProtocol::FactoryOf(curve) : nullptr;
  if (!factory)
    return curve;
  VGTNurbsCurve* refitted = RefitC2(factory, curve, factory->GetResolution(0), 1, 10);
  return refitted ? refitted : curve;
}

VGTNurbsCurve* RZQMoCurve::MakeSplineC2WithOptions(VGTCurve* curve, bool curveParameters, int count, double tolerance)
{
  VGTGeoFactory* factory = curve ? RZQMoOperatorProtocol::FactoryOf(curve) : nullptr;
  if (!factory)
    return nullptr;
  if (tolerance <= 0.0)
    tolerance = factory->GetResolution(0);
  return RefitC2(factory, curve, tolerance, curveParameters ? 1 : 0, count);
}
