// The entry check of shapes that come from outside the modeler.

#include "VGTShapeEntryCheck.hxx"

#include <cmath>
#include <cstring>
#include <sstream>
#include <unordered_set>
#include <vector>

#include <BRepBndLib.hxx>
#include <BRepCheck.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepCheck_Result.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Bnd_Box.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_ListOfShape.hxx>
#include <TopoDS_TShape.hxx>

#include "VGTTopologyImpl.hxx"

namespace
{
const char* TypeName(TopAbs_ShapeEnum type)
{
  static const char* const names[] = {"compound", "compsolid", "solid", "shell", "face", "wire", "edge", "vertex"};
  return type >= TopAbs_COMPOUND && type <= TopAbs_VERTEX ? names[type] : "shape";
}

// "face 2 of 6": the sub-shape by its kind and its place in OCCT's map of
// the shape's sub-shapes of that kind.
std::string Name(const TopoDS_Shape& whole, const TopoDS_Shape& sub)
{
  TopTools_IndexedMapOfShape map;
  TopExp::MapShapes(whole, sub.ShapeType(), map);
  const int index = map.FindIndex(sub);
  std::string name = TypeName(sub.ShapeType());
  if (index > 0)
    name += " " + std::to_string(index) + " of " + std::to_string(map.Extent());
  return name;
}

// OCCT's reader takes an orientation byte as it stands, and loading an enum
// that holds a value outside its range is undefined (OCCT's iterators index
// tables by it, composing it even when asked not to): the stored values are
// read as bytes, straight from the shapes and the child lists. OCCT gives
// no access to either; an explicit instantiation names private members
// without access checks, which is the standard's one way to reach them.
template <class Tag, typename Tag::Type Member>
struct VGTMemberOf
{
  friend typename Tag::Type MemberPointer(Tag) { return Member; }
};
struct VGTOrientationMember
{
  using Type = TopAbs_Orientation TopoDS_Shape::*;
  friend Type MemberPointer(VGTOrientationMember);
};
struct VGTChildrenMember
{
  using Type = TopoDS_ListOfShape TopoDS_TShape::*;
  friend Type MemberPointer(VGTChildrenMember);
};
template struct VGTMemberOf<VGTOrientationMember, &TopoDS_Shape::myOrient>;
template struct VGTMemberOf<VGTChildrenMember, &TopoDS_TShape::myShapes>;

static_assert(sizeof(TopAbs_Orientation) == sizeof(unsigned int), "an orientation is stored as an int");
unsigned int StoredOrientation(const TopoDS_Shape& shape)
{
  unsigned int value = 0;
  std::memcpy(&value, &(shape.*MemberPointer(VGTOrientationMember())), sizeof value);
  return value;
}

// The children as stored, without composing their orientations.
const TopoDS_ListOfShape& StoredChildren(const TopoDS_Shape& shape)
{
  return shape.TShape().get()->*MemberPointer(VGTChildrenMember());
}

bool Finite(const gp_Pnt& point, double infinity)
{
  for (int i = 1; i <= 3; ++i)
    if (!std::isfinite(point.Coord(i)) || std::abs(point.Coord(i)) > infinity)
      return false;
  return true;
}

std::string CheckVertices(const TopoDS_Shape& shape, double infinity)
{
  TopTools_IndexedMapOfShape vertices;
  TopExp::MapShapes(shape, TopAbs_VERTEX, vertices);
  for (int i = 1; i <= vertices.Extent(); ++i)
  {
    const TopoDS_Vertex& vertex = TopoDS::Vertex(vertices(i));
    const double tolerance = BRep_Tool::Tolerance(vertex);
    if (!Finite(BRep_Tool::Pnt(vertex), infinity) || !std::isfinite(tolerance) || tolerance < 0.0)
      return "the coordinates check fails on vertex " + std::to_string(i) + " of " +
             std::to_string(vertices.Extent()) + ": its point or tolerance is not a finite number within " +
             "the factory's infinity";
  }
  return std::string();
}

// OCCT's shape check itself crashes on a face without a surface: each face
// must carry one, and each edge that is not degenerate a curve.
std::string CheckCarriers(const TopoDS_Shape& shape)
{
  TopTools_IndexedMapOfShape faces, edges;
  TopExp::MapShapes(shape, TopAbs_FACE, faces);
  for (int i = 1; i <= faces.Extent(); ++i)
  {
    TopLoc_Location location;
    if (BRep_Tool::Surface(TopoDS::Face(faces(i)), location).IsNull())
      return "the geometry check fails on face " + std::to_string(i) + " of " + std::to_string(faces.Extent()) +
             ": it carries no surface";
  }
  TopExp::MapShapes(shape, TopAbs_EDGE, edges);
  for (int i = 1; i <= edges.Extent(); ++i)
  {
    const TopoDS_Edge& edge = TopoDS::Edge(edges(i));
    Handle(Geom2d_Curve) pcurve;
    Handle(Geom_Surface) surface;
    TopLoc_Location location;
    double first = 0.0, last = 0.0;
    BRep_Tool::CurveOnSurface(edge, pcurve, surface, location, first, last);
    if (!BRep_Tool::Degenerated(edge) && !BRep_Tool::IsGeometric(edge) && pcurve.IsNull())
      return "the geometry check fails on edge " + std::to_string(i) + " of " + std::to_string(edges.Extent()) +
             ": it carries no curve";
  }
  return std::string();
}

// The first faulty status of the analysis, from the vertices up: on which
// sub-shape, and in which context when it is one.
std::string FirstFault(const TopoDS_Shape& shape, const BRepCheck_Analyzer& analyzer)
{
  const std::string check = "OCCT's shape check (BRepCheck_Analyzer) fails on ";
  std::string fault;
  VGTShapeEntry::ForEachFault(shape, analyzer,
                              [&](const TopoDS_Shape& sub, int index, int count, const TopoDS_Shape* context,
                                  BRepCheck_Status status) {
                                fault = check + TypeName(sub.ShapeType()) + " " + std::to_string(index) + " of " +
                                        std::to_string(count) + (context ? " in " + Name(shape, *context) : "") +
                                        ": " + VGTShapeEntry::StatusText(status);
                                return false;
                              });
  return fault.empty() ? check + "the shape" : fault;
}

std::string CheckWithOCCT(const TopoDS_Shape& shape)
{
  BRepCheck_Analyzer analyzer(shape);
  if (analyzer.IsValid())
    return std::string();
  return FirstFault(shape, analyzer);
}

// A point far outside each solid must lie outside it.
std::string CheckSolidOrientation(const TopoDS_Shape& shape)
{
  TopTools_IndexedMapOfShape solids;
  TopExp::MapShapes(shape, TopAbs_SOLID, solids);
  // The map keeps the first occurrence of each solid with its orientation
  // composed from the shape down.
  for (int i = 1; i <= solids.Extent(); ++i)
    if (!VGTShapeEntry::IsOutsideOut(solids(i)))
      return "the orientation test of solids fails on solid " + std::to_string(i) + " of " +
             std::to_string(solids.Extent()) + ": a point far outside it does not classify as outside " +
             "(the solid is inside out or not closed)";
  return std::string();
}
}  // namespace

std::string VGTShapeEntry::CheckOrientations(const TopoDS_Shape& shape)
{
  if (shape.IsNull())
    return std::string();
  if (StoredOrientation(shape) > TopAbs_EXTERNAL)
    return "the orientation check fails on the shape itself: its stored orientation " +
           std::to_string(StoredOrientation(shape)) + " is none of OCCT's four";
  // Every sub-shape once, by its TShape, without recursion: a forged file
  // may nest deeply.
  std::unordered_set<const TopoDS_TShape*> seen{shape.TShape().get()};
  std::vector<TopoDS_Shape> pending{shape};
  while (!pending.empty())
  {
    const TopoDS_Shape parent = pending.back();
    pending.pop_back();
    for (TopoDS_ListIteratorOfListOfShape child(StoredChildren(parent)); child.More(); child.Next())
    {
      const TopoDS_Shape& sub = child.Value();
      if (sub.IsNull())
        continue;
      if (const unsigned int stored = StoredOrientation(sub); stored > TopAbs_EXTERNAL)
        return std::string("the orientation check fails on a ") + TypeName(sub.ShapeType()) + " in a " +
               TypeName(parent.ShapeType()) + ": its stored orientation " + std::to_string(stored) +
               " is none of OCCT's four";
      if (seen.insert(sub.TShape().get()).second)
        pending.push_back(sub);
    }
  }
  return std::string();
}

std::string VGTShapeEntry::Check(const TopoDS_Shape& shape, double infinity)
{
  if (shape.IsNull())
    return std::string();
  std::string reason = CheckOrientations(shape);
  try
  {
    if (reason.empty())
      reason = CheckVertices(shape, infinity);
    if (reason.empty())
      reason = CheckCarriers(shape);
    if (reason.empty())
      reason = CheckWithOCCT(shape);
    if (reason.empty())
      reason = CheckSolidOrientation(shape);
  }
  catch (const Standard_Failure& failure)
  {
    reason = std::string("the shape check fails: OCCT raised ") + failure.DynamicType()->Name() + " (" +
             failure.GetMessageString() + ")";
  }
  return reason;
}

std::string VGTShapeEntry::StatusText(BRepCheck_Status status)
{
  std::ostringstream text;
  BRepCheck::Print(status, text);
  std::string name = text.str();
  while (!name.empty() && (name.back() == '\n' || name.back() == ' '))
    name.pop_back();
  return name;
}

void VGTShapeEntry::ForEachFault(const TopoDS_Shape& shape, const BRepCheck_Analyzer& analyzer,
                                 const std::function<bool(const TopoDS_Shape&, int, int, const TopoDS_Shape*,
                                                          BRepCheck_Status)>& fault)
{
  for (int type = TopAbs_VERTEX; type >= TopAbs_COMPOUND; --type)
  {
    TopTools_IndexedMapOfShape subs;
    TopExp::MapShapes(shape, TopAbs_ShapeEnum(type), subs);
    for (int i = 1; i <= subs.Extent(); ++i)
    {
      const Handle(BRepCheck_Result)& result = analyzer.Result(subs(i));
      if (result.IsNull())
        continue;
      for (const BRepCheck_Status status : result->Status())
        if (status != BRepCheck_NoError && !fault(subs(i), i, subs.Extent(), nullptr, status))
          return;
      for (result->InitContextIterator(); result->MoreShapeInContext(); result->NextShapeInContext())
      {
        const TopoDS_Shape context = result->ContextualShape();
        for (const BRepCheck_Status status : result->StatusOnShape())
          if (status != BRepCheck_NoError && !fault(subs(i), i, subs.Extent(), &context, status))
            return;
      }
    }
  }
}

bool VGTShapeEntry::IsOutsideOut(const TopoDS_Shape& solid)
{
  // A point beyond the solid's box, on the diagonal.
  Bnd_Box box;
  BRepBndLib::Add(solid, box);
  if (box.IsVoid())
    return true;
  double xmin, ymin, zmin, xmax, ymax, zmax;
  box.Get(xmin, ymin, zmin, xmax, ymax, zmax);
  const double reach = gp_Pnt(xmin, ymin, zmin).Distance(gp_Pnt(xmax, ymax, zmax)) + 1.0;
  BRepClass3d_SolidClassifier classifier(solid, gp_Pnt(xmax + reach, ymax + reach, zmax + reach),
                                         Precision::Confusion());
  return classifier.State() == TopAbs_OUT;
}

VGTBody* VGTTopologyInternals::OwnBody(VGTGeoFactory* factory, const TopoDS_Shape& shape)
{
  return ReadBody(factory, shape, true);
}
