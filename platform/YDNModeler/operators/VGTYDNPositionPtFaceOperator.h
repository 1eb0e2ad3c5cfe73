#ifndef VGTYDNPositionPtFaceOperator_H
#define VGTYDNPositionPtFaceOperator_H

#include "VGTFace.h"
#include "VGTSurParam.h"
#include "VGTYDNOperator.h"

// The position of a surface parameter against a face (OCCT's
// BRepClass_FaceClassifier on the face, in the face's parameter plane, with
// the operator's tolerance): -1 inside, 1 outside, 2 on the boundary, 3 when
// the classifier cannot tell.
class VGTYDNPositionPtFaceOperator : public VGTYDNOperator
{
public:
  // The tolerance of the classification (the factory's resolution until
  // set); taken as given, 0 included.
  void SetTolerance(double tolerance) { m_tolerance = tolerance; }
  // The position found by the run (1 before it).
  int GetPosition() const { return m_position; }

private:
  friend VGTYDNPositionPtFaceOperator* VGTYDNCreatePositionPtFaceOperator(VGTGeoFactory*, const VGTSurParam&,
                                                                          VGTFace*);
  VGTYDNPositionPtFaceOperator(VGTGeoFactory* factory, const VGTSurParam& param, VGTFace* face);
  ~VGTYDNPositionPtFaceOperator() override = default;
  void DoRun() override;

  VGTSurParam m_param;
  VGTFace_var m_face;
  double m_tolerance;
  int m_position = 1;
};

// The position operator of the parameter against the face in `factory`.
// The caller holds its reference. Null for a null or closed factory, or a
// face that is null or not alive in that factory.
VGTYDNPositionPtFaceOperator* VGTYDNCreatePositionPtFaceOperator(VGTGeoFactory* factory, const VGTSurParam& param,
                                                                 VGTFace* face);

#endif
