// The debug dumps (RZQMoDump, RZQMoDumpOld, RZQMoJournalDump), captured
// from the debug output: a 10-cube and a cylinder in both formats, single
// cells, null and foreign addresses, a vertex far out, and the journal of
// a boolean of the cube and a plate through it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <gp_Ax2.hxx>
#include <gp_Elips.hxx>
#include <gp_Pnt.hxx>

#include "RZQMoBody.h"
#include "RZQMoDump.h"
#include "RZQMoJournalIterator.h"
#include "RZQMoJournalList.h"
#include "RZQTestDebugOutput.h"
#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTEdge.h"
#include "VGTEdgeCurve.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTInternalCellAttributeServices.h"
#include "VGTOCCTBridge.h"
#include "VGTShell.h"
#include "VGTUuid.h"
#include "VGTVertex.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

namespace
{
long long AddressOf(const void* object) { return static_cast<long long>(reinterpret_cast<std::intptr_t>(object)); }

// What the dump of the object at the address writes to the debug output.
std::string Numbered(const void* object)
{
  RZQTestDebugOutput output;
  RZQMoDump(AddressOf(object));
  return output.Text();
}
std::string Addressed(const void* object)
{
  RZQTestDebugOutput output;
  RZQMoDumpOld(AddressOf(object));
  return output.Text();
}
std::string Journal(const void* journal)
{
  RZQTestDebugOutput output;
  RZQMoJournalDump(AddressOf(journal));
  return output.Text();
}

std::vector<std::string> Lines(const std::string& text)
{
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// The lines that match the pattern, and the first group of each.
std::vector<std::string> Matches(const std::vector<std::string>& lines, const std::string& pattern)
{
  const std::regex re(pattern);
  std::vector<std::string> found;
  std::smatch match;
  for (const std::string& line : lines)
    if (std::regex_match(line, match, re))
      found.push_back(match.size() > 1 ? match[1].str() : line);
  return found;
}

std::string Tag(const VGTGeometry* object) { return std::to_string(object->GetTag()); }

std::string Fixed3(double x, double y, double z)
{
  char text[128];
  std::snprintf(text, sizeof text, "(%8.3f,%8.3f,%8.3f)", x, y, z);
  return text;
}

class RZQMoDumpTest : public ::testing::Test
{
protected:
  RZQMoDumpTest() : cube(VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 10, 10, 10))) {}

  RZQTestFactory factory;
  VGTBody* cube;
};
}  // namespace

TEST_F(RZQMoDumpTest, TheNumberedDumpOfACubeCountsItsCellsAndNumbersEachCellOnce)
{
  const std::string text = Numbered(cube);
  const std::vector<std::string> lines = Lines(text);
  ASSERT_GE(lines.size(), 4u) << text;
  EXPECT_EQ(lines[0], "Body0(B_" + Tag(cube) + ")");
  EXPECT_EQ(lines[1], "#Domain=1");
  // The cube's domain is a lump; the shell that bounds its volume is printed.
  VGTShell* shell = cube->GetFaceShell(static_cast<VGTFace*>(RZQTestCellsOf(cube, 2)[0]));
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(lines[2], "Shell0(S_" + Tag(shell) + ") #faces=6");
  EXPECT_EQ(lines[3], "Faces=6 Edges=12 Vertices=8");

  // Faces 0 to 5, each with its uuid and four edges.
  const std::vector<std::string> faces = Matches(lines, R"(Face(\d+)\(F_\d+\) uuid=[0-9a-f-]{36})");
  EXPECT_EQ(faces, (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
  EXPECT_EQ(Matches(lines, R"(\t\[[0-3]\] Edge.*)").size(), 24u);

  // Every edge is linear, without a Mid line; one number per edge tag,
  // the same under every face and in the edge list: numbers 0 to 11.
  const std::vector<std::string> edges = Matches(lines, R"((?:\t\[\d\] )?(Edge.*))");
  EXPECT_EQ(edges.size(), 24u + 12u);
  std::map<std::string, std::string> numberOfTag;
  std::set<std::string> numbers;
  const std::regex edgeLine(R"(Edge(\d+)\(E_(\d+)\) Linear )");
  for (const std::string& edge : edges)
  {
    std::smatch match;
    ASSERT_TRUE(std::regex_match(edge, match, edgeLine)) << edge;
    auto known = numberOfTag.emplace(match[2].str(), match[1].str());
    EXPECT_EQ(known.first->second, match[1].str()) << "edge E_" << match[2] << " renumbered";
    numbers.insert(match[1].str());
  }
  EXPECT_EQ(numberOfTag.size(), 12u);
  EXPECT_EQ(numbers.size(), 12u);
  EXPECT_EQ(text.find("Mid("), std::string::npos);

  // Each edge line is followed by its two ends, indented; the vertex list
  // gives the eight corners, each once, numbered 0 to 7.
  EXPECT_EQ(Matches(lines, R"(\t\tV\d \(.*\))").size(), 2u * 36u);
  std::set<std::string> corners;
  for (const std::string& vertex : Matches(lines, R"(V[0-7] (\(.*\)))"))
    corners.insert(vertex);
  std::set<std::string> expected;
  for (double x : {0.0, 10.0})
    for (double y : {0.0, 10.0})
      for (double z : {0.0, 10.0})
        expected.insert(Fixed3(x, y, z));
  EXPECT_EQ(corners, expected);
  EXPECT_EQ(lines.size(), 4u + 6u + 24u * 3u + 12u * 3u + 8u);
  EXPECT_EQ(text.back(), '\n');
}

TEST_F(RZQMoDumpTest, TwoNumberedDumpsOfTheSameBodyGiveTheSameText)
{
  const std::string first = Numbered(cube);
  // A dump of another object in between numbers from 0 again.
  EXPECT_EQ(Numbered(RZQTestCellsOf(cube, 1)[5]).substr(0, 5), "Edge0");
  EXPECT_EQ(Numbered(cube), first);
  EXPECT_EQ(first.find("0x"), std::string::npos);
}

TEST_F(RZQMoDumpTest, TheAddressDumpNamesObjectsByAddressAndTagWithPlainFixedCoordinates)
{
  const std::string text = Addressed(cube);
  const std::vector<std::string> lines = Lines(text);
  ASSERT_GE(lines.size(), 4u);
  char address[64];
  std::snprintf(address, sizeof address, " 0x%p tag=B_%d", static_cast<const void*>(cube), cube->GetTag());
  EXPECT_EQ(lines[0], std::string("Body") + address);
  EXPECT_EQ(lines[1], "#Domain=1");
  EXPECT_EQ(Matches(lines, R"(Shell 0x0x[0-9a-f]+ tag=S_\d+ #faces=6)").size(), 1u);
  EXPECT_EQ(lines[3], "Faces=6 Edges=12 Vertices=8");
  EXPECT_EQ(Matches(lines, R"(Face 0x0x[0-9a-f]+ tag=F_\d+ uuid=.*)").size(), 6u);
  EXPECT_EQ(Matches(lines, R"((?:\t\[\d\] )?Edge 0x0x[0-9a-f]+ tag=E_\d+ Linear )").size(), 36u);
  // Vertices in "%f", without their number.
  EXPECT_EQ(Matches(lines, R"(V 0x0x[0-9a-f]+ tag=V_\d+ \((?:0|10)\.000000,(?:0|10)\.000000,(?:0|10)\.000000\))").size(),
            8u);
  EXPECT_NE(text.find("(10.000000,0.000000,10.000000)"), std::string::npos);
}

TEST_F(RZQMoDumpTest, ACircularEdgeHasAMidLineAndAStraightOneNone)
{
  VGTBody* cylinder = VGTMakeBodyFromShape(factory, RZQTestCylinder());
  const std::vector<std::string> lines = Lines(Numbered(cylinder));
  // The cylinder of radius 5 and height 10: three faces, the two circles
  // and the seam, two vertices.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[3], "Faces=3 Edges=3 Vertices=2");
  int circles = 0;
  int straight = 0;
  for (std::size_t i = 0; i + 2 < lines.size(); ++i)
  {
    if (lines[i].rfind("Edge", 0) != 0 && lines[i].find("] Edge") == std::string::npos)
      continue;
    const bool circular = lines[i].find(" Circular ") != std::string::npos;
    EXPECT_TRUE(circular || lines[i].find(" Linear ") != std::string::npos) << lines[i];
    circular ? ++circles : ++straight;
    const bool mid = lines[i + 2].rfind("\t\tMid(", 0) == 0;
    EXPECT_EQ(mid, circular) << lines[i];
    // The middle of a whole circle lies across from its vertex (5, 0, z).
    if (mid)
    {
      EXPECT_TRUE(lines[i + 2] == "\t\tMid" + Fixed3(-5, 0, 0) || lines[i + 2] == "\t\tMid" + Fixed3(-5, 0, 10))
        << lines[i + 2];
    }
  }
  EXPECT_GT(circles, 0);
  EXPECT_GT(straight, 0);
}

TEST_F(RZQMoDumpTest, ASheetBodyPrintsItsShellDomain)
{
  // The five faces of the 10-cube other than its top.
  VGTBody* sheet = VGTMakeBodyFromShape(factory, RZQTestOpenBox());
  ASSERT_NE(sheet, nullptr);
  ASSERT_EQ(sheet->GetNbDomains(), 1);
  const std::vector<std::string> lines = Lines(Numbered(sheet));
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[2], "Shell0(S_" + Tag(sheet->GetDomain(1)) + ") #faces=5");
  EXPECT_EQ(lines[3], "Faces=5 Edges=12 Vertices=8");
}

TEST_F(RZQMoDumpTest, AnEllipticalEdgeOfAWireBodyUnderANullShell)
{
  // An ellipse of radii 8 and 4 in the plane z = 0, about the origin, its
  // major axis along x: the whole curve from (8, 0, 0), half way round at
  // (-8, 0, 0).
  const gp_Elips ellipse(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 8.0, 4.0);
  VGTBody* wire = VGTMakeBodyFromShape(factory, BRepBuilderAPI_MakeEdge(ellipse).Shape());
  ASSERT_NE(wire, nullptr);
  const std::string text = Numbered(wire);
  const std::string edge = "Edge0(E_" + Tag(RZQTestCellsOf(wire, 1)[0]) + ") Elliptical \n";
  const std::string vertex = "\t\tV0 " + Fixed3(8, 0, 0) + "\n";
  EXPECT_EQ(text, "Body0(B_" + Tag(wire) + ")\n#Domain=1\nNull Shell\nFaces=0 Edges=1 Vertices=1\n" + edge + vertex +
                    "\t\tMid" + Fixed3(-8, 0, 0) + "\n" + vertex + "V0 " + Fixed3(8, 0, 0) + "\n");
}

TEST_F(RZQMoDumpTest, EachKindOfCellIsDumpedAlone)
{
  VGTFace* face = static_cast<VGTFace*>(RZQTestCellsOf(cube, 2)[0]);
  VGTEdge* edge = static_cast<VGTEdge*>(RZQTestCellsOf(cube, 1)[0]);
  VGTVertex* vertex = static_cast<VGTVertex*>(RZQTestCellsOf(cube, 0)[0]);
  VGTShell* shell = cube->GetFaceShell(face);

  EXPECT_EQ(Numbered(shell), "Shell0(S_" + Tag(shell) + ") #faces=6\n");

  const std::vector<std::string> faceLines = Lines(Numbered(face));
  ASSERT_EQ(faceLines.size(), 1u + 4u * 3u);
  VGTUuid uuid;
  ASSERT_EQ(VGTInternalCellAttributeServices::GetInternalCellTrackingUuid(face, uuid), S_OK);
  EXPECT_EQ(faceLines[0], "Face0(F_" + Tag(face) + ") uuid=" + uuid.UUID_to_chaine().CastToCharPtr());
  EXPECT_EQ(faceLines[1].substr(0, 13), "\t[0] Edge0(E_");

  // An edge has no tracking UUID until one is set.
  VGTVertex* start = nullptr;
  VGTVertex* end = nullptr;
  edge->GetVertices(start, end);
  const std::string ends = "\t\tV0 " + Lines(Numbered(start))[0].substr(3) + "\n\t\tV1 " +
                           Lines(Numbered(end))[0].substr(3) + "\n";
  EXPECT_EQ(Numbered(edge), "Edge0(E_" + Tag(edge) + ") Linear \n" + ends);
  const VGTUuid given = VGTUuid::Generate();
  ASSERT_EQ(VGTInternalCellAttributeServices::SetInternalCellTrackingUuid(edge, given), S_OK);
  EXPECT_EQ(Numbered(edge), "Edge0(E_" + Tag(edge) + ") Linear uuid=" + given.UUID_to_chaine().CastToCharPtr() +
                              "\n" + ends);

  const std::string vertexText = Numbered(vertex);
  EXPECT_EQ(vertexText.substr(0, 3), "V0 ");
  EXPECT_EQ(vertexText.substr(vertexText.size() - 2), ")\n");
}

TEST_F(RZQMoDumpTest, NullAddressesAndObjectsOfOtherKinds)
{
  EXPECT_EQ(Numbered(nullptr), "Null VGTBody \nNull Shell\nNull Face \nNull Edge \nNull Vertex");
  EXPECT_EQ(Addressed(nullptr), "Null VGTBody \nNull Shell\nNull Face \nNull Edge \nNull Vertex");
  // A curve is a modeler object of none of the dumped kinds.
  VGTEdge* edge = static_cast<VGTEdge*>(RZQTestCellsOf(cube, 1)[0]);
  EXPECT_EQ(Numbered(edge->GetCurve()), "");
  EXPECT_EQ(Journal(nullptr), "");
}

TEST_F(RZQMoDumpTest, AVertexFarOutIsWrittenWhole)
{
  const double big = 1.7e308;
  VGTBody* body = VGTMakeBodyFromShape(factory, BRepBuilderAPI_MakeVertex(gp_Pnt(big, -big, 1.0e300)).Shape());
  ASSERT_NE(body, nullptr);
  const std::vector<VGTCell*> vertices = RZQTestCellsOf(body, 0);
  ASSERT_EQ(vertices.size(), 1u);

  // Each coordinate runs to more than 300 digits in "%f".
  std::vector<char> coordinates(2048);
  const int length =
    std::snprintf(coordinates.data(), coordinates.size(), "(%f,%f,%f)", big, -big, 1.0e300);
  ASSERT_GT(length, 900);
  ASSERT_LT(length, 2048);
  char head[64];
  std::snprintf(head, sizeof head, "V 0x%p tag=V_%d ", static_cast<const void*>(vertices[0]),
                vertices[0]->GetTag());
  EXPECT_EQ(Addressed(vertices[0]), head + std::string(coordinates.data()) + "\n");

  std::snprintf(coordinates.data(), coordinates.size(), "(%8.3f,%8.3f,%8.3f)", big, -big, 1.0e300);
  EXPECT_EQ(Numbered(vertices[0]), "V0 " + std::string(coordinates.data()) + "\n");

  // In a body, the vertex is printed with the long text too.
  const std::string text = Numbered(body);
  EXPECT_NE(text.find("Null Shell\nFaces=0 Edges=0 Vertices=1\nV0 " + std::string(coordinates.data()) + "\n"),
            std::string::npos)
    << text.substr(0, 200);
}

namespace
{
class RZQMoJournalDumpTest : public ::testing::Test, protected RZQTestJournalledContext
{
protected:
  RZQTestFactory factory;
};
}  // namespace

TEST_F(RZQMoJournalDumpTest, TheJournalOfABooleanListsEveryItemWithItsTypeAndObjects)
{
  VGTBody* cube = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 10, 10, 10));
  VGTBody* plate = VGTMakeBodyFromShape(factory, RZQTestCuboid(-5, 4, -5, 15, 6, 15));
  VGTBody* result = RZQMoBody::Boolean(&context, cube, plate, VGTDynUnion, nullptr);
  ASSERT_NE(result, nullptr);

  const std::string banner = "*******************************\n";
  const std::string text = Journal(journal);
  ASSERT_EQ(text.rfind(banner + "Journal Dump\n", 0), 0u) << text.substr(0, 100);
  ASSERT_GT(text.size(), 2 * banner.size() + 14);
  ASSERT_EQ(text.substr(text.size() - banner.size() - 1), "\n" + banner);
  const std::string body = text.substr(banner.size() + 13, text.size() - 2 * banner.size() - 14);
  EXPECT_EQ(body, RZQMoJournalList::Dump(journal).CastToCharPtr());

  // One line an item, in the order of the walk: its type's name and
  // number, then its first and last objects by tag.
  const std::vector<std::string> lines = Lines(body);
  RZQMoJournalIterator walk(journal);
  std::size_t i = 0;
  for (VGTYDNJournalItem* item = walk.Next(); item; item = walk.Next(), ++i)
  {
    ASSERT_LT(i, lines.size());
    const std::string& line = lines[i];
    const int type = static_cast<int>(item->GetType());
    EXPECT_NE(line.find(" " + std::to_string(type) + " "), std::string::npos) << line;
    std::string objects = " first (" + std::to_string(item->GetFirstObjs().Size()) + ")";
    for (VGTGeometry* object : item->GetFirstObjs())
      objects += " #" + Tag(object);
    objects += " last (" + std::to_string(item->GetLastObjs().Size()) + ")";
    for (VGTGeometry* object : item->GetLastObjs())
      objects += " #" + Tag(object);
    EXPECT_NE(line.find(objects), std::string::npos) << line << "\nwanted" << objects;
  }
  EXPECT_EQ(i, lines.size());
  EXPECT_GT(i, 20u) << "the union cuts faces of both operands";
}

TEST_F(RZQMoJournalDumpTest, AnEmptyJournalPrintsTheTwoBanners)
{
  VGTYDNJournalList* empty = new VGTYDNJournalList(config);
  const std::string banner = "*******************************\n";
  EXPECT_EQ(Journal(empty), banner + "Journal Dump\n\n" + banner);
  empty->Release();
}
