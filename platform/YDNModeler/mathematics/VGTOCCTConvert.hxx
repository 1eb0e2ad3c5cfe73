#ifndef VGTOCCTConvert_HXX
#define VGTOCCTConvert_HXX

// Platform-internal: the modeler's mathematical values to OCCT's and back.

#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include "VGTMathAxis.h"
#include "VGTMathPlane.h"
#include "VGTMathPoint.h"
#include "VGTMathVector.h"

inline gp_Pnt VGTToOCCT(const VGTMathPoint& p)
{
  return gp_Pnt(p.GetX(), p.GetY(), p.GetZ());
}

inline gp_Vec VGTToOCCT(const VGTMathVector& v)
{
  return gp_Vec(v.GetX(), v.GetY(), v.GetZ());
}

inline VGTMathPoint VGTFromOCCT(const gp_Pnt& p)
{
  return VGTMathPoint(p.X(), p.Y(), p.Z());
}

inline VGTMathVector VGTFromOCCT(const gp_Vec& v)
{
  return VGTMathVector(v.X(), v.Y(), v.Z());
}

inline VGTMathVector VGTFromOCCT(const gp_Dir& d)
{
  return VGTMathVector(d.X(), d.Y(), d.Z());
}

// The frame of a plane: its origin, first direction as X and normal as Z.
// The plane keeps its directions orthonormal, so the frame is direct.
inline gp_Ax2 VGTToOCCTFrame(const VGTMathPlane& plane)
{
  return gp_Ax2(VGTToOCCT(plane.GetOrigin()), gp_Dir(VGTToOCCT(plane.GetNormal())),
                gp_Dir(VGTToOCCT(plane.GetFirstDirection())));
}

// The plane spanned by the frame's X and Y directions at its origin.
inline VGTMathPlane VGTPlaneOf(const gp_Ax3& frame)
{
  return VGTMathPlane(VGTFromOCCT(frame.Location()), VGTFromOCCT(frame.XDirection()),
                      VGTFromOCCT(frame.YDirection()));
}

inline VGTMathAxis VGTAxisOf(const gp_Ax3& frame)
{
  return VGTMathAxis(VGTFromOCCT(frame.Location()), VGTFromOCCT(frame.XDirection()),
                     VGTFromOCCT(frame.YDirection()), VGTFromOCCT(frame.Direction()));
}

#endif
