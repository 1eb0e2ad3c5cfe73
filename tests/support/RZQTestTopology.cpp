#include "RZQTestTopology.h"

#include "VGTBody.h"
#include "VGTGeoFactory.h"

std::vector<VGTCell*> RZQTestCellsOf(const VGTBody* body, int dimension)
{
  VGTListPtrVGTCell list;
  body->GetAllCells(list, dimension);
  std::vector<VGTCell*> cells;
  for (int i = 1; i <= list.Size(); ++i)
    cells.push_back(list[i]);
  return cells;
}

int RZQTestCountOf(VGTGeoFactory* factory, unsigned int type)
{
  int n = 0;
  for (VGTIYDNObject* it = factory->Next(nullptr, type); it; it = factory->Next(it, type))
    ++n;
  return n;
}
