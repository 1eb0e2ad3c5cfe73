// Shapes that enter the modeler from outside (the bridge, a stream file) are
// checked once, at entry: OCCT's shape check and the orientation test of
// solids. A shape that fails is refused with the reason, which check on
// which sub-shape, and the factory holds nothing of it afterwards; sound
// shapes enter as before.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <BinTools.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>

#include "RZQTestDebugOutput.h"
#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTGeometricType.h"
#include "VGTOCCTBridge.h"
#include "VGTYDNStream.h"
#include "VGTYDNStreamFormat.hxx"

namespace
{
namespace Format = VGTYDNStreamFormat;
using Bytes = std::vector<unsigned char>;

// What a factory holds when nothing is in it.
const std::string Empty = RZQTestCensus(RZQTestFactory());

// A face on no surface, bounded by the wire of a 10 x 10 square.
TopoDS_Shape FaceWithoutSurface()
{
  TopoDS_Face face;
  BRep_Builder builder;
  builder.MakeFace(face);
  builder.Add(face, RZQTestRectangleWire(10.0, 10.0));
  return face;
}

// A "solid" whose shell is the 10 x 10 x 10 box without its top face.
TopoDS_Shape OpenShellSolid()
{
  BRep_Builder builder;
  TopoDS_Shell shell;
  builder.MakeShell(shell);
  int index = 0;
  for (TopExp_Explorer it(BRepPrimAPI_MakeBox(10.0, 10.0, 10.0).Shape(), TopAbs_FACE); it.More(); it.Next())
    if (++index != 6)
      builder.Add(shell, it.Current());
  TopoDS_Solid solid;
  builder.MakeSolid(solid);
  builder.Add(solid, shell);
  return solid;
}

// The 10 x 10 x 10 box turned inside out.
TopoDS_Shape InsideOutBox()
{
  return BRepPrimAPI_MakeBox(10.0, 10.0, 10.0).Shape().Reversed();
}

// A prism 10 high over a bow tie: a polygon whose sides cross.
TopoDS_Shape SelfIntersectingPrism()
{
  BRepBuilderAPI_MakePolygon polygon(gp_Pnt(0, 0, 0), gp_Pnt(10, 10, 0), gp_Pnt(10, 0, 0), gp_Pnt(0, 10, 0),
                                     Standard_True);
  const TopoDS_Face base = BRepBuilderAPI_MakeFace(polygon.Wire(), Standard_True).Face();
  return BRepPrimAPI_MakePrism(base, gp_Vec(0, 0, 10)).Shape();
}

// The 10 x 10 x 10 box with its vertex at the origin moved to (-3, -3, -3),
// its edges and faces left where they were.
TopoDS_Shape BoxWithMovedVertex()
{
  const TopoDS_Shape box = BRepPrimAPI_MakeBox(10.0, 10.0, 10.0).Shape();
  for (TopExp_Explorer it(box, TopAbs_VERTEX); it.More(); it.Next())
  {
    const TopoDS_Vertex& vertex = TopoDS::Vertex(it.Current());
    if (BRep_Tool::Pnt(vertex).Distance(gp_Pnt(0, 0, 0)) < 1e-9)
    {
      BRep_Builder().UpdateVertex(vertex, gp_Pnt(-3, -3, -3), 1e-7);
      break;
    }
  }
  return box;
}

// A vertex at a coordinate that is no number.
TopoDS_Shape VertexAt(double x)
{
  TopoDS_Vertex vertex;
  BRep_Builder().MakeVertex(vertex, gp_Pnt(x, 0, 0), 1e-7);
  return vertex;
}

struct BadShape
{
  const char* what;
  TopoDS_Shape shape;
  // What the reason says: the check and the sub-shape.
  const char* reason;
};

std::vector<BadShape> BadShapes()
{
  return {
    {"a face without a surface", FaceWithoutSurface(), "the geometry check fails on face 1 of 1: it carries no surface"},
    {"an open-shell solid", OpenShellSolid(), "shell 1 of 1"},
    {"an inside-out box", InsideOutBox(), "the orientation test of solids fails on solid 1 of 1"},
    {"a self-intersecting prism", SelfIntersectingPrism(), "OCCT's shape check (BRepCheck_Analyzer) fails on"},
    {"a box with one vertex moved", BoxWithMovedVertex(), "OCCT's shape check (BRepCheck_Analyzer) fails on"},
    {"a vertex at NaN", VertexAt(std::nan("")), "the coordinates check fails on vertex 1 of 1"},
    {"a vertex beyond the infinity", VertexAt(1e300), "the coordinates check fails on vertex 1 of 1"},
  };
}

std::string PayloadOf(const TopoDS_Shape& shape)
{
  std::ostringstream stream;
  BinTools::Write(shape, stream, Standard_False, Standard_False, BinTools_FormatVersion_VERSION_4);
  return stream.str();
}

// A stream file that holds the shape as its one body.
Bytes FileOfBody(const TopoDS_Shape& shape)
{
  BRep_Builder builder;
  TopoDS_Compound objects, body;
  builder.MakeCompound(objects);
  builder.MakeCompound(body);
  builder.Add(body, shape);
  builder.Add(objects, body);
  return Format::Encode(0.001, {Format::Entry{Format::EntryKind::Body, VGTBodyType, 1, {}}}, PayloadOf(objects));
}

// The error's message when loading the bytes is refused; empty when they load.
std::string LoadRefusal(const Bytes& bytes, std::string* kind = nullptr)
{
  const std::string path = ::testing::TempDir() + "VGTShapeEntryCheckTest_" + std::to_string(::getpid()) + ".nydn";
  {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::string message;
  try
  {
    VGTCloseYDNContainer(VGTLoadYDNContainer(path.c_str()));
  }
  catch (VGTError* error)
  {
    message = error->GetNLSMessage().CastToCharPtr();
    if (kind)
      *kind = error->GetErrorKind();
    Flush(error);
  }
  std::remove(path.c_str());
  return message;
}
}  // namespace

TEST(VGTShapeEntryCheckTest, BadShapesAreRefusedAtTheBridgeWithTheReason)
{
  for (const BadShape& bad : BadShapes())
  {
    SCOPED_TRACE(bad.what);
    RZQTestFactory factory;
    const RZQTestDebugOutput debug;
    EXPECT_EQ(VGTMakeBodyFromShape(factory, bad.shape), nullptr);
    EXPECT_NE(debug.Text().find("VGTMakeBodyFromShape refuses the shape: "), std::string::npos) << debug.Text();
    EXPECT_NE(debug.Text().find(bad.reason), std::string::npos) << debug.Text();
    EXPECT_EQ(RZQTestCensus(factory), Empty);
  }
}

TEST(VGTShapeEntryCheckTest, BadShapesAreRefusedInAStreamFileWithTheReason)
{
  for (const BadShape& bad : BadShapes())
  {
    SCOPED_TRACE(bad.what);
    std::string kind;
    const std::string message = LoadRefusal(FileOfBody(bad.shape), &kind);
    EXPECT_EQ(kind, "VGTYDNStreamError");
    EXPECT_NE(message.find("object 1 (tag 1) is refused: "), std::string::npos) << message;
    EXPECT_NE(message.find(bad.reason), std::string::npos) << message;
  }
}

TEST(VGTShapeEntryCheckTest, SoundShapesEnterAsBefore)
{
  const struct
  {
    const char* what;
    TopoDS_Shape shape;
    int faces;
  } cases[] = {
    {"a box", BRepPrimAPI_MakeBox(10.0, 10.0, 10.0).Shape(), 6},
    {"a cylinder", BRepPrimAPI_MakeCylinder(2.0, 5.0).Shape(), 3},
    {"an open box (a shell)", RZQTestOpenBox(), 5},
    {"a box and a wire", RZQTestCompound({RZQTestBox(), RZQTestSquareWire()}), 6},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    RZQTestFactory factory;
    const RZQTestDebugOutput debug;
    VGTBody* body = VGTMakeBodyFromShape(factory, c.shape);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(static_cast<int>(RZQTestCellsOf(body, 2).size()), c.faces);
    EXPECT_EQ(debug.Text(), "");
    EXPECT_EQ(LoadRefusal(FileOfBody(c.shape)), "");
    // A body's own shape comes back as that body.
    EXPECT_EQ(VGTMakeBodyFromShape(factory, VGTShapeOf(body)), body);
  }
}
