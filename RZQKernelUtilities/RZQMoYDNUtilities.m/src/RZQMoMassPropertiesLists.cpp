// The mass properties of lists of bodies, each with its own transformation
// and density.
#include <vector>

#include "IUnknown.h"
#include "RZQMoBody.h"
#include "RZQMoMassProperties.h"
#include "RZQUtMap.h"
#include "VGTRawCollint.h"
#include "VGTBody.h"
#include "VGTDomain.h"
#include "VGTGeoFactory.h"
#include "VGTGeometricType.h"

namespace
{
// The list operations' error values.
constexpr int sNoError = 0;
// The lists are empty or differ in size; nothing has been measured.
constexpr int sBadLists = 2;
// At least one body could not be measured; the others may still have given a result.
constexpr int sNotMeasured = 3;

bool Contains(const VGTRawCollint& indices, int index)
{
  return indices.Locate(index) != 0;
}

// Sorts the bodies: null bodies, and bodies that are not solids when a solid
// was seen, go to `skip`; bodies of several dimensions go to `split`, and
// their lumps (their shells when no solid was seen) become pieces of their
// own, recorded in `pieces` with the index of their source.
void SplitBodiesIntoDomains(VGTListPtrVGTBody& bodies, VGTRawCollint& skip, bool& splitNeeded, VGTRawCollint& split,
                            RZQUtMap<VGTBody*, int>& pieces)
{
  // The first pass only classifies, because what happens to a shell or a mixed body depends on
  // whether a solid occurs anywhere in the list.
  splitNeeded = false;
  bool solidSeen = false, otherSeen = false;
  for (int i = 1; i <= bodies.Size(); ++i)
  {
    VGTBody* body = bodies[i];
    if (!body)
    {
      skip.Append(i);
      continue;
    }
    bool oneDimension = false;
    const int dimension = body->GetDimension(&oneDimension);
    if (!oneDimension)
    {
      split.Append(i);
      splitNeeded = true;
    }
    (dimension == 3 ? solidSeen : otherSeen) = true;
  }
  // Bodies all of one kind need no sorting. Null bodies found so far stay in the skip list, which
  // is enough to make ListForm rebuild its lists.
  if (!(solidSeen && otherSeen) && !splitNeeded)
    return;
  for (int i = bodies.Size(); i >= 1; --i)
  {
    if (Contains(skip, i))
      continue;
    VGTBody* body = bodies[i];
    if (!Contains(split, i))
    {
      // Volume and area are not added together: one solid in the list drops the bodies without
      // volume. For a box, a face and a body made of a lump and a loose shell, skip holds 2, split
      // holds 3, and the lump becomes a piece with source 3.
      if (solidSeen && !RZQMoBody::IsSolid(body))
        skip.Append(i);
      continue;
    }
    for (int d = 1; d <= body->GetNbDomains(); ++d)
    {
      VGTDomain* domain = body->GetDomain(d);
      if (!domain)
        continue;
      // Domains that are neither lumps nor accepted shells, such as wires, give no piece and do
      // not count in the result.
      const unsigned int type = domain->GetTypeCode();
      if (type != VGTLumpType && !(type == VGTShellType && !solidSeen))
        continue;
      // Each piece is a new body that ListForm has to remove from its container once the measuring
      // is done.
      if (VGTBody* piece = RZQMoBody::MakeBody(domain))
        pieces[piece] = i;
    }
  }
}

// The outputs of the list operations, written together on success.
struct Outputs
{
  // The members refer to the caller's variables and are filled by position, so their order must
  // match the braces in the public methods below.
  double& volume;
  double& mass;
  double& area;
  double& length;
  VGTMathPoint& centre;
  double &ixx, &iyy, &izz, &ixy, &ixz, &iyz;
  double &moment1, &moment2, &moment3;
  VGTMathVector &axis1, &axis2, &axis3;

  // The total cannot be const, as its principal axes are computed here, after the last Combine and
  // before they are read.
  void Write(RZQMoMassProperties& total) const
  {
    volume = total.GetVolume();
    mass = total.GetMass();
    area = total.GetArea();
    length = total.GetLength();
    centre = total.GetCenterOfGravity();
    ixx = iyy = izz = ixy = ixz = iyz = 0.0;
    total.GetMomentsOfInertia(ixx, iyy, izz, ixy, ixz, iyz);
    total.CalculatePrincipalAxesAndMoments();
    total.GetPrincipalAxesAndMoments(moment1, moment2, moment3, axis1, axis2, axis3);
  }
};

// Measures each body, moves the result and adds it to the total. The first part that can be
// combined fixes the body type, and later parts of another type are left out. The outputs are
// written only on success.
long NoChecks(VGTListPtrVGTBody& bodies, VGTListPtrVGTMathTransformation& transformations,
              VGTRawColldouble& densities, const Outputs& out, int& error)
{
  if (bodies.Size() == 0 || transformations.Size() != bodies.Size() || densities.Size() != bodies.Size())
  {
    error = sBadLists;
    return E_FAIL;
  }
  error = sNoError;
  RZQMoMassProperties total;
  for (int i = 1; i <= bodies.Size(); ++i)
  {
    VGTBody* body = bodies[i];
    if (!body)
      continue;
    // Wires and points are passed over without an error.
    if (body->GetDimension() < 2)
      continue;
    RZQMoMassProperties part(body, densities[i]);
    if (!part.GetStatus())
    {
      // One failed body does not stop the sum, so a return of 0 can come with this error value.
      error = sNotMeasured;
      continue;
    }
    // Moving the measured values spares a transformed copy of the body; a null transformation
    // drops the part.
    const VGTMathTransformation* transformation = transformations[i];
    if (!transformation)
      continue;
    if (!transformation->IsIdentity())
      part.Transform(*transformation);
    // The total starts invalid and takes its type from the first part. If that part has no weight,
    // Combine fails, the total stays invalid and the next part gets its chance.
    if (!total.GetStatus() || total.GetBodyType() == part.GetBodyType())
      total.Combine(part);
  }
  if (!total.GetStatus())
    return E_FAIL;
  out.Write(total);
  return 0;
}

// Sorts the list so that solids win wherever they stand, then measures what is left. For a face
// followed by a solid, NoChecks alone would return the face, while this returns the solid.
long ListForm(VGTListPtrVGTBody& bodies, VGTListPtrVGTMathTransformation& transformations,
              VGTRawColldouble& densities, const Outputs& out, int& error)
{
  if (bodies.Size() == 0 || transformations.Size() != bodies.Size() || densities.Size() != bodies.Size())
  {
    error = sBadLists;
    return E_FAIL;
  }
  error = sNoError;
  VGTRawCollint skip, split;
  bool splitNeeded = false;
  RZQUtMap<VGTBody*, int> pieces;
  SplitBodiesIntoDomains(bodies, skip, splitNeeded, split, pieces);
  // With nothing to skip or split, the caller's lists can be measured as they are.
  if (skip.Size() == 0 && split.Size() == 0)
    return NoChecks(bodies, transformations, densities, out, error);

  // The three lists are filled in step, since NoChecks pairs their entries by index.
  VGTListPtrVGTBody sortedBodies;
  VGTListPtrVGTMathTransformation sortedTransformations;
  VGTRawColldouble sortedDensities;
  for (int i = 1; i <= bodies.Size(); ++i)
  {
    if (!bodies[i] || Contains(skip, i) || !transformations[i])
      continue;
    if (!Contains(split, i))
    {
      sortedBodies.Append(bodies[i]);
      sortedTransformations.Append(transformations[i]);
      sortedDensities.Append(densities[i]);
      continue;
    }
    // A split body is replaced by its pieces, and each takes the transformation and density of its
    // source. Two lumps from body 3 both use entry 3.
    for (auto it = pieces.Begin(); it != pieces.End(); ++it)
      if (it->first && it->second == i)
      {
        sortedBodies.Append(it->first);
        sortedTransformations.Append(transformations[i]);
        sortedDensities.Append(densities[i]);
      }
  }
  // If sorting leaves no body, the call fails while the error value stays at sNoError, so callers
  // must test the return value too.
  long result = E_FAIL;
  if (sortedBodies.Size() > 0)
    result = NoChecks(sortedBodies, sortedTransformations, sortedDensities, out, error);
  // The sorted list points at the pieces, so they are removed only after measuring, and on failure
  // as well as on success.
  for (auto it = pieces.Begin(); it != pieces.End(); ++it)
    if (VGTBody* piece = it->first)
      if (VGTGeoFactory* factory = static_cast<VGTGeoFactory*>(piece->GetContainer(1, 8)))
        factory->Remove(piece, 0);
  return result;
}
}  // namespace

// Takes the bodies as they are, without splitting, so the order of the list can decide which kind
// of body is measured.
long RZQMoMassProperties::RZQMoGetMassPropertiesNoChecks(
    VGTListPtrVGTBody& bodies, VGTListPtrVGTMathTransformation& transformations, VGTRawColldouble& densities,
    double& volume, double& mass, double& area, double& length, VGTMathPoint& centre, double& ixx, double& iyy,
    double& izz, double& ixy, double& ixz, double& iyz, double& moment1, double& moment2, double& moment3,
    VGTMathVector& axis1, VGTMathVector& axis2, VGTMathVector& axis3, int& error)
{
  const Outputs out{volume, mass,    area,    length,  centre,  ixx,   iyy,   izz,  ixy,
                    ixz,    iyz,     moment1, moment2, moment3, axis1, axis2, axis3};
  return NoChecks(bodies, transformations, densities, out, error);
}

long RZQMoMassProperties::RZQMoGetMassProperties(
    VGTListPtrVGTBody& bodies, VGTListPtrVGTMathTransformation& transformations, VGTRawColldouble& densities,
    double& volume, double& mass, double& area, double& length, VGTMathPoint& centre, double& ixx, double& iyy,
    double& izz, double& ixy, double& ixz, double& iyz, double& moment1, double& moment2, double& moment3,
    VGTMathVector& axis1, VGTMathVector& axis2, VGTMathVector& axis3, int& error)
{
  const Outputs out{volume, mass,    area,    length,  centre,  ixx,   iyy,   izz,  ixy,
                    ixz,    iyz,     moment1, moment2, moment3, axis1, axis2, axis3};
  return ListForm(bodies, transformations, densities, out, error);
}

// One density serves the whole list. The vectors given count from 0, the lists built from them
// from 1.
long RZQMoMassProperties::RZQMoGetMassProperties(
    RZQUtVector<VGTBody_var>& bodies, RZQUtVector<VGTMathTransformation*>& transformations, double density,
    double& volume, double& mass, double& area, double& length, VGTMathPoint& centre, double& ixx, double& iyy,
    double& izz, double& ixy, double& ixz, double& iyz, double& moment1, double& moment2, double& moment3,
    VGTMathVector& axis1, VGTMathVector& axis2, VGTMathVector& axis3, int& error)
{
  if (bodies.Size() == 0 || transformations.Size() != bodies.Size())
  {
    error = sBadLists;
    return E_FAIL;
  }
  error = sNoError;
  VGTListPtrVGTBody list;
  VGTListPtrVGTMathTransformation placed;
  VGTRawColldouble densities;
  for (std::size_t i = 0; i < static_cast<std::size_t>(bodies.Size()); ++i)
  {
    VGTBody* body = bodies.At(i);
    VGTMathTransformation* transformation = transformations.At(i);
    // A pair with a null on either side is left out of all three lists, which keeps them equal in
    // size as ListForm demands.
    if (!body || !transformation)
      continue;
    list.Append(body);
    placed.Append(transformation);
    densities.Append(density);
  }
  if (list.Size() == 0)
    return E_FAIL;
  const Outputs out{volume, mass,    area,    length,  centre,  ixx,   iyy,   izz,  ixy,
                    ixz,    iyz,     moment1, moment2, moment3, axis1, axis2, axis3};
  return ListForm(list, placed, densities, out, error);
}
