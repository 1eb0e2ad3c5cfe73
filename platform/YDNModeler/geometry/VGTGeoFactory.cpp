/*
 * Makes the modeler's points, curves and planes, and keeps the books on their lifetime. A creation
 * function checks its input, builds an OCCT object, and has it wrapped and registered through
 * AdoptObject, which gives it a tag and the factory's reference. The live map drives walks and the
 * interned map finds existing wrappers, while the made list holds the references until Close.
 * AddSupport counts the users of an object; Remove refuses one still in use and works down through
 * supports that have become unused.
 */
#include "VGTGeoFactory.h"

#include <cmath>

#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include "VGTCircle.h"
#include "VGTGeoFactoryImpl.hxx"
#include "VGTKnotVector.h"
#include "VGTLine.h"
#include "VGTMathConstants.h"
#include "VGTMathSetOfPoints.h"
#include "VGTMetaClass.h"
#include "VGTNumberCheck.hxx"
#include "VGTNurbsCurve.h"
#include "VGTOCCTConvert.hxx"
#include "VGTPlane.h"
#include "VGTPoint.h"

const IID IID_VGTGeoFactory = {0x1cd0cffc, 0x9df4, 0x41d0, {0xbf, 0xe8, 0x2f, 0xd0, 0x43, 0xe7, 0x97, 0xfe}};

VGTImplementClass(VGTGeoFactory, VGTIYDNContainer, "VGTYDNObject", "YDNModeler", IID_VGTGeoFactory)

namespace
{
// The curve made, with its current and maximal limits set.
template <class Curve>
Curve* WithLimits(VGTCurve* made, double low, double high, double maxLow, double maxHigh)
{
  // The cast is unchecked, so the caller must name the class that InternCurve gives for the OCCT
  // curve it passed.
  Curve* curve = static_cast<Curve*>(made);
  if (curve)
  {
    curve->SetMaxLimits(VGTCrvLimits(VGTCrvParam(maxLow), VGTCrvParam(maxHigh)));
    curve->SetLimits(VGTCrvLimits(VGTCrvParam(low), VGTCrvParam(high)));
  }
  return curve;
}

bool IsNumber(double value)
{
  return std::isfinite(value);
}
}  // namespace

VGTGeoFactory* VGTCreateYDNContainer(double tolerance)
{
  if (!VGTGeoFactoryInternals::IsResolution(tolerance))
    return nullptr;
  auto* impl = new VGTGeoFactoryImpl(tolerance);
  auto* factory = new VGTGeoFactory(impl);
  // The class's allocator can answer null instead of throwing; the implementation then has no
  // owner and is freed here.
  if (!factory)
    delete impl;
  return factory;
}

void VGTCloseYDNContainer(VGTGeoFactory* factory)
{
  if (!factory || factory->m_impl->closed)
    return;
  factory->Close();
  factory->Release();
}

VGTGeoFactory::~VGTGeoFactory()
{
  // Covers a factory whose last reference goes without VGTCloseYDNContainer; after a normal close
  // the call returns at once. It must come before the delete, since Close works on m_impl.
  Close();
  delete m_impl;
}

void VGTGeoFactory::Close()
{
  if (m_impl->closed)
    return;
  // Set before any object is touched, so that a creation or removal called during the teardown
  // finds the factory closed and leaves the tables alone.
  m_impl->closed = true;
  // All objects are killed and cut off from the factory before the first reference is released,
  // because a handle may keep some of them alive longer than the factory.
  for (VGTGeometry* object : m_impl->made)
  {
    VGTGeometryAccess::Kill(object);
    VGTGeometryAccess::Orphan(object);
  }
  m_impl->live.clear();
  m_impl->interned.clear();
  m_impl->shapes.clear();
  // The list is emptied before the releases, so the factory no longer lists an object that a
  // release may free.
  std::vector<VGTGeometry*> made;
  made.swap(m_impl->made);
  for (VGTGeometry* object : made)
    object->Release();
}

double VGTGeoFactory::GetResolution(int) const
{
  return m_impl->tolerance.GetResolution();
}

double VGTGeoFactory::GetInfinite() const
{
  return m_impl->infinity;
}

double VGTGeoFactory::GetModelSize() const
{
  return m_impl->modelSize;
}

const VGTTolerance* VGTGeoFactory::GetToleranceObject() const
{
  return &m_impl->tolerance;
}

VGTIYDNContainer* VGTGeoFactory::GetContainer(int, int) const
{
  return nullptr;
}

bool VGTGeoFactory::IsNull() const
{
  return m_impl->closed;
}

VGTIYDNObject* VGTGeoFactory::Next(const VGTIYDNObject* previous, unsigned int type) const
{
  if (m_impl->closed)
    return nullptr;
  auto it = m_impl->live.begin();
  if (previous)
  {
    const auto* geometry = dynamic_cast<const VGTGeometry*>(previous);
    if (!geometry || VGTGeometryAccess::Factory(geometry) != this)
      return nullptr;
    // Tags grow with creation and the search needs only the number, so a removed object still
    // works as a position: after removed tag 5, with 3 and 8 live, the walk goes on at 8.
    it = m_impl->live.upper_bound(geometry->GetTag());
  }
  for (; it != m_impl->live.end(); ++it)
    if (it->second->IsATypeOf(type))
      return it->second;
  return nullptr;
}

VGTPoint* VGTGeoFactory::CreatePoint(const VGTMathPoint& point)
{
  if (m_impl->closed || !VGTGeoFactoryInternals::IsPosition(this, point))
    return nullptr;
  return VGTGeoFactoryInternals::OwnPoint(this, point);
}

VGTPoint* VGTGeoFactoryInternals::OwnPoint(VGTGeoFactory* factory, const VGTMathPoint& point)
{
  // Coordinates are not checked here, only that the factory is open; CreatePoint checks them
  // before it calls.
  if (!IsOpen(factory))
    return nullptr;
  auto* impl = new VGTPointImpl;
  impl->point = VGTToOCCT(point);
  auto* made = new VGTPoint(impl);
  if (!made)
    delete impl;
  return Adopt(factory, made);
}

VGTPoint* VGTGeoFactory::CreatePoint(double x, double y, double z)
{
  return CreatePoint(VGTMathPoint(x, y, z));
}

VGTLine* VGTGeoFactory::CreateLine(const VGTMathPoint& start, const VGTMathPoint& end)
{
  const VGTMathVector along = end - start;
  // From (0,0,0) to (3,4,0) the length is 5, so the current limits become [0, 5]. The length test
  // below also keeps a zero vector from gp_Dir, which raises an exception on one.
  const double length = along.Norm();
  if (m_impl->closed || !VGTGeoFactoryInternals::IsPosition(this, start) ||
      !VGTGeoFactoryInternals::IsPosition(this, end) || !IsNumber(length) || length <= GetResolution())
    return nullptr;
  Handle(Geom_Line) line = new Geom_Line(VGTToOCCT(start), gp_Dir(VGTToOCCT(along)));
  // Keys compare OCCT objects by address and the line is new, so equal input on a second call
  // still gives a separate wrapper.
  return WithLimits<VGTLine>(VGTGeoFactoryInternals::InternCurve(this, line), 0.0, length, -m_impl->infinity,
                             m_impl->infinity);
}

VGTCircle* VGTGeoFactory::CreateCircle(double radius, const VGTMathPlane& plane, double start, double end)
{
  const double sweep = end - start;
  // The tiny relative slack admits a full turn whose end - start came out slightly above 2 pi
  // through rounding.
  if (m_impl->closed || !VGTGeoFactoryInternals::IsLength(this, radius) || !VGTGeoFactoryInternals::IsAngle(start) ||
      !VGTGeoFactoryInternals::IsAngle(end) || !VGTGeoFactoryInternals::IsFrame(this, plane) || !IsNumber(sweep) ||
      radius <= GetResolution() || sweep <= 0.0 || sweep > VGT2PI * (1.0 + 1.0e-12))
    return nullptr;
  Handle(Geom_Circle) circle = new Geom_Circle(VGTToOCCTFrame(plane), radius);
  // Angles 1 and 3 give current limits [1, 3] and maximal limits [1, 1 + 2 pi], so the period
  // begins at the start angle and not at zero.
  return WithLimits<VGTCircle>(VGTGeoFactoryInternals::InternCurve(this, circle), start, end, start,
                               start + VGT2PI);
}

VGTPlane* VGTGeoFactory::CreatePlane(const VGTMathPlane& plane)
{
  if (m_impl->closed || !VGTGeoFactoryInternals::IsFrame(this, plane))
    return nullptr;
  Handle(Geom_Plane) surface = new Geom_Plane(gp_Ax3(VGTToOCCTFrame(plane)));
  return static_cast<VGTPlane*>(VGTGeoFactoryInternals::InternSurface(this, surface));
}

VGTNurbsCurve* VGTGeoFactory::CreateNurbsCurve(const VGTKnotVector& knots, int& isRational,
                                               const VGTMathSetOfPoints& controlPoints, const double* weights, int)
{
  const int count = controlPoints.GetNumberOfPoints();
  const int knotCount = knots.GetNumberOfKnots();
  if (m_impl->closed || count < 2 || knotCount < 2 || knots.GetNumberOfControlPoints() != count)
    return nullptr;
  bool rational = isRational != 0;
  // Weights are compared exactly with the first: 1, 1, 0.7 make the curve rational even when
  // isRational came in as 0. Equal weights do not, and unless a rational curve was asked for they
  // are then neither checked nor used.
  for (int i = 1; weights && !rational && i < count; ++i)
    rational = weights[i] != weights[0];
  if (rational && !weights)
    return nullptr;
  for (int i = 0; i < count; ++i)
    if (!VGTGeoFactoryInternals::IsPosition(this, controlPoints.GetPoint(i)) ||
        (rational && !VGTGeoFactoryInternals::IsLength(this, weights[i])))
      return nullptr;
  for (int i = 1; i <= knotCount; ++i)
    if (!VGTGeoFactoryInternals::IsCoordinate(this, knots.GetKnot(i)))
      return nullptr;

  // OCCT arrays count from 1, as the knot vector does, while control points and weights count from
  // 0; hence the i + 1 for poles. Each distinct knot is given once with its multiplicity: degree 3
  // with two knots of multiplicity 4 needs 4 + 4 - 3 - 1 = 4 poles.
  TColgp_Array1OfPnt poles(1, count);
  TColStd_Array1OfReal values(1, knotCount);
  TColStd_Array1OfInteger multiplicities(1, knotCount);
  for (int i = 0; i < count; ++i)
    poles.SetValue(i + 1, VGTToOCCT(controlPoints.GetPoint(i)));
  for (int i = 1; i <= knotCount; ++i)
  {
    values.SetValue(i, knots.GetKnot(i));
    multiplicities.SetValue(i, knots.GetKnotMultiplicity(i));
  }
  Handle(Geom_BSplineCurve) curve;
  try
  {
    if (rational)
    {
      TColStd_Array1OfReal poleWeights(1, count);
      for (int i = 0; i < count; ++i)
        poleWeights.SetValue(i + 1, weights[i]);
      curve = new Geom_BSplineCurve(poles, poleWeights, values, multiplicities, knots.GetDegree(), knots.IsPeriodic());
    }
    else
      curve = new Geom_BSplineCurve(poles, values, multiplicities, knots.GetDegree(), knots.IsPeriodic());
  }
  catch (const Standard_Failure&)
  {
    // OCCT refuses the knots, multiplicities, degree or weights.
    return nullptr;
  }
  // Read back from the finished curve, since OCCT may have dropped equal weights. Input refused
  // above leaves the caller's value untouched.
  isRational = curve->IsRational() ? 1 : 0;
  return static_cast<VGTNurbsCurve*>(VGTGeoFactoryInternals::InternCurve(this, curve));
}

bool VGTGeoFactory::Remove(VGTIYDNObject* object, int flag)
{
  auto* geometry = dynamic_cast<VGTGeometry*>(object);
  if (m_impl->closed || !geometry || (flag != 0 && flag != 1) || VGTGeometryAccess::Factory(geometry) != this)
    return false;
  VGTGeometryImpl* impl = VGTGeometryAccess::Impl(geometry);
  if (!impl || impl->users > 0)
    return false;

  // Copied because the list is needed again after Kill, when the object's implementation can no
  // longer be relied on.
  const std::vector<VGTGeometry*> supports = impl->supports;
  for (VGTGeometry* support : supports)
    if (VGTGeometryImpl* used = VGTGeometryAccess::Impl(support))
      --used->users;
  // The entry is erased only if it still points to this object, as AdoptObject overwrites the
  // entry when another object arrives with the same key.
  if (impl->key)
  {
    const auto found = m_impl->interned.find(VGTGeometryKey{impl->key, impl->location});
    if (found != m_impl->interned.end() && found->second == geometry)
      m_impl->interned.erase(found);
  }
  // Only the walk entry goes; the made list keeps its reference, so the object's memory stays
  // until the factory closes.
  m_impl->live.erase(geometry->GetTag());
  VGTGeometryAccess::Kill(geometry);

  // What the object was built on and no live object uses any more goes
  // with it, the same way: its domains and cells always, its geometry with
  // flag 1.
  for (VGTGeometry* support : supports)
    if (VGTGeometryImpl* used = VGTGeometryAccess::Impl(support);
        used && used->users == 0 && (flag == 1 || support->IsATypeOf(VGTTopologyType)))
      Remove(support, flag);
  return true;
}

// ---------------------------------------------------------------------------
// The services the platform's objects call on their factory.
// ---------------------------------------------------------------------------

bool VGTGeoFactoryInternals::IsOpen(const VGTGeoFactory* factory)
{
  return factory && !VGTGeoFactoryAccess::Impl(factory)->closed;
}

void VGTGeoFactoryInternals::AdoptObject(VGTGeoFactory* factory, VGTGeometry* object)
{
  VGTGeoFactoryImpl* impl = VGTGeoFactoryAccess::Impl(factory);
  // Tags start at 1 and are not reused after a removal, which keeps the live map in creation order
  // and lets Next resume from an old tag.
  const int tag = ++impl->lastTag;
  VGTGeometryAccess::Adopt(object, factory, tag);
  impl->live.emplace(tag, object);
  impl->made.push_back(object);
  const VGTGeometryImpl* data = VGTGeometryAccess::Impl(object);
  if (data && data->key)
    impl->interned[VGTGeometryKey{data->key, data->location}] = object;
}

VGTGeometry* VGTGeoFactoryInternals::FindInterned(const VGTGeoFactory* factory,
                                                  const Handle(Standard_Transient)& object,
                                                  const TopLoc_Location& location)
{
  if (!IsOpen(factory) || object.IsNull())
    return nullptr;
  const VGTGeoFactoryImpl* impl = VGTGeoFactoryAccess::Impl(factory);
  const auto found = impl->interned.find(VGTGeometryKey{object, location});
  return found == impl->interned.end() ? nullptr : found->second;
}

void VGTGeoFactoryInternals::AddSupport(const VGTGeometry* user, VGTGeometry* support)
{
  VGTGeometryImpl* data = VGTGeometryAccess::Impl(user);
  VGTGeometryImpl* used = support ? VGTGeometryAccess::Impl(support) : nullptr;
  if (!data || !used || support == user)
    return;
  // A support is listed and counted once per user, however often it is recorded, because Remove
  // takes off one use per entry. Self-support is refused above, as it would hold the count above
  // zero and block removal for good.
  for (VGTGeometry* known : data->supports)
    if (known == support)
      return;
  data->supports.push_back(support);
  ++used->users;
}

double VGTGeoFactoryInternals::ClampToInfinity(const VGTGeoFactory* factory, double parameter)
{
  // With resolution 0.001 the infinity is 1e10, so OCCT's 2e100 for an unbounded range becomes
  // 1e10 and -2e100 becomes -1e10. The factory must not be null.
  const double infinity = VGTGeoFactoryAccess::Impl(factory)->infinity;
  return parameter < -infinity ? -infinity : (parameter > infinity ? infinity : parameter);
}
