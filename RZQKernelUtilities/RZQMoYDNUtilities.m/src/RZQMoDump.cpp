#include "RZQMoDump.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "RZQMoCurve.h"
#include "RZQMoDefaultConfigHolder.h"
#include "RZQMoEdge.h"
#include "RZQMoJournalList.h"
#include "RZQUtOutputDebugString.h"
#include "RZQUtTolerance.h"
#include "VGTBaseUnknown.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTCrvParam.h"
#include "VGTDomain.h"
#include "VGTEdge.h"
#include "VGTEdgeCurve.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTInternalCellAttributeServices.h"
#include "VGTListPtrVGTCell.h"
#include "VGTMetaClass.h"
#include "VGTPoint.h"
#include "VGTShell.h"
#include "VGTString.h"
#include "VGTUnicodeString.h"
#include "VGTUuid.h"
#include "VGTVertex.h"
#include "VGTYDNJournalList.h"

namespace
{
// ---- State shared by the dumps (one thread at a time, no lock).

// True: numbered format (RZQMoDump); false: address format (RZQMoDumpOld).
bool s_numbered = true;

// The sequence number of each object met in the current dump, one table a
// kind; emptied when a dump of an object starts.
using TagTable = std::map<const void*, int>;
TagTable s_vertices;
TagTable s_edges;
TagTable s_faces;
TagTable s_shells;
TagTable s_bodies;

// The text of one formatted piece, and the tag text of one object. Each
// piece is measured before it is written, so the buffers grow to what it
// needs (a "%f" coordinate of a large value runs to hundreds of digits)
// and a text is never cut nor written past its end.
std::string s_line;
std::string s_tag;

// Writes the formatted text into `buffer`, whole, replacing what it held.
// A format error leaves the buffer empty.
void VFormat(std::string& buffer, const char* format, va_list args)
{
  va_list measure;
  va_copy(measure, args);
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (length < 0)
  {
    buffer.clear();
    return;
  }
  buffer.resize(static_cast<std::size_t>(length) + 1);
  std::vsnprintf(&buffer[0], buffer.size(), format, args);
  buffer.resize(static_cast<std::size_t>(length));
}

__attribute__((format(printf, 2, 3))) void Format(std::string& buffer, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  VFormat(buffer, format, args);
  va_end(args);
}

// Formats one piece into the line buffer and writes it to the debug output.
__attribute__((format(printf, 1, 2))) void Print(const char* format, ...)
{
  va_list args;
  va_start(args, format);
  VFormat(s_line, format, args);
  va_end(args);
  RZQUtOutputDebugString(s_line.c_str());
}

// The tag text of the object into the tag buffer, and that text: empty for
// null; in the address format " 0x<address> tag=<prefix><tag>"; in the
// numbered format the object's number in its kind's table (given at its
// first appearance: the number of objects of the kind met before), with
// "(<prefix><tag>)" after it when `withName`.
const char* FormatObjectTag(const VGTGeometry* object, TagTable& table, bool withName, const char* prefix)
{
  if (!object)
    s_tag.clear();
  else if (!s_numbered)
    Format(s_tag, " 0x%p tag=%s%d", static_cast<const void*>(object), prefix, object->GetTag());
  else
  {
    const int number = table.emplace(object, static_cast<int>(table.size())).first->second;
    if (withName)
      Format(s_tag, "%d(%s%d)", number, prefix, object->GetTag());
    else
      Format(s_tag, "%d", number);
  }
  return s_tag.c_str();
}

// The text of the cell's tracking UUID into `text`; false when it has none.
bool TrackingUuidText(VGTCell* cell, VGTString& text)
{
  VGTUuid uuid;
  if (!SUCCEEDED(VGTInternalCellAttributeServices::GetInternalCellTrackingUuid(cell, uuid)) || uuid.IsNull())
    return false;
  text = uuid.UUID_to_chaine();
  return true;
}

// ---- What the dumps read of an edge.

// Whether the edge is straight (the edge query, default configuration).
bool EdgeIsLinear(VGTEdge* edge)
{
  return RZQMoEdge::IsLinear(RZQMoDefaultConfigHolder::GetDefaultConfig(), edge, nullptr) == 1;
}

// Whether the edge is a circle or an arc of one (the edge query).
bool EdgeIsCircular(VGTEdge* edge)
{
  return RZQMoEdge::IsCircular(VGTEdge_var(edge), nullptr);
}

// Whether the edge's curve is recognised as an ellipse or an arc of one.
bool EdgeIsElliptical(VGTEdge* edge)
{
  VGTEdgeCurve* curve = edge->GetCurve();
  return curve && RZQMoCurve::CurveIsElliptical(curve, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                nullptr, RZQUtTolerance().LengthTol()) == 1;
}

// The point of the edge at its middle (the edge query with 0.5); the origin
// when the edge has no point there.
VGTMathPoint EdgeMidPoint(VGTEdge* edge)
{
  VGTMathPoint point;
  if (!RZQMoEdge::GetPoint(edge, 0.5, point))
    return VGTMathPoint();
  return point;
}

// ---- The dumps of each kind.

void DumpVertex(VGTVertex* vertex, const char* prefix, const char* suffix)
{
  if (!vertex)
  {
    Print("%sNull Vertex", prefix);
    return;
  }
  double x = -1.0;
  double y = -1.0;
  double z = -1.0;
  if (VGTPoint* point = vertex->GetPoint())
    point->GetCoord(x, y, z);
  const char* tag = FormatObjectTag(vertex, s_vertices, false, "V_");
  if (s_numbered)
    Print("%sV%s (%8.3f,%8.3f,%8.3f)%s", prefix, tag, x, y, z, suffix);
  else
    Print("%sV%s (%f,%f,%f)%s", prefix, tag, x, y, z, suffix);
}

void DumpEdge(VGTEdge* edge)
{
  if (!edge)
  {
    Print("Null Edge \n");
    return;
  }
  const bool linear = EdgeIsLinear(edge);
  const char* kind = linear                   ? "Linear"
                     : EdgeIsCircular(edge)   ? "Circular"
                     : EdgeIsElliptical(edge) ? "Elliptical"
                                              : "";
  const char* tag = FormatObjectTag(edge, s_edges, true, "E_");
  VGTString uuid;
  if (TrackingUuidText(edge, uuid))
    Print("Edge%s %s uuid=%s\n", tag, kind, uuid.CastToCharPtr());
  else
    Print("Edge%s %s \n", tag, kind);
  VGTVertex* start = nullptr;
  VGTVertex* end = nullptr;
  edge->GetVertices(start, end);
  DumpVertex(start, "\t\t", "\n");
  if (!linear)
  {
    const VGTMathPoint mid = EdgeMidPoint(edge);
    Print("\t\tMid(%8.3f,%8.3f,%8.3f)\n", mid.GetX(), mid.GetY(), mid.GetZ());
  }
  DumpVertex(end, "\t\t", "\n");
}

void DumpFace(VGTFace* face)
{
  if (!face)
  {
    Print("Null Face \n");
    return;
  }
  const char* tag = FormatObjectTag(face, s_faces, true, "F_");
  VGTString uuid;
  if (TrackingUuidText(face, uuid))
    Print("Face%s uuid=%s\n", tag, uuid.CastToCharPtr());
  else
    Print("Face%s \n", tag);
  VGTListPtrVGTCell edges;
  face->GetAllCells(edges, 1);
  int k = 0;
  for (VGTCell* edge : edges)
  {
    Print("\t[%d] ", k++);
    DumpEdge(static_cast<VGTEdge*>(edge));
  }
}

bool IsShell(const VGTGeometry* object) { return object && object->IsATypeOf(VGTShellType); }

// The shell line: "Null Shell" for null or an object that is no shell.
void DumpShellLine(VGTDomain* shell)
{
  if (!IsShell(shell))
  {
    Print("Null Shell\n");
    return;
  }
  Print("Shell%s #faces=%d\n", FormatObjectTag(shell, s_shells, true, "S_"), shell->GetNbCells());
}

void DumpShell(VGTShell* shell) { DumpShellLine(shell); }

// The cells of the dimension in the domain, each once, in its order.
VGTListPtrVGTCell CellsOf(VGTDomain* domain, int dimension)
{
  VGTListPtrVGTCell cells;
  domain->GetAllCells(cells, dimension);
  return cells;
}

void DumpBody(VGTBody* body)
{
  if (!body)
  {
    Print("Null VGTBody \n");
    return;
  }
  Print("Body%s\n", FormatObjectTag(body, s_bodies, true, "B_"));
  const int count = body->GetNbDomains();
  Print("#Domain=%d\n", count);
  for (int i = 1; i <= count; ++i)
  {
    VGTDomain* domain = body->GetDomain(i);
    if (domain && domain->IsATypeOf(VGTLumpType))
    {
      // A solid's domain is a lump: its shells bound its volumes. Each is
      // printed, the outer shell of each volume first.
      for (int v = 1; v <= domain->GetNbCells(); ++v)
      {
        VGTCell* volume = domain->GetCell(v);
        for (int s = 1; volume && s <= volume->GetNbDomains(); ++s)
          DumpShellLine(volume->GetDomain(s));
      }
    }
    else
      DumpShellLine(domain);
    if (!domain)
    {
      Print("Faces=%d Edges=%d Vertices=%d\n", 0, 0, 0);
      continue;
    }
    const VGTListPtrVGTCell faces = CellsOf(domain, 2);
    const VGTListPtrVGTCell edges = CellsOf(domain, 1);
    const VGTListPtrVGTCell vertices = CellsOf(domain, 0);
    Print("Faces=%d Edges=%d Vertices=%d\n", faces.Size(), edges.Size(), vertices.Size());
    for (VGTCell* face : faces)
      DumpFace(static_cast<VGTFace*>(face));
    for (VGTCell* edge : edges)
      DumpEdge(static_cast<VGTEdge*>(edge));
    for (VGTCell* vertex : vertices)
      DumpVertex(static_cast<VGTVertex*>(vertex), "", "\n");
  }
}

void DumpObject(long long address, bool numbered)
{
  s_numbered = numbered;
  for (TagTable* table : {&s_vertices, &s_edges, &s_faces, &s_shells, &s_bodies})
    table->clear();
  auto* object = reinterpret_cast<VGTBaseUnknown*>(static_cast<std::intptr_t>(address));
  const VGTMetaClass* meta = object ? object->GetMetaObject() : nullptr;
  if (!meta)
  {
    Print("Null VGTBody \n");
    Print("Null Shell\n");
    Print("Null Face \n");
    Print("Null Edge \n");
    Print("Null Vertex");
    return;
  }
  if (meta->IsAKindOf(VGTBody::ClassName()))
    DumpBody(static_cast<VGTBody*>(object));
  else if (meta->IsAKindOf(VGTShell::ClassName()))
    DumpShell(static_cast<VGTShell*>(object));
  else if (meta->IsAKindOf(VGTFace::ClassName()))
    DumpFace(static_cast<VGTFace*>(object));
  else if (meta->IsAKindOf(VGTEdge::ClassName()))
    DumpEdge(static_cast<VGTEdge*>(object));
  else if (meta->IsAKindOf(VGTVertex::ClassName()))
    DumpVertex(static_cast<VGTVertex*>(object), "", "\n");
}
}  // namespace

void RZQMoDump(long long address) { DumpObject(address, true); }

void RZQMoDumpOld(long long address) { DumpObject(address, false); }

void RZQMoJournalDump(long long address)
{
  auto* journal = reinterpret_cast<VGTYDNJournalList*>(static_cast<std::intptr_t>(address));
  if (!journal)
    return;
  Print("*******************************\nJournal Dump\n");
  const VGTUnicodeString text = RZQMoJournalList::Dump(journal);
  Print("%s", text.CastToCharPtr());
  Print("\n*******************************\n");
}
