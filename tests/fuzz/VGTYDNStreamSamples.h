#ifndef VGTYDNStreamSamples_H
#define VGTYDNStreamSamples_H

// Factories to save as stream files: the tests' fixture and the fuzzer's
// seeds. Only the modeler's headers, OCCT and the standard library, so that
// the fuzzing build (which has no GoogleTest) can use them too.

#include <cmath>

#include <BRepPrimAPI_MakeBox.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include "VGTCircle.h"
#include "VGTGeoFactory.h"
#include "VGTKnotVector.h"
#include "VGTLine.h"
#include "VGTMathPlane.h"
#include "VGTMathSetOfPoints.h"
#include "VGTNurbsCurve.h"
#include "VGTOCCTBridge.h"
#include "VGTPlane.h"
#include "VGTPoint.h"

// Fills a new factory with five objects, tags 1 to 5:
//   1 the line from (1, 2, 3) to (4, 6, 3): limits [0, 5];
//   2 the circle of radius 2 about (0, 0, 1) in the plane z = 1, from the
//     angle 0.5 to 2.5;
//   3 the rational quadratic quarter circle of radius 1 about the origin in
//     z = 0, from (1, 0, 0) at 0 to (0, 1, 0) at 1 (weights 1, 1/sqrt 2, 1);
//   4 the cylinder of radius 3 about the x axis through (0, 0, -1), with
//     (0, 1, 0) as its first direction, from OCCT through the bridge:
//     P(u, v) = (v, 3 cos u, -1 + 3 sin u); limits u in [0, 2 pi], v in
//     [-2, 7];
//   5 the plane through (0, 0, 5) spanned by (0, 1, 0) and (-1, 0, 0):
//     P(u, v) = (-v, u, 5); limits (-3, -4) to (5, 6).
inline void VGTYDNStreamFillSample(VGTGeoFactory* factory)
{
  factory->CreateLine(VGTMathPoint(1, 2, 3), VGTMathPoint(4, 6, 3));
  factory->CreateCircle(2.0, VGTMathPlane(VGTMathPoint(0, 0, 1), VGTMathVector(1, 0, 0), VGTMathVector(0, 1, 0)), 0.5,
                        2.5);

  const double knots[] = {0.0, 1.0};
  const int multiplicities[] = {3, 3};
  VGTMathSetOfPoints poles;
  poles.AddPoint(VGTMathPoint(1, 0, 0));
  poles.AddPoint(VGTMathPoint(1, 1, 0));
  poles.AddPoint(VGTMathPoint(0, 1, 0));
  const double weights[] = {1.0, std::sqrt(0.5), 1.0};
  int rational = 1;
  factory->CreateNurbsCurve(VGTKnotVector(2, false, 2, knots, multiplicities), rational, poles, weights);

  VGTSurface* cylinder = VGTMakeSurfaceFromGeom(
    factory, new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(0, 0, -1), gp_Dir(1, 0, 0), gp_Dir(0, 1, 0)), 3.0));
  cylinder->SetLimits(VGTSurLimits(0.0, -2.0, 2.0 * M_PI, 7.0));

  VGTPlane* plane =
    factory->CreatePlane(VGTMathPlane(VGTMathPoint(0, 0, 5), VGTMathVector(0, 1, 0), VGTMathVector(-1, 0, 0)));
  plane->SetLimits(VGTSurLimits(-3.0, -4.0, 5.0, 6.0));
}

// Fills a factory with what the sample does not have: a point, a trimmed
// circle (an OCCT kind the modeler answers as a plain curve) and a Bezier
// surface.
inline void VGTYDNStreamFillOthers(VGTGeoFactory* factory)
{
  factory->CreatePoint(1.5, -2.0, 0.25);
  VGTMakeCurveFromGeom(factory, new Geom_TrimmedCurve(new Geom_Circle(gp_Ax2(), 4.0), 1.0, 2.0));
  TColgp_Array2OfPnt poles(1, 3, 1, 2);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 2; ++j)
      poles.SetValue(i, j, gp_Pnt(i, j, i * j * 0.5));
  VGTMakeSurfaceFromGeom(factory, new Geom_BezierSurface(poles));
}

// Fills a factory with two boxes read as bodies, each with its 27 cells (6
// faces, 12 edges, 8 vertices, 1 volume): 10 x 20 x 30 from the origin, and
// 1 x 2 x 3 from (50, 0, 0). Volumes 6000 and 6.
inline void VGTYDNStreamFillBodies(VGTGeoFactory* factory)
{
  VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape());
  VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(gp_Pnt(50, 0, 0), 1.0, 2.0, 3.0).Shape());
}

#endif
