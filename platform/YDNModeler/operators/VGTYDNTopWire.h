#ifndef VGTYDNTopWire_H
#define VGTYDNTopWire_H

#include <vector>

#include "VGTCrvLimits.h"
#include "VGTCurve.h"
#include "VGTYDNOperator.h"

// The wire operator: a wire body whose edges lie on the given curves, in
// order, each between its limits and running along its curve (orientation
// 1) or against it (-1). Its result query answers the wire. The edges share
// the curves' OCCT geometry. Under a context with a journal, the operator
// reports the creation of each edge and vertex of the wire, in the wire's
// order (edges, then vertices), with the curve it lies on (a vertex: the
// curve or the two curves whose ends it joins) as first object.
class VGTYDNTopWire : public VGTYDNOperator
{
public:
  // Asks for a closed wire: the run fails unless the last edge ends where
  // the first one starts.
  void RequireClosed() { m_closed = true; }
  bool IsClosedRequired() const { return m_closed; }

private:
  friend VGTYDNTopWire* VGTYDNCreateTopWire(VGTGeoFactory*, VGTTopData*, int, VGTCurve* const*, const VGTCrvLimits*,
                                            const short*);
  struct Piece
  {
    VGTHandle<VGTCurve> curve;
    VGTCrvLimits limits;
    short orientation;
  };
  VGTYDNTopWire(VGTGeoFactory* factory, VGTTopData* context, std::vector<Piece> pieces);
  ~VGTYDNTopWire() override = default;
  void DoRun() override;

  std::vector<Piece> m_pieces;
  bool m_closed = false;
};

// The wire operator on `count` curves, with one limits and one orientation
// (1 or -1) for each, in `factory` under `context` (may be null); the caller
// holds its reference. Null for a null or closed factory, a count below 1,
// a null array, a null or removed curve, or an orientation other than 1 and
// -1. The run fails when limits span no more than the factory's resolution
// or leave the curve's domain, or when consecutive edges do not connect.
VGTYDNTopWire* VGTYDNCreateTopWire(VGTGeoFactory* factory, VGTTopData* context, int count, VGTCurve* const* curves,
                                   const VGTCrvLimits* limits, const short* orientations);

#endif
