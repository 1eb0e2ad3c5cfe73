#ifndef RZQMoMeasureTemporaries_H
#define RZQMoMeasureTemporaries_H

// What the measures share: temporary bodies around cells and moved copies
// of bodies, each removed from its factory when its holder goes out of
// scope, on every path. Internal to the library (not installed).

#include "VGTBaseUnknown.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTListValVGTBaseUnknown_var.h"
#include "VGTMathTransformation.h"

class VGTGeoFactory;
class VGTSoftwareConfiguration;

namespace RZQMoMeasureTemporaries
{
// Holds a temporary body and removes it from its factory (flag 0) when
// reset or destroyed.
class Body
{
public:
  Body() = default;
  ~Body() { Reset(); }
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;

  VGTBody* Get() const { return m_body; }
  // Removes the body held and holds `body` instead.
  void Reset(VGTBody* body = nullptr);
  // Gives the body up without removing it.
  VGTBody* Release();

private:
  VGTBody_var m_body;
};

// A new body in `factory` whose domains are the entities' cells (the
// entries that are not cells are passed over), built by the modeler's
// create-domains operator under `configuration` without journal, and
// completed; it goes to `held`. 0, or 0x80004005 for an empty list, a null
// factory, no cell among the entries, no operator or a modeler error
// caught; on failure `held` holds nothing and the factory is as it was.
long MakeTempBodyFromCells(const VGTListValVGTBaseUnknown_var& entities, VGTSoftwareConfiguration* configuration,
                           VGTGeoFactory* factory, Body& held);
// The same for the one cell.
long MakeTempBodyFromCell(const VGTCell_var& cell, VGTSoftwareConfiguration* configuration, VGTGeoFactory* factory,
                          Body& held);

// A copy of the body moved by the transformation, in the body's factory
// (the transformation manager of type 10); null when none could be made.
VGTBody* MovedCopy(VGTBody* body, const VGTMathTransformation& transformation);
}  // namespace RZQMoMeasureTemporaries

#endif
