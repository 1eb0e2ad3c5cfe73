#ifndef VGTYDNCurveOnBodyOperator_H
#define VGTYDNCurveOnBodyOperator_H

#include "VGTYDNOperator.h"

struct VGTYDNCurveOnBodyAccess;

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

private:
  // What the computations share with OCCT (VGTYDNCurveOnBodyOperatorImpl.hxx,
  // platform-internal).
  friend struct VGTYDNCurveOnBodyAccess;

  VGTBody_var m_wire;
  VGTBody_var m_body;
};

#endif
