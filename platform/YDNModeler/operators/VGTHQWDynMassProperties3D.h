#ifndef VGTHQWDynMassProperties3D_H
#define VGTHQWDynMassProperties3D_H

#include "VGTMath3x3Matrix.h"
#include "VGTMathPoint.h"
#include "VGTYDNOperator.h"

class VGTEdge;
class VGTSoftwareConfiguration;

// The mass properties of a body per unit density (OCCT's BRepGProp: volume
// properties of its solids, surface properties of its faces, linear
// properties of its edges; all three are computed in one run).
//
// What each getter means:
// - volume: the volume of the body's solids (0 for a body without solid);
// - area: the area of every face of the body, each face counted once;
// - length: the length of every edge of the body, each edge counted once
//   (for a wire body its length; for a solid the sum of its edges);
// - centre of gravity and inertia: those of the body's highest dimension
//   that has a measure: its solids when the volume is above 0, else its
//   faces when the area is above 0 (a sheet: per unit area), else its edges
//   (a wire: per unit length). The inertia is the inertia tensor at the
//   centre of gravity: the moments about the axes through the centre
//   parallel to x, y and z on the diagonal, the products of inertia with a
//   minus sign off it (OCCT's GProp_GProps::MatrixOfInertia).
//
// The getters run the operator when it has not run yet; a run fails with a
// VGTOperatorError when the body has been removed or lies in another
// factory, or when it has nothing to measure (no edge, face or solid). The
// failure is raised again at every later getter.
class VGTHQWDynMassProperties3D : public VGTYDNOperator
{
public:
  double GetVolume();
  double GetWetArea();
  double GetLength();
  VGTMathPoint GetCenterOfGravity();
  VGTMath3x3Matrix GetInertiaMatrix();

private:
  friend VGTHQWDynMassProperties3D* VGTHQWDynCreateMassProperties3D(VGTBody*, VGTSoftwareConfiguration*);
  VGTHQWDynMassProperties3D(VGTBody* body, VGTSoftwareConfiguration* config);
  ~VGTHQWDynMassProperties3D() override = default;
  void DoRun() override;
  void EnsureRun();

  VGTBody_var m_body;
  bool m_tried = false;
  double m_volume = 0.0;
  double m_area = 0.0;
  double m_length = 0.0;
  VGTMathPoint m_centre;
  VGTMath3x3Matrix m_inertia;
};

// The mass-properties operator of `body`, in the body's factory under
// `config` (may be null) without journal. The caller holds its reference.
// Null for a null or removed body.
VGTHQWDynMassProperties3D* VGTHQWDynCreateMassProperties3D(VGTBody* body, VGTSoftwareConfiguration* config = nullptr);

// The modeler's cell statistics of a body: its numbers of volumes, faces,
// edges and vertices, each cell counted once. A null or removed body gives
// four zeros.
void VGTYDNGetCellStatistics(VGTBody* body, int& volumes, int& faces, int& edges, int& vertices);

// The length of the edge within its limits (OCCT's linear properties of the
// edge); 0 for a null or removed edge, or one without curve.
double VGTYDNGetEdgeLength(VGTEdge* edge);

#endif
