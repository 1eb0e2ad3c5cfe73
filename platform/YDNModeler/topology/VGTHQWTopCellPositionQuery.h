#ifndef VGTHQWTopCellPositionQuery_H
#define VGTHQWTopCellPositionQuery_H

class VGTBody;
class VGTCell;

// The position of a cell in a body: where the cell sits in the body's
// topology.
//   0  on the body's free boundary: an edge that bounds at most one face of
//      the body (a sheet's border, a wire's edge), or a vertex on such an
//      edge or on no edge at all;
//   1  inside a shell: an edge that bounds two or more faces (a seam, which
//      bounds its face twice, counts as two), a vertex all of whose edges
//      are inside, or a face that bounds no volume (a sheet's face);
//   2  a face that bounds a volume of the body;
//   3  a volume;
//  -1  a null body or cell, or a cell that is not the body's.
class VGTHQWTopCellPositionQuery
{
public:
  static int GetCellPosition(const VGTBody* body, const VGTCell* cell);
};

#endif
