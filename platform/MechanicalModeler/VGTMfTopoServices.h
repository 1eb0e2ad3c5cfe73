#ifndef VGTMfTopoServices_H
#define VGTMfTopoServices_H

#include "VGTListPtrVGTCell.h"

class VGTBody;

// Topological services of the mechanical modeler.
class VGTMfTopoServices
{
public:
  // The cells of the body that its generic naming follows: its faces, then
  // its edges, then its vertices, each in the body's order. The list is
  // emptied first; it stays empty for a null or removed body. Answers the
  // number of cells listed.
  static int GetBodyGNCells(VGTBody* body, VGTListPtrVGTCell& cells);
};

#endif
