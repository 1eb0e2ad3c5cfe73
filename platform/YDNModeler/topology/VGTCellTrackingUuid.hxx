#ifndef VGTCellTrackingUuid_HXX
#define VGTCellTrackingUuid_HXX

// Platform-internal: the tracking UUIDs of cells, which the factory keeps
// with each cell (VGTCellImpl) and the mechanical modeler's services hand
// out (VGTInternalCellAttributeServices).
//
// A face gets a new random UUID when the factory first reads it; an edge or
// a vertex has none until an operator sets one. Operators that modify or
// subdivide a cell pass its UUID on to the cells it became
// (InheritTrackingUuid). A removed cell has none.

class VGTCell;
class VGTUuid;

namespace VGTTopologyInternals
{
// The cell's tracking UUID into `uuid`; false, with `uuid` nil, for a null
// or removed cell and for a cell without one.
bool GetTrackingUuid(const VGTCell* cell, VGTUuid& uuid);
// Gives the live cell the UUID, in place of the one it had; false, with
// nothing changed, for a null or removed cell.
bool SetTrackingUuid(VGTCell* cell, const VGTUuid& uuid);
// Gives the live child the parent's tracking UUID when the parent has one;
// false, with nothing changed, otherwise.
bool InheritTrackingUuid(VGTCell* child, const VGTCell* parent);
}  // namespace VGTTopologyInternals

#endif
