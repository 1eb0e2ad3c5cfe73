/*
 * Measures one body's volume, mass, area, length, centre and inertia, and lets the result be
 * moved, merged with others and compared. Measure fills the object and sets m_valid, which the
 * later operations test before they trust the numbers. A part is placed with Transform and then
 * summed with Combine, which needs equal body types. Neither of these updates the principal
 * moments and axes, so CalculatePrincipalAxesAndMoments has to run after the last change and
 * before GetPrincipalAxesAndMoments.
 */
#include "RZQMoMassProperties.h"

#include <cmath>
#include <utility>

#include "IUnknown.h"
#include "RZQMoBody.h"
#include "RZQUtTolerance.h"
#include "VGTHQWDynMassProperties3D.h"
#include "VGTParmDictionary.h"
#include "YDNTkCompatCtx.h"

namespace
{
// Below this a density, a mass or a sum of weights counts as none.
constexpr double sAlmostZero = 1e-9;

// The three diagonal terms come first, then xy, xz and yz; callers that mix up this order get a
// wrong matrix without any error.
VGTMath3x3Matrix SymmetricMatrix(double ixx, double iyy, double izz, double ixy, double ixz, double iyz)
{
  return VGTMath3x3Matrix(ixx, ixy, ixz, ixy, iyy, iyz, ixz, iyz, izz);
}

// The six coefficients the class reads of an inertia matrix.
struct Inertia
{
  double xx = 0.0, yy = 0.0, zz = 0.0, xy = 0.0, xz = 0.0, yz = 0.0;

  // Reads the diagonal and the upper triangle only, so the matrix must be symmetric for nothing to
  // be lost.
  static Inertia Of(const VGTMath3x3Matrix& m)
  {
    return {m.GetCoef(1, 1), m.GetCoef(2, 2), m.GetCoef(3, 3), m.GetCoef(1, 2), m.GetCoef(1, 3), m.GetCoef(2, 3)};
  }

  // Adds the coefficients of a part of weight w whose centre lies at d
  // from the new centre (parallel-axis rule).
  void AddMoved(const Inertia& own, double w, const VGTMathVector& d)
  {
    // The offset enters only in squares and pairwise products, so its sign does not matter. With w
    // = 2 and d = (3, 4, 0), xx grows by 32, yy by 18 and zz by 50, while xy drops by 24.
    const double dx = d.GetX(), dy = d.GetY(), dz = d.GetZ();
    xx += own.xx + w * (dy * dy + dz * dz);
    yy += own.yy + w * (dx * dx + dz * dz);
    zz += own.zz + w * (dx * dx + dy * dy);
    // The products are kept as matrix coefficients, which carry a minus sign; hence the
    // subtraction here against the additions on the diagonal.
    xy += own.xy - w * dx * dy;
    xz += own.xz - w * dx * dz;
    yz += own.yz - w * dy * dz;
  }
};
}  // namespace

RZQMoMassProperties::RZQMoMassProperties() = default;

// A new field has to be added both here and in the assignment below, or copies will silently lose
// it.
RZQMoMassProperties::RZQMoMassProperties(const RZQMoMassProperties& other)
  : VGTBaseUnknown(other), m_volume(other.m_volume), m_mass(other.m_mass), m_pseudoMass(other.m_pseudoMass),
    m_area(other.m_area), m_length(other.m_length), m_centre(other.m_centre), m_inertia(other.m_inertia),
    m_moment1(other.m_moment1), m_moment2(other.m_moment2), m_moment3(other.m_moment3), m_axis1(other.m_axis1),
    m_axis2(other.m_axis2), m_axis3(other.m_axis3), m_bodyType(other.m_bodyType), m_valid(other.m_valid)
{
}

RZQMoMassProperties& RZQMoMassProperties::operator=(const RZQMoMassProperties& other)
{
  VGTBaseUnknown::operator=(other);
  m_volume = other.m_volume;
  m_mass = other.m_mass;
  m_pseudoMass = other.m_pseudoMass;
  m_area = other.m_area;
  m_length = other.m_length;
  m_centre = other.m_centre;
  m_inertia = other.m_inertia;
  m_moment1 = other.m_moment1;
  m_moment2 = other.m_moment2;
  m_moment3 = other.m_moment3;
  m_axis1 = other.m_axis1;
  m_axis2 = other.m_axis2;
  m_axis3 = other.m_axis3;
  m_bodyType = other.m_bodyType;
  m_valid = other.m_valid;
  return *this;
}

// A constructor returns no status, so callers have to test GetStatus before using the values.
RZQMoMassProperties::RZQMoMassProperties(const VGTBody_var& body, double density)
{
  Measure(body, density);
}

RZQMoMassProperties::~RZQMoMassProperties()
{
  Init();
}

// The inertia and the axes keep their old values; with m_valid false, the two getters below no
// longer hand them out.
void RZQMoMassProperties::Init()
{
  m_valid = false;
  m_bodyType = RZQMoBodyTypeNone;
  m_volume = m_mass = m_pseudoMass = m_area = m_length = 0.0;
  m_centre = VGTMathPoint();
  m_moment1 = m_moment2 = m_moment3 = 0.0;
}

void RZQMoMassProperties::Measure(const VGTBody_var& handle, double density)
{
  VGTBody* body = handle;
  if (!body)
    return;
  // Volumes, faces, edges, vertices: a body without faces and edges has
  // nothing to measure.
  int volumes = 0, faces = 0, edges = 0, vertices = 1;
  VGTYDNGetCellStatistics(body, volumes, faces, edges, vertices);
  if (faces + edges < 1)
    return;
  VGTHQWDynMassProperties3D* op = nullptr;
  if (!YDNTkCompatCtx::Run([&] { op = VGTHQWDynCreateMassProperties3D(body); }) || !op)
  {
    // The operator may have been created before the run failed, so it still has to be released.
    if (op)
      op->Release();
    return;
  }
  // m_valid is set last, so a read that breaks off halfway leaves the object invalid even though
  // some values are already stored.
  const bool read = YDNTkCompatCtx::Run([&] {
    m_volume = op->GetVolume();
    m_area = op->GetWetArea();
    m_length = op->GetLength();
    m_centre = op->GetCenterOfGravity();
    m_inertia = op->GetInertiaMatrix();
    m_mass = density * m_volume;
    m_valid = true;
  });
  // Released before the result is tested, so that both outcomes give the operator up.
  op->Release();
  if (!read)
    return;
  // The operator's inertia holds for unit density. A density of almost zero leaves it unscaled,
  // since scaling would wipe out the inertia of a shell or wire measured without a density.
  if (density > sAlmostZero)
  {
    const Inertia own = Inertia::Of(m_inertia);
    m_inertia = SymmetricMatrix(own.xx * density, own.yy * density, own.zz * density, own.xy * density,
                                own.xz * density, own.yz * density);
  }
  // The pseudo mass is the weight used when parts are merged: mass for a solid, length for a wire,
  // area for a shell. A volume of 3 with density 2 gives 6; with density 0 the mass is 0 and the
  // body goes on to the wire and shell tests.
  m_pseudoMass = m_mass;
  if (m_mass > sAlmostZero)
    m_bodyType = RZQMoBodyTypeSolid;
  else if (RZQMoBody::IsWire(body, nullptr, true))
  {
    m_bodyType = RZQMoBodyTypeWire;
    m_pseudoMass = m_length;
  }
  else if (RZQMoBody::IsShell(body, 0))
  {
    m_bodyType = RZQMoBodyTypeShell;
    m_pseudoMass = m_area;
  }
}

void RZQMoMassProperties::GetMomentsOfInertia(double& ixx, double& iyy, double& izz, double& ixy, double& ixz,
                                              double& iyz) const
{
  ixx = iyy = izz = ixy = ixz = iyz = 0.0;
  if (!m_valid)
    return;
  const Inertia own = Inertia::Of(m_inertia);
  ixx = own.xx;
  iyy = own.yy;
  izz = own.zz;
  ixy = own.xy;
  ixz = own.xz;
  iyz = own.yz;
}

// Ignored on an invalid object, so m_valid must be set before the call.
void RZQMoMassProperties::SetMomentsOfInertia(double ixx, double iyy, double izz, double ixy, double ixz,
                                              double iyz)
{
  if (m_valid)
    m_inertia = SymmetricMatrix(ixx, iyy, izz, ixy, ixz, iyz);
}

long RZQMoMassProperties::GetPrincipalAxesAndMoments(double& moment1, double& moment2, double& moment3,
                                                     VGTMathVector& axis1, VGTMathVector& axis2,
                                                     VGTMathVector& axis3) const
{
  if (!m_valid)
    return E_FAIL;
  moment1 = m_moment1;
  moment2 = m_moment2;
  moment3 = m_moment3;
  axis1 = m_axis1;
  axis2 = m_axis2;
  axis3 = m_axis3;
  return 0;
}

// Eigenvalues are the principal moments and eigenvectors the axes. Values 5, 2, 9 give the order
// 1, 0, 2 and so the moments 2, 5, 9, each axis following its value.
long RZQMoMassProperties::CalculatePrincipalAxesAndMoments()
{
  if (!m_valid)
    return E_FAIL;
  double values[3] = {0.0, 0.0, 0.0};
  VGTMathVector vectors[3];
  int count = 0;
  bool symmetric = false;
  m_inertia.EigenVectors(values, vectors, count, symmetric);
  // Ascending, exchanging only on a strictly greater first value, so that
  // equal values keep the decomposition's order.
  int order[3] = {0, 1, 2};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2 - i; ++j)
      if (values[order[j]] > values[order[j + 1]])
        std::swap(order[j], order[j + 1]);
  m_moment1 = values[order[0]];
  m_moment2 = values[order[1]];
  m_moment3 = values[order[2]];
  m_axis1 = vectors[order[0]];
  m_axis1.Normalize();
  m_axis3 = vectors[order[2]];
  m_axis3.Normalize();
  // The second axis is built from the other two instead of being read, which makes the three a
  // right-handed set whatever signs the decomposition chose.
  m_axis2 = m_axis3 ^ m_axis1;
  m_axis2.Normalize();
  return 0;
}

// An invalid object acts as an empty sum: it has weight 0 and takes over the other's type and
// centre. Otherwise the types must match, because masses, areas and lengths cannot be weighed
// against each other.
long RZQMoMassProperties::Combine(const RZQMoMassProperties& other)
{
  if (!other.m_valid || (m_valid && m_bodyType != other.m_bodyType))
    return E_FAIL;
  const Inertia mine = m_valid ? Inertia::Of(m_inertia) : Inertia();
  const Inertia theirs = Inertia::Of(other.m_inertia);
  const bool solid = other.m_bodyType == RZQMoBodyTypeSolid;
  const double w1 = m_valid ? (solid ? m_mass : m_pseudoMass) : 0.0;
  const double w2 = solid ? other.m_mass : other.m_pseudoMass;
  // A failed combination leaves the object as it was: adding the sums
  // first and keeping them would leave totals that no centre matches.
  if (w1 + w2 < sAlmostZero)
    return E_FAIL;
  m_volume += other.m_volume;
  m_mass += other.m_mass;
  m_pseudoMass += other.m_pseudoMass;
  m_area += other.m_area;
  m_length += other.m_length;
  m_bodyType = other.m_bodyType;
  // Both inertias are moved from their old centres to the new one, so the old centre is kept
  // before it is overwritten. Weights 2 at x = 0 and 6 at x = 4 put the centre at x = 3, and yy
  // gains 2 * 9 + 6 * 1 = 24.
  const VGTMathPoint former = m_centre;
  if (!m_valid)
    m_centre = other.m_centre;
  else
    m_centre = VGTMathO + ((former - VGTMathO) * w1 + (other.m_centre - VGTMathO) * w2) / (w1 + w2);
  // SetMomentsOfInertia does nothing while m_valid is false, so the flag is raised first and its
  // former state kept for the test below.
  const bool wasValid = m_valid;
  m_valid = true;
  Inertia total;
  if (wasValid)
    total.AddMoved(mine, w1, m_centre - former);
  total.AddMoved(theirs, w2, m_centre - other.m_centre);
  SetMomentsOfInertia(total.xx, total.yy, total.zz, total.xy, total.xz, total.yz);
  return 0;
}

// Area may differ by twice the tolerance and volume by three times. Mass, length and the products
// of inertia take no part.
long RZQMoMassProperties::Compare(const RZQMoMassProperties& other, double tolerance) const
{
  if (!m_valid || !other.m_valid || m_bodyType != other.m_bodyType)
    return E_FAIL;
  // Written as a negation so that a NaN also falls back to the default length tolerance.
  if (!(tolerance > 0.0))
    tolerance = RZQUtTolerance().LengthTol();
  if (m_centre.DistanceTo(other.m_centre) > tolerance || std::fabs(m_area - other.m_area) > 2.0 * tolerance ||
      std::fabs(m_volume - other.m_volume) > 3.0 * tolerance)
    return E_FAIL;
  // The moment tolerance grows with the mean volume: two volumes of 10 and a tolerance of 0.001
  // allow 0.01.
  const double momentTolerance =
      m_volume > 3.0 * tolerance ? (m_volume + other.m_volume) * tolerance * 0.5 : tolerance;
  const Inertia mine = Inertia::Of(m_inertia);
  const Inertia theirs = Inertia::Of(other.m_inertia);
  if (std::fabs(mine.xx - theirs.xx) > momentTolerance || std::fabs(mine.yy - theirs.yy) > momentTolerance ||
      std::fabs(mine.zz - theirs.zz) > momentTolerance)
    return E_FAIL;
  return 0;
}

// Volume, mass, area and length stay as they are, so the transformation must keep lengths. A
// quarter turn about z turns xx = 1, yy = 2 into xx = 2, yy = 1.
void RZQMoMassProperties::Transform(const VGTMathTransformation& t)
{
  if (!m_valid)
    return;
  // The centre is a point and takes the translation too, while the matrix columns below are
  // vectors and are only turned.
  m_centre = t * m_centre;
  const Inertia own = Inertia::Of(m_inertia);
  const VGTMath3x3Matrix s = SymmetricMatrix(own.xx, own.yy, own.zz, own.xy, own.xz, own.yz);
  // M = R S: each column of S turned as a vector.
  const VGTMath3x3Matrix m(t * s.GetColumn(1), t * s.GetColumn(2), t * s.GetColumn(3));
  // N = R S Rt: each row of M turned again is a row of N. They are set
  // here as columns, which gives N transposed: the same matrix up to
  // rounding, and the mean of each pair below evens the rounding out.
  const VGTMath3x3Matrix n(t * m.GetRow(1), t * m.GetRow(2), t * m.GetRow(3));
  SetMomentsOfInertia(n.GetCoef(1, 1), n.GetCoef(2, 2), n.GetCoef(3, 3), (n.GetCoef(1, 2) + n.GetCoef(2, 1)) / 2.0,
                      (n.GetCoef(1, 3) + n.GetCoef(3, 1)) / 2.0, (n.GetCoef(2, 3) + n.GetCoef(3, 2)) / 2.0);
}

long RZQMoMassProperties::CalculateMomAtOutputCoSys()
{
  return E_FAIL;
}

VGTICkeUnit_var RZQMoMassProperties::GetUnitFromName(const VGTUnicodeString& name)
{
  return VGTParmDictionary::FindUnit(name);
}
