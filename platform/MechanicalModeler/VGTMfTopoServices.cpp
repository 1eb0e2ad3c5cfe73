/*
 * Lists a body's cells from dimension 2 down to 0, collecting each dimension separately before
 * appending it.
 */
#include "VGTMfTopoServices.h"

#include "VGTBody.h"

int VGTMfTopoServices::GetBodyGNCells(VGTBody* body, VGTListPtrVGTCell& cells)
{
  cells.RemoveAll();
  if (!body || body->IsNull())
    return 0;
  VGTListPtrVGTCell ofDimension;
  for (int dimension = 2; dimension >= 0; --dimension)
  {
    body->GetAllCells(ofDimension, dimension);
    cells.Append(ofDimension);
  }
  return cells.Size();
}
