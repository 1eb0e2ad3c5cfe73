/*
 * Classifies one (u, v) pair against the wires of a face and keeps the answer as an integer code.
 * The creation function turns away a dead face or factory, and DoRun checks the face again,
 * because it can be removed between creation and Run.
 */
#include "VGTYDNPositionPtFaceOperator.h"

#include <BRepClass_FaceClassifier.hxx>
#include <TopoDS.hxx>
#include <gp_Pnt2d.hxx>

#include "VGTOCCTBridge.h"
#include "VGTYDNGeometryOperators.hxx"

// The factory is read here for its resolution, so it must already have passed the creation
// function's check.
VGTYDNPositionPtFaceOperator::VGTYDNPositionPtFaceOperator(VGTGeoFactory* factory, const VGTSurParam& param,
                                                           VGTFace* face)
  : VGTYDNOperator("VGTYDNPositionPtFaceOperator", factory, VGTContextOf(VGTTopData(nullptr)), {}),
    m_param(param), m_face(face), m_tolerance(factory->GetResolution())
{
}

void VGTYDNPositionPtFaceOperator::DoRun()
{
  if (!VGTIsAliveIn(m_face, GetFactory()))
    Fail("its face is removed");
  // The classifier reads the face's wires in the face's own parameter
  // plane, whatever the face's orientation in its shell.
  TopoDS_Face face = TopoDS::Face(VGTShapeOf(m_face));
  face.Orientation(TopAbs_FORWARD);
  double u = 0.0, v = 0.0;
  m_param.GetParams(u, v);
  BRepClass_FaceClassifier classifier(face, gp_Pnt2d(u, v), m_tolerance);
  switch (classifier.State())
  {
  case TopAbs_IN:
    m_position = -1;
    break;
  case TopAbs_OUT:
    m_position = 1;
    break;
  case TopAbs_ON:
    m_position = 2;
    break;
  // TopAbs_UNKNOWN ends here, so an undecided point is not mistaken for one outside.
  default:
    m_position = 3;
    break;
  }
}

VGTYDNPositionPtFaceOperator* VGTYDNCreatePositionPtFaceOperator(VGTGeoFactory* factory, const VGTSurParam& param,
                                                                 VGTFace* face)
{
  if (!VGTAreAliveIn(factory, {face}))
    return nullptr;
  return new VGTYDNPositionPtFaceOperator(factory, param, face);
}
