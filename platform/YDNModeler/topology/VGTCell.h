#ifndef VGTCell_H
#define VGTCell_H

#include "VGTListPtrVGTCell.h"
#include "VGTMathPoint.h"
#include "VGTTopology.h"

class VGTDomain;
class VGTMathBox;
struct VGTCellImpl;

// {D9AF5FA4-DA9D-4B51-B9E8-52AB5179AE28}
extern const IID IID_VGTCell;

// A cell: a vertex, an edge, a face or a volume, standing for one OCCT
// vertex, edge, face or solid without its orientation (see VGTTopology).
// OCCT's degenerated edges (the poles of a sphere, the apex of a cone) are
// not cells: they have no 3-D curve and bound nothing in the modeler.
//
// What bounds a cell is its own: a face's loops, a volume's shells, an
// edge's vertices. What a cell bounds depends on the body it is asked in
// (VGTBody).
class VGTCell : public VGTTopology
{
  VGTDeclareClass(VGTCell)

  unsigned int GetTypeCode() const override;

  // 0 for a vertex, 1 for an edge, 2 for a face, 3 for a volume.
  int GetDimension() const;

  // The domains that bound the cell: a face's loops (in the face's order;
  // VGTFace::GetLoopPosition tells the outer one), a volume's shells (the
  // outer shell first). Vertices and edges have none. `index` runs from 1;
  // out of range gives null. The orientation, when asked, is 1.
  int GetNbDomains() const;
  VGTDomain* GetDomain(int index, short* orientation = nullptr) const;

  // The cells of the dimension that bound this one, each once, in the
  // cell's order (a face's edges loop by loop, each loop in its order); the
  // cell itself for its own dimension; none for a higher one. The list is
  // emptied first.
  void GetAllCells(VGTListPtrVGTCell& cells, int dimension) const;

  // ---- Bounding box
  // The smallest axis-aligned box of the cell's geometry (OCCT's tight box,
  // as VGTBody::GetBoundingBox) into `box`; the empty box for a removed
  // cell.
  void GetBoundingBox(VGTMathBox& box) const;

  // ---- Relation points: the cell's centre estimate
  // The centre of the cell's smallest axis-aligned box (its exact geometry,
  // without tolerances: OCCT's tight box). For a curved face or edge it may
  // lie off the cell. The origin for a removed cell.
  VGTMathPoint EstimateCenter() const;

  explicit VGTCell(VGTCellImpl* impl);

protected:
  ~VGTCell() override = default;
};

VGTDeclareHandle(VGTCell);

#endif
