#ifndef VGTYDNCurveOnBodyOperatorImpl_HXX
#define VGTYDNCurveOnBodyOperatorImpl_HXX

// Platform-internal: the OCCT side of the operators that put the edges of a
// wire body on a body (VGTYDNCurveOnBodyOperator), which their computations
// call.

#include <TopoDS_Compound.hxx>
#include <TopoDS_Shape.hxx>

#include "VGTYDNCurveOnBodyOperator.h"

class BRepTools_History;

struct VGTYDNCurveOnBodyAccess
{
  // The wire's edges, as a compound of edges; the run fails when there is
  // none.
  static TopoDS_Compound Path(const VGTYDNCurveOnBodyOperator& op);
  // The faces of the body as a compound; the run fails when it has none.
  static TopoDS_Compound Faces(const VGTYDNCurveOnBodyOperator& op);
  // The distinct edges of the shape become the operator's result, a wire
  // body of its factory, and the journal is written from `history` (OCCT's
  // history of the path's cells; null: none); the run fails with `whenNone`
  // when there is no edge.
  static void SetEdgesResult(VGTYDNCurveOnBodyOperator& op, const TopoDS_Shape& shape, const char* whenNone,
                             const BRepTools_History* history);
};

#endif
