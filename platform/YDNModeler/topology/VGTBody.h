#ifndef VGTBody_H
#define VGTBody_H

#include "VGTListPtrVGTCell.h"
#include "VGTListPtrVGTEdge.h"
#include "VGTListPtrVGTFace.h"
#include "VGTRawCollVGTLONG32.h"
#include "VGTString.h"
#include "VGTTopology.h"

class VGTCell;
class VGTDomain;
class VGTMathBox;
class VGTEdge;
class VGTFace;
class VGTShell;
class VGTVertex;
class VGTWire;
class VGTYDNJournalList;
struct VGTBodyImpl;

// {F83BF0DB-507C-4C66-B467-6283D1EA746E}
extern const IID IID_VGTBody;

// A body: a list of domains (VGTDomain): lumps, shells, wires and vertex
// domains. Its shape is the OCCT compound of its domains' shapes.
//
// A body is completed before it is handed out (VGTMakeBodyFromShape):
// completion interns its cells and builds what the queries below read (the
// cells by dimension, the faces of each edge, the edges of each vertex, the
// shell of each face, the membership of cells). A body that is not
// completed still answers; it fails the modeler's validity test.
//
// The body's order of cells is OCCT's order of first occurrence in a
// depth-first walk of its shape (TopExp::MapShapes).
class VGTBody : public VGTTopology
{
  VGTDeclareClass(VGTBody)

  unsigned int GetTypeCode() const override;
  // Not completed: VGTYDNObjectNotCompleted.
  VGTYDNObject_Invalidity GetInvalidity() const override;
  bool IsCompleted() const;

  // The domains, `index` from 1; out of range gives null. Every domain has
  // the orientation 1 in its body.
  int GetNbDomains() const;
  VGTDomain* GetDomain(int index, short* orientation = nullptr) const;

  // The highest dimension of the body's domains (3 for a lump, 2 for a
  // shell, 1 for a wire, 0 for a vertex domain), -1 for a body without
  // domains. `oneDimension`, when given, tells whether every domain has
  // that dimension (false without domains).
  int GetDimension(bool* oneDimension = nullptr) const;

  // The body's cells of the dimension (0 vertices, 1 edges, 2 faces, 3
  // volumes), in the body's order. The list is emptied first.
  void GetAllCells(VGTListPtrVGTCell& cells, int dimension) const;
  // Whether the cell is one of the body's cells.
  bool Contains(const VGTCell* cell) const;

  // The faces that the edge bounds in the body, in the body's order of
  // faces, with the edge's side on each (VGTEdge::GetSide): a face that the
  // edge bounds twice (a seam) comes twice, with each side. Both lists are
  // emptied first; they stay empty for an edge that is not the body's.
  void GetEdgeFaces(const VGTEdge* edge, VGTListPtrVGTFace& faces, VGTRawCollVGTLONG32* sides = nullptr) const;
  // The edges of the body at the vertex, in the body's order of edges. The
  // list is emptied first.
  void GetVertexEdges(const VGTVertex* vertex, VGTListPtrVGTEdge& edges) const;
  // The first shell of the body, in the body's order, that holds the face,
  // and the face's orientation in it; null (orientation 0) when none does.
  VGTShell* GetFaceShell(const VGTFace* face, short* orientation = nullptr) const;

  // Building (VGTGeoFactory::CreateBody makes an empty body). The location
  // code says how a domain is attached: 3, the only one the modeler knows,
  // shares it, so the body holds the very domain object (and its cells)
  // that other bodies may hold too. Any other code raises a
  // VGTGeometryError, as do a removed body and the wrong inputs named below.

  // A new empty shell or wire in the body's factory, not yet in the body:
  // fill it (VGTDomain::AddCell), then add it (AddDomain).
  VGTShell* CreateShell(int locationCode = 3);
  VGTWire* CreateWire(int locationCode = 3);
  // Appends the domain (a lump, shell, wire or vertex domain of the body's
  // factory) to the body's domains; a domain the body holds already is not
  // added again. Raises for null, a removed domain, one of another factory,
  // or a face's loop. The body's shape and map follow its domains; a
  // completed body stays completed.
  void AddDomain(VGTDomain* domain, int locationCode = 3);
  // Completion: the body's shape becomes the compound of its domains, its
  // cells are interned (an OCCT sub-shape already known to the factory is
  // the same cell) and its adjacency is built. With `check`, OCCT's shape
  // check (BRepCheck_Analyzer) must pass, else a VGTGeometryError is raised
  // and the body stays as it was. A non-empty `name` renames the body. The
  // journal is accepted and left as it is: completion reports nothing.
  void Complete(bool check = false, const VGTString& name = VGTString(), VGTYDNJournalList* journal = nullptr);

  // The body's name: "Unknown" unless set. A removed body has the empty
  // name and ignores a new one.
  VGTString GetName() const;
  void SetName(const VGTString& name);

  // ---- Bounding box
  // The smallest axis-aligned box of the body's geometry (its faces, edges
  // and vertices, without their tolerances) into `box`. A removed body or
  // a body without domains gives the empty box.
  void GetBoundingBox(VGTMathBox& box) const;

  explicit VGTBody(VGTBodyImpl* impl);

protected:
  ~VGTBody() override = default;
};

VGTDeclareHandle(VGTBody);

#endif
