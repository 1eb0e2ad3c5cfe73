#ifndef VGTTopologyImpl_HXX
#define VGTTopologyImpl_HXX

// Platform-internal: the OCCT side of cells, domains and bodies, and how a
// factory interns them (the pattern of VGTGeometryImpl.hxx).
//
// Each cell and domain keeps the OCCT shape it stands for; the factory
// finds it again by the shape's TShape, location and role (VGTShapeKey).
// What a cell or domain is made of (a face's loops, a shell's faces, an
// edge's vertices and curve) is read from OCCT the first time it is asked
// and kept. A body keeps its compound and, once mapped, its cells by
// dimension and the adjacency that only a body can tell (the faces of an
// edge, the edges of a vertex, the shell of a face).

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <Geom2d_Curve.hxx>
#include <TopoDS_Shape.hxx>

#include "VGTGeoFactoryImpl.hxx"
#include "VGTGeometryImpl.hxx"
#include "VGTListPtrVGTCell.h"
#include "VGTUuid.h"

class VGTBody;
class VGTCell;
class VGTDomain;
class VGTEdgeCurve;
class VGTLoop;
class VGTPCurve;
class VGTPoint;
class VGTShell;
class VGTSurface;
class VGTVertex;

// The role in which the modeler takes an OCCT shape.
enum class VGTShapeRole : int
{
  Vertex = 1,
  Edge,
  Face,
  Volume,       // a solid, as a cell
  Lump,         // a solid or a compsolid, as a domain
  Shell,        // a shell
  FaceShell,    // a face that lies in no shell, as a shell
  Wire,         // a wire of the body
  EdgeWire,     // an edge that lies in no wire, as a wire
  Loop,         // a wire of a face
  VertexDomain, // a vertex that lies in no edge
  Body
};

// What every cell, domain and body keeps: the keys under which its factory
// finds it. They leave the factory's table with the implementation, that is
// when the object is removed or its factory closes.
struct VGTTopologyImpl : VGTGeometryImpl
{
  ~VGTTopologyImpl() override;

  VGTGeoFactory* factory = nullptr;
  VGTShapeKey keys[2];
  int keyCount = 0;
};

struct VGTCellImpl : VGTTopologyImpl
{
  // The sub-shape, FORWARD, with its location.
  TopoDS_Shape shape;
  // The cell's tracking UUID, when it has one (VGTCellTrackingUuid.hxx):
  // it goes with the implementation when the cell is removed.
  bool hasTrackingUuid = false;
  VGTUuid trackingUuid;
  // An edge that divides a closed face brought into a factory whose
  // hidden-seam switch is on (VGTMakeBodyFromShape): a hidden seam, and so
  // are the pieces and images that operators make of it.
  bool hiddenSeam = false;
};

struct VGTVertexImpl : VGTCellImpl
{
  VGTPoint* point = nullptr;
};

struct VGTEdgeImpl : VGTCellImpl
{
  bool verticesRead = false;
  VGTVertex* start = nullptr;
  VGTVertex* end = nullptr;
  bool curveRead = false;
  VGTEdgeCurve* curve = nullptr;
};

struct VGTFaceImpl : VGTCellImpl
{
  VGTSurface* surface = nullptr;
  bool loopsRead = false;
  std::vector<VGTLoop*> loops;
  std::vector<short> positions;
};

struct VGTVolumeImpl : VGTCellImpl
{
  // The solid as it occurred when the factory first read it: its shells
  // are read from it.
  TopoDS_Shape occurrence;
  bool shellsRead = false;
  std::vector<VGTShell*> shells;
};

struct VGTDomainImpl : VGTTopologyImpl
{
  VGTShapeRole role = VGTShapeRole::Shell;
  // The domain's shape as it occurred, orientation composed from the body
  // down, when the factory first read it.
  TopoDS_Shape shape;
  // For a loop: the face, FORWARD, whose wire it is.
  TopoDS_Shape face;
  bool cellsRead = false;
  std::vector<VGTCell*> cells;
  std::vector<short> orientations;
  // The cells with their orientations, by address, for GetOrientation.
  std::vector<std::pair<const VGTCell*, short>> byCell;
  int closed = -1;
  // Made empty by a body (VGTBody::CreateShell, CreateWire) and filled cell
  // by cell: its shape is rebuilt from its cells.
  bool built = false;
};

// A table from the cells of one body to their positions in the body's
// lists: open addressing on the cell's address, one block of memory.
class VGTCellTable
{
public:
  void Reserve(std::size_t count);
  // The position of the cell, or -1.
  int Find(const VGTCell* cell) const;
  // Records the cell at the position unless it is there; answers the
  // position it has and whether it was new.
  std::pair<int, bool> Insert(const VGTCell* cell, int position);

private:
  std::size_t Slot(const VGTCell* cell) const;
  void Grow();

  std::vector<std::pair<const VGTCell*, int>> m_slots;
  std::size_t m_count = 0;
};

struct VGTBodyImpl : VGTTopologyImpl
{
  TopoDS_Shape shape;
  std::vector<VGTDomain*> domains;
  bool completed = false;
  std::string name = "Unknown";
  // Made empty by a factory (VGTGeoFactory::CreateBody): its compound is
  // its first key.
  bool built = false;
  // The count of changes to built domains when the body last compared its
  // compound with its domains (Refresh).
  unsigned long revision = 0;

  // Built by VGTTopologyInternals::Map.
  bool mapped = false;
  std::vector<VGTCell*> cells[4];
  VGTCellTable positions;
  // Edge i bounds the faces faceOfEdge[firstFaceOfEdge[i] ..
  // firstFaceOfEdge[i + 1]) with the sides sideOfEdge (positions in
  // cells[2]).
  std::vector<int> firstFaceOfEdge;
  std::vector<int> faceOfEdge;
  std::vector<short> sideOfEdge;
  std::vector<int> firstEdgeOfVertex;
  std::vector<int> edgeOfVertex;
  // The first shell of each face (null for a face in no shell).
  std::vector<VGTShell*> shellOfFace;
  // For an intersection wire (VGTHQWTopIntersect): the tool it was cut
  // with, which the compatible operator classifies the pieces against.
  TopoDS_Shape sectionTool;
};

struct VGTEdgeCurveImpl : VGTCurveImpl
{
  // The edge, FORWARD, and its 3-D curve before the location.
  TopoDS_Shape edge;
  Handle(Geom_Curve) basis;
  bool pcurvesRead = false;
  std::vector<VGTPCurve*> pcurves;

  Handle(Geom_Curve) Basis() const override { return basis; }
};

struct VGTPCurveImpl : VGTCurveImpl
{
  Handle(Geom2d_Curve) pcurve;
  Handle(Geom_Surface) surfaceKey;
  TopLoc_Location surfaceLocation;
  VGTSurface* surface = nullptr;

  // The form of the 2-D curve, in the parameter plane.
  unsigned int MathFormType(int& dimension) const override;
};

namespace VGTTopologyInternals
{
// The key of the shape in the role.
VGTShapeKey KeyOf(const TopoDS_Shape& shape, VGTShapeRole role);
// Adopts a new object into the factory and files it under the keys its
// implementation holds. A null object (the class allocator ran out) gives
// null, and the implementation is deleted.
template <class Object>
Object* File(VGTGeoFactory* factory, Object* made, VGTTopologyImpl* impl);
void FileObject(VGTGeoFactory* factory, VGTGeometry* made, VGTTopologyImpl* impl);

// The live object of the factory that stands for the shape in the role;
// null when there is none or the factory is closed.
VGTGeometry* Find(const VGTGeoFactory* factory, const TopoDS_Shape& shape, VGTShapeRole role);

// The cell of the factory for the sub-shape (a vertex, an edge, a face, or
// a solid as a volume): the live one, else a new one. `made` tells which.
// Null for a closed factory or a null shape.
VGTCell* InternCell(VGTGeoFactory* factory, const TopoDS_Shape& shape, VGTShapeRole role, bool* made = nullptr);
// The role of a cell of the type code: vertex, edge, face, else volume.
VGTShapeRole CellRoleOf(unsigned int typeCode);
// The live cell of the factory for the sub-shape in its role, else the cell
// of a new body read from the sub-shape alone (a copied cell, a cell of a
// stream file that lay in no body). Null for a closed factory or a null
// shape.
VGTCell* CellOfShape(VGTGeoFactory* factory, const TopoDS_Shape& shape, VGTShapeRole role);
// The domain of the factory for the occurrence in the role: the live one,
// else a new one that keeps the occurrence.
VGTDomain* InternDomain(VGTGeoFactory* factory, const TopoDS_Shape& occurrence, VGTShapeRole role);

// The body of the factory that stands for the shape: the live one, else a
// new one holding the shape's domains. With `complete`, the body is
// completed (VGTBody). Null for a closed factory or a null shape.
VGTBody* ReadBody(VGTGeoFactory* factory, const TopoDS_Shape& shape, bool complete);
// Builds the body's cell lists and adjacency unless they are there.
VGTBodyImpl& Map(const VGTBody* body);
// Drops the body's cell lists and adjacency (and the supports they record),
// so that the next query builds them again from the body's domains.
void Unmap(const VGTBody* body);
// Brings the body's compound (and so its key and map) up to date with its
// domains: a domain that a body made may have taken cells since.
void Refresh(const VGTBody* body);
// Marks a change of a domain's shape, for Refresh.
void DomainChanged();
// The compound of the domains' shapes: the given shape itself when it is
// already that compound.
TopoDS_Shape BodyShape(const TopoDS_Shape& shape, const std::vector<VGTDomain*>& domains);

// The shape of a shell or wire that a body made: its cells with their
// orientations, in a FORWARD shell or wire.
TopoDS_Shape BuiltDomainShape(const VGTDomainImpl& impl);

// Files the object under a new key in place of its key at `index` (which
// may be the next free one): the shape it now stands for.
void Rekey(VGTGeometry* object, VGTTopologyImpl& impl, int index, const VGTShapeKey& key);

// The lookup by cell of the domain's cells (a cell met with both
// orientations has none); records the cells it had not recorded yet as the
// domain's supports.
void IndexCells(const VGTDomain* domain, VGTDomainImpl& impl);

// Records that `user` is built on each of the supports, which must be live
// objects of its factory not yet recorded for it (null entries are passed
// over).
void AddSupports(const VGTGeometry* user, VGTGeometry* const* supports, std::size_t count);
template <class Support>
void AddSupports(const VGTGeometry* user, const std::vector<Support*>& supports)
{
  const std::vector<VGTGeometry*> objects(supports.begin(), supports.end());
  AddSupports(user, objects.data(), objects.size());
}

// Adopts a new modeler object of no key into the factory; when the class
// allocator gave none, deletes the implementation and answers null.
template <class Object, class Impl>
Object* AdoptNew(VGTGeoFactory* factory, Object* made, Impl* impl)
{
  if (!made)
  {
    delete impl;
    return nullptr;
  }
  return VGTGeoFactoryInternals::Adopt(factory, made);
}

// The implementation of a live object; raises a VGTGeometryError for a
// removed object.
[[noreturn]] void RaiseRemoved();
template <class Impl>
Impl& LiveImplOf(const VGTGeometry* object)
{
  VGTGeometryImpl* impl = VGTGeometryAccess::LiveImpl(object);
  if (!impl)
    RaiseRemoved();
  return static_cast<Impl&>(*impl);
}
VGTCellImpl& CellImpl(const VGTCell* cell);
VGTDomainImpl& DomainImpl(const VGTDomain* domain);
// Whether the object is alive in an open factory.
inline bool IsLive(const VGTGeometry* object)
{
  return VGTGeometryAccess::LiveImpl(object) != nullptr;
}

// The item at the 1-based index, null out of range; the orientation, when
// asked, is `inRange` for an item and 0 for none.
template <class T>
T* OneBased(const std::vector<T*>& items, int index, short* orientation = nullptr, short inRange = 1)
{
  const bool found = index >= 1 && index <= static_cast<int>(items.size());
  if (orientation)
    *orientation = found ? inRange : 0;
  return found ? items[index - 1] : nullptr;
}

// The entry of the cell in a domain's lookup by cell (sorted by address), or
// where it would go.
template <class Entries>
auto LowerBoundByCell(Entries& entries, const VGTCell* cell)
{
  return std::lower_bound(entries.begin(), entries.end(), cell,
                          [](const auto& entry, const VGTCell* key) { return entry.first < key; });
}

// What cells and domains are made of, read from OCCT on first use.
VGTFaceImpl& Loops(const VGTCell* face);
VGTVolumeImpl& Shells(const VGTCell* volume);
VGTEdgeImpl& Vertices(const VGTCell* edge);
VGTDomainImpl& Cells(const VGTDomain* domain);

// The 2-D curve of a p-curve under its trims; its kind among the modeler's
// curve kinds (VGTLineType, VGTCircleType, VGTEllipseType,
// VGTNurbsCurveType), 0 for any other.
Handle(Geom2d_Curve) Carrier2d(const VGTPCurveImpl& impl);
unsigned int Kind2d(const VGTPCurveImpl& impl);
// The angle data of a p-circle or p-ellipse: `rotation` the angle of the
// conic's first axis from the u direction (towards v), and the angles of
// the ends of the p-curve's current limits (VGTPCircle, VGTPEllipse).
struct VGTPConicAngles
{
  double rotation = 0.0;
  double start = 0.0;
  double end = 0.0;
};
VGTPConicAngles PConicAngles(const VGTPCurveImpl& impl);
// The wrapper of the kind the 2-D curve has: a p-circle, a p-ellipse, else
// a plain p-curve (a p-line is one, told by its type code).
VGTPCurve* NewPCurve(VGTPCurveImpl* impl);

// A new curve of the edge (VGTEdge::GetCurve); null when OCCT keeps no 3-D
// curve for it.
VGTEdgeCurve* MakeEdgeCurve(VGTGeoFactory* factory, const TopoDS_Shape& edge);

// Appends to the list the cells it does not hold yet, in order; `seen`
// holds the cells already listed.
class VGTUniqueCells
{
public:
  explicit VGTUniqueCells(VGTListPtrVGTCell& cells) : m_cells(cells) { m_cells.RemoveAll(); }
  void Add(VGTCell* cell);
  template <class List>
  void AddAll(const List& cells)
  {
    for (int i = 1; i <= cells.Size(); ++i)
      Add(cells[i]);
  }

private:
  VGTListPtrVGTCell& m_cells;
  VGTCellTable m_seen;
};
}  // namespace VGTTopologyInternals

template <class Object>
Object* VGTTopologyInternals::File(VGTGeoFactory* factory, Object* made, VGTTopologyImpl* impl)
{
  if (!made)
  {
    delete impl;
    return nullptr;
  }
  FileObject(factory, made, impl);
  return made;
}

#endif
