#ifndef VGTInternalCellAttributeServices_H
#define VGTInternalCellAttributeServices_H

#include "IUnknown.h"

class VGTCell;
class VGTUuid;

// The mechanical modeler's attributes of cells: the tracking UUID, the
// identity of a cell that follows it through the operations that modify or
// subdivide it. The factory keeps it with the cell: every face has one from
// the moment the factory first reads it; an edge or a vertex has one only
// once an operator (or this service) sets it. Different cells may carry the
// same UUID (the trace edges that a tool face leaves carry that face's).
class VGTInternalCellAttributeServices
{
public:
  // The cell's tracking UUID into `uuid`: S_OK when the cell has one;
  // E_FAIL, with `uuid` nil, for a null or removed cell and for a cell
  // without one.
  static HRESULT GetInternalCellTrackingUuid(VGTCell* cell, VGTUuid& uuid);
  // Gives the cell the tracking UUID, in place of the one it had: S_OK;
  // E_FAIL, with nothing changed, for a null or removed cell.
  static HRESULT SetInternalCellTrackingUuid(VGTCell* cell, const VGTUuid& uuid);
};

#endif
