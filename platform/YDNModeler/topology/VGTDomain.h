#ifndef VGTDomain_H
#define VGTDomain_H

#include "VGTListPtrVGTCell.h"
#include "VGTTopology.h"

class VGTCell;
struct VGTDomainImpl;

// {AFE5A1B5-F609-43B4-B9D4-E4F761166521}
extern const IID IID_VGTDomain;

// A domain: a connected set of cells of one dimension that a body or a cell
// is made of. Over OCCT:
//   lump (VGTLump, dimension 3): a solid, or a compsolid of several; its
//     cells are its volumes, one per solid;
//   shell (VGTShell, 2): a shell, or a face that lies in no shell; its
//     cells are its faces;
//   wire (VGTWire, 1): a wire, or an edge that lies in no wire; its cells
//     are its edges;
//   loop (VGTLoop, 1): a wire of a face, the domain of the face;
//   vertex domain (VGTVertexDomain, 0): a vertex that lies in no edge.
//
// A domain stands for its OCCT shape without orientation, as cells do. It
// keeps the orientation that the shape had, composed from the body down,
// when the factory first read it; the orientations of its cells in it are
// taken from there.
class VGTDomain : public VGTTopology
{
  VGTDeclareClass(VGTDomain)

  unsigned int GetTypeCode() const override;

  // 3 for a lump, 2 for a shell, 1 for a wire or a loop, 0 for a vertex
  // domain.
  int GetDimension() const;

  // The domain's own cells, those of its dimension, in order: a lump's
  // volumes, a shell's faces, a wire's or a loop's edges in the order they
  // connect (BRepTools_WireExplorer; a loop's on its face taken FORWARD),
  // a vertex domain's vertex. `index` runs from 1; out of range gives null.
  // The orientation of the cell in the domain goes to `orientation` when
  // given.
  int GetNbCells() const;
  VGTCell* GetCell(int index, short* orientation = nullptr) const;
  // The orientation of the cell in the domain (1 or -1); 0 when the cell is
  // not one of the domain's own, or occurs in it with both orientations.
  short GetOrientation(const VGTCell* cell) const;

  // The cells of the dimension in the domain, each once, in the domain's
  // order; none for a dimension above the domain's. The list is emptied
  // first.
  void GetAllCells(VGTListPtrVGTCell& cells, int dimension) const;

  // Whether the domain is closed: a shell without free edges, a wire or a
  // loop whose ends meet, a lump whose shells are all closed. A vertex
  // domain is not closed.
  bool IsClosed() const;

  // Puts the cell into a shell or a wire that a body made empty
  // (VGTBody::CreateShell, CreateWire) with its orientation in it (1 or -1):
  // a face into a shell, an edge into a wire. `position` (from 1) is where
  // the cell goes; 0, or a position past the end, appends it. The cell is
  // shared, not copied. Raises a VGTGeometryError for a domain read from a
  // shape (which other bodies may hold), a removed domain or cell, a cell of
  // another factory or of the wrong kind, or another orientation.
  void AddCell(VGTCell* cell, short orientation = 1, int position = 0);

  // ---- Bodies from domains: turning a domain over
  // The modeler's domain inversion: the domain turned over in place, for
  // every body that holds it. Each of its cells takes the opposite
  // orientation in it (a shell's faces turn their material to the other
  // side, a wire's edges run the other way); a lump turns its volumes'
  // shells over, so that its volumes lie outside their faces. A vertex
  // domain stays as it is. Raises a VGTGeometryError for a removed domain.
  void Invert();

  explicit VGTDomain(VGTDomainImpl* impl);

protected:
  ~VGTDomain() override = default;
};

VGTDeclareHandle(VGTDomain);

#endif
