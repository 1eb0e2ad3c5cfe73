#ifndef VGTYDNCurveOnBodyOperator_H
#define VGTYDNCurveOnBodyOperator_H

#include "VGTYDNOperator.h"

class BRepTools_History;
class TopoDS_Compound;
class TopoDS_Shape;

// The base of the operators that put the edges of a wire body on a body (the
// lay-down and the smart projection).
//
// Journal. When the context has a journal, the run appends to it what
// became of the wire's edges and vertices (VGTYDNHistoryWriter, with the
// wire as the one input: the body they are put on is left as it was, so
// nothing of it is told): keep, modification, subdivision and deletion
// items for the wire's cells, creation items for the new cells of the
// result, naming the wire's cells that OCCT reports them generated from.
class VGTYDNCurveOnBodyOperator : public VGTYDNOperator
{
public:
  // Whether a creation function may make the operator: an open factory, a
  // live wire body and a live body.
  static bool AreLive(VGTGeoFactory* factory, VGTBody* wire, VGTBody* body);

protected:
  VGTYDNCurveOnBodyOperator(const char* name, VGTGeoFactory* factory, VGTTopData* context, VGTBody* wire,
                            VGTBody* body);
  ~VGTYDNCurveOnBodyOperator() override = default;

  // The wire's edges, as a compound of edges; the run fails when there is
  // none.
  TopoDS_Compound Path() const;
  // The faces of the body as a compound; the run fails when it has none.
  TopoDS_Compound Faces() const;
  // The distinct edges of the shape become the result, a wire body of the
  // factory, and the journal is written from `history` (OCCT's history of
  // the path's cells; null: none); the run fails with `whenNone` when there
  // is no edge.
  void SetEdgesResult(const TopoDS_Shape& shape, const char* whenNone, const BRepTools_History* history);

private:
  VGTBody_var m_wire;
  VGTBody_var m_body;
};

#endif
