#ifndef VGTYDNCurveIntersection_H
#define VGTYDNCurveIntersection_H

// The curve intersections, both made by the one overloaded creation function
// VGTYDNCreateIntersection: of two curves (VGTYDNCurveCurveIntersection,
// with its overlap ends VGTYDNIntersectionEnd) and of a curve with a surface
// (VGTYDNCurveSurfaceIntersection).
#include "VGTYDNCurveCurveIntersection.h"
#include "VGTYDNCurveSurfaceIntersection.h"

#endif
