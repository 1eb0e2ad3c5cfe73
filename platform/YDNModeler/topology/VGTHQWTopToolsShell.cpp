/*
 * Checks the arguments of a shell search, then leaves the search to the body.
 */
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTHQWTopTools.h"
#include "VGTShell.h"

VGTShell* VGTHQWTopTools::GetShell(const VGTBody* body, const VGTCell* cell, short& orientation)
{
  // Set first, so that the early return leaves 0.
  orientation = 0;
  if (!body || !cell || body->IsNull() || cell->IsNull() || !cell->IsATypeOf(VGTFaceType))
    return nullptr;
  return body->GetFaceShell(static_cast<const VGTFace*>(cell), &orientation);
}
