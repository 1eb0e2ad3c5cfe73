#ifndef RZQMoMassProperties_H
#define RZQMoMassProperties_H

#include "VGTBaseUnknown.h"
#include "VGTBody.h"
#include "VGTICkeUnit.h"
#include "VGTMath3x3Matrix.h"
#include "VGTMathPoint.h"
#include "VGTMathTransformation.h"
#include "VGTMathVector.h"
#include "VGTListPtrVGTBody.h"
#include "VGTListPtrVGTMathTransformation.h"
#include "VGTRawColldouble.h"
#include "RZQUtVector.h"

// What weights a body's properties when they are combined with others.
enum RZQMoBodyType_e : int
{
  RZQMoBodyTypeWire = 0,   // the weight is the length
  RZQMoBodyTypeShell = 1,  // the weight is the area
  RZQMoBodyTypeSolid = 2,  // the weight is the mass
  RZQMoBodyTypeNone = 3    // not measured, or not classified
};

// The mass properties of one body, or of several combined: volume, mass,
// area, length, centre of gravity, inertia tensor at the centre of gravity,
// principal moments and axes, and the body type that decides which
// quantity weights a combination (the pseudo-mass: the mass of a solid, the
// length of a wire, the area of a shell).
//
// The inertia matrix holds the moments about the axes through the centre
// parallel to x, y and z on its diagonal and the products of inertia with a
// minus sign off it; only the diagonal and the coefficients (1, 2), (1, 3)
// and (2, 3) are read, and every write stores a symmetric matrix.
//
// A value object: copyable, it holds no modeler object. Status results are
// 0 for success and 0x80004005 for failure.
class RZQMoMassProperties : public VGTBaseUnknown
{
public:
  // Every value 0, the default matrix, zero axes, body type none, not valid.
  RZQMoMassProperties();
  RZQMoMassProperties(const RZQMoMassProperties& other);
  RZQMoMassProperties& operator=(const RZQMoMassProperties& other);
  // Measures the body with the density (mass = density x volume; the
  // inertia is scaled by the density when it is above 1e-9). A null body, a
  // body without faces and edges, or a modeler error on the way gives an
  // object that is not valid (GetStatus); errors are caught and dropped.
  RZQMoMassProperties(const VGTBody_var& body, double density);
  // Resets the values as Init does.
  ~RZQMoMassProperties() override;

  // Not valid, body type none; volume, mass, pseudo-mass, area, length,
  // centre and the three moments 0. The inertia and the axes stay.
  void Init();

  double GetVolume() const { return m_volume; }
  double GetMass() const { return m_mass; }
  double GetPseudoMass() const { return m_pseudoMass; }
  double GetArea() const { return m_area; }
  double GetLength() const { return m_length; }
  VGTMathPoint GetCenterOfGravity() const { return m_centre; }
  RZQMoBodyType_e GetBodyType() const { return m_bodyType; }
  // True once the values come from a measurement or a combination.
  bool GetStatus() const { return m_valid; }

  // The six inertia coefficients (Ixx, Iyy, Izz and the coefficients (1, 2),
  // (1, 3), (2, 3) of the matrix); six zeros when not valid.
  void GetMomentsOfInertia(double& ixx, double& iyy, double& izz, double& ixy, double& ixz, double& iyz) const;
  // The stored inertia matrix, valid or not.
  VGTMath3x3Matrix GetMomentsOfInertiaMatrix() const { return m_inertia; }
  // The stored principal moments (ascending) and axes; 0x80004005 when not
  // valid. Nothing is recomputed: CalculatePrincipalAxesAndMoments does.
  long GetPrincipalAxesAndMoments(double& moment1, double& moment2, double& moment3, VGTMathVector& axis1,
                                  VGTMathVector& axis2, VGTMathVector& axis3) const;
  // The principal moments, ascending (equal moments keep the order of the
  // eigen decomposition), and unit axes forming a right-handed frame (axis
  // 2 = axis 3 x axis 1), from the inertia matrix; 0x80004005 when not valid.
  long CalculatePrincipalAxesAndMoments();

  // Adds the other's properties to these: the sums of volume, mass,
  // pseudo-mass, area and length, the centre weighted by mass (solids) or
  // pseudo-mass (wires, shells), the inertia moved to the new centre by the
  // parallel-axis rule. 0x80004005, nothing changed, when the other is not
  // valid, when the body types differ (this object being valid), or when
  // the two weights sum to less than 1e-9. The principal data are not
  // updated.
  long Combine(const RZQMoMassProperties& other);
  // 0 when both are valid, of one body type, and agree within the tolerance
  // (a tolerance not above 0 stands for the length tolerance): centres
  // within the tolerance, areas within 2 x, volumes within 3 x, and Ixx,
  // Iyy, Izz within (volume + other volume) x tolerance / 2 (the tolerance
  // itself when this volume is not above 3 x the tolerance). Mass,
  // pseudo-mass, length, the products and the principal data are not
  // compared. Otherwise 0x80004005.
  long Compare(const RZQMoMassProperties& other, double tolerance) const;
  // Moves the centre by the transformation and turns the inertia tensor by
  // its linear part (R S Rt); nothing when not valid. The other values and
  // the principal data stay.
  void Transform(const VGTMathTransformation& transformation);
  // Always 0x80004005; changes nothing.
  long CalculateMomAtOutputCoSys();
  // What the units dictionary (VGTParmDictionary::FindUnit) finds for the
  // name: null when it knows none.
  static VGTICkeUnit_var GetUnitFromName(const VGTUnicodeString& name);

  // ---- Mass properties of body lists
  // The combined properties of several bodies, the i-th placed by the i-th
  // transformation and weighted by the i-th density (lists from 1). The
  // outputs, written only on success: volume, mass, area, length, centre,
  // Ixx, Iyy, Izz, Ixy, Ixz, Iyz (as GetMomentsOfInertia gives them), the
  // principal moments ascending and their axes (as
  // CalculatePrincipalAxesAndMoments gives them). `error`, written on every
  // path: 0 none, 2 the body list is empty or the lists differ in size, 3 a
  // body could not be measured (the others are still combined). Bodies that
  // take no part (null, wires and points, a null transformation, a body of
  // another body type than the total) are skipped without an error. The
  // inputs are not modified. 0 or 0x80004005.
  //
  // The list form first sorts the bodies: when solids come with bodies that
  // are not solids, or a body holds domains of several dimensions, the
  // bodies that are not solids are left out and each body of mixed
  // dimension contributes its lumps only (its shells when no body is a
  // solid), each as a temporary body of its own, removed before returning.
  static long RZQMoGetMassProperties(VGTListPtrVGTBody& bodies, VGTListPtrVGTMathTransformation& transformations,
                                     VGTRawColldouble& densities, double& volume, double& mass, double& area,
                                     double& length, VGTMathPoint& centre, double& ixx, double& iyy, double& izz,
                                     double& ixy, double& ixz, double& iyz, double& moment1, double& moment2,
                                     double& moment3, VGTMathVector& axis1, VGTMathVector& axis2,
                                     VGTMathVector& axis3, int& error);
  // The vector form: one density for every body; positions whose body or
  // transformation is null are left out before the list form runs
  // (0x80004005, error 0, when none is left).
  static long RZQMoGetMassProperties(RZQUtVector<VGTBody_var>& bodies,
                                     RZQUtVector<VGTMathTransformation*>& transformations, double density,
                                     double& volume, double& mass, double& area, double& length,
                                     VGTMathPoint& centre, double& ixx, double& iyy, double& izz, double& ixy,
                                     double& ixz, double& iyz, double& moment1, double& moment2, double& moment3,
                                     VGTMathVector& axis1, VGTMathVector& axis2, VGTMathVector& axis3, int& error);
  // The plain loop: every body of dimension 2 or more is measured, moved and
  // combined as it is, without the sorting of the list form.
  static long RZQMoGetMassPropertiesNoChecks(VGTListPtrVGTBody& bodies,
                                             VGTListPtrVGTMathTransformation& transformations,
                                             VGTRawColldouble& densities, double& volume, double& mass,
                                             double& area, double& length, VGTMathPoint& centre, double& ixx,
                                             double& iyy, double& izz, double& ixy, double& ixz, double& iyz,
                                             double& moment1, double& moment2, double& moment3,
                                             VGTMathVector& axis1, VGTMathVector& axis2, VGTMathVector& axis3,
                                             int& error);

private:
  // When valid, stores the symmetric matrix of the six coefficients.
  void SetMomentsOfInertia(double ixx, double iyy, double izz, double ixy, double ixz, double iyz);
  void Measure(const VGTBody_var& body, double density);

  double m_volume = 0.0;
  double m_mass = 0.0;
  double m_pseudoMass = 0.0;
  double m_area = 0.0;
  double m_length = 0.0;
  VGTMathPoint m_centre;
  VGTMath3x3Matrix m_inertia;
  double m_moment1 = 0.0;
  double m_moment2 = 0.0;
  double m_moment3 = 0.0;
  VGTMathVector m_axis1;
  VGTMathVector m_axis2;
  VGTMathVector m_axis3;
  RZQMoBodyType_e m_bodyType = RZQMoBodyTypeNone;
  bool m_valid = false;
};

#endif
