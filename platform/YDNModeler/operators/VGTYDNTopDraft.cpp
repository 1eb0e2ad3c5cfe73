/*
 * Tilts selected faces of a body through OCCT's draft algorithm and works out for the journal what
 * became of the body's cells. The creation function screens the pointers and numbers; DoRun then
 * checks the faces against the body, adds them one at a time, builds, and reads the shape into the
 * factory. DraftHistory runs only when there is a journal: it asks the algorithm about faces and
 * infers the images of edges and vertices from the faces around them.
 */
#include "VGTYDNTopDraft.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include <BRepOffsetAPI_DraftAngle.hxx>
#include <BRepTools_History.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Pln.hxx>

#include "VGTFace.h"
#include "VGTMathConstants.h"
#include "VGTOCCTBridge.h"
#include "VGTOCCTConvert.hxx"
#include "VGTYDNBodyOperation.hxx"
#include "VGTYDNHistoryWriter.hxx"

namespace
{
// A set of faces of the result named by their positions in its face map,
// sorted: the faces that an edge or a vertex bounds.
using FaceSet = std::vector<int>;

// The faces (positions in `faces`) that each edge or vertex of `shape`
// bounds, by the kind of `kind`.
std::vector<FaceSet> BoundedFaces(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind,
                                  const TopTools_IndexedMapOfShape& cells, const TopTools_IndexedMapOfShape& faces)
{
  TopTools_IndexedDataMapOfShapeListOfShape ancestors;
  TopExp::MapShapesAndUniqueAncestors(shape, kind, TopAbs_FACE, ancestors);
  std::vector<FaceSet> bounded(cells.Extent());
  for (int i = 1; i <= cells.Extent(); ++i)
  {
    FaceSet& set = bounded[i - 1];
    // A cell with no face around it finds nothing to add, and its set stays empty.
    if (const TopTools_ListOfShape* around = ancestors.Seek(cells(i)))
      for (const TopoDS_Shape& face : *around)
        if (const int position = faces.FindIndex(face); position > 0)
          set.push_back(position);
    // Sorted and without repeats, two sets can be compared as plain vectors, whatever order the
    // faces were met in.
    std::sort(set.begin(), set.end());
    set.erase(std::unique(set.begin(), set.end()), set.end());
  }
  return bounded;
}

// The history of a draft: the faces as OCCT reports them (generated or
// modified, both written as modifications), the edges and vertices by the
// faces they bound.
class DraftHistory
{
public:
  // MatchByFaces reads m_faceImages, so the faces must be finished before the edges and vertices.
  // The draft object is queried only in here; the finished history no longer needs it.
  DraftHistory(const TopoDS_Shape& input, const TopoDS_Shape& result, BRepOffsetAPI_DraftAngle& draft)
    : m_input(input), m_result(result)
  {
    TopExp::MapShapes(input, TopAbs_FACE, m_inputFaces);
    TopExp::MapShapes(result, TopAbs_FACE, m_resultFaces);
    // The images of each input face, as positions among the result's faces.
    m_faceImages.resize(m_inputFaces.Extent());
    for (int i = 1; i <= m_inputFaces.Extent(); ++i)
    {
      const TopoDS_Shape& face = m_inputFaces(i);
      TopTools_ListOfShape images;
      // An untouched face counts as its own image; without this, an edge between an untouched face
      // and a rebuilt one could not be matched.
      if (m_resultFaces.Contains(face))
        images.Append(face);
      // OCCT refills the list object at its next query: copied at once.
      const TopTools_ListOfShape modified = draft.Modified(face);
      VGTYDNBodyOperation::AppendImages(modified, m_resultFaces, images);
      const TopTools_ListOfShape generated = draft.Generated(face);
      VGTYDNBodyOperation::AppendImages(generated, m_resultFaces, images);
      for (const TopoDS_Shape& image : images)
      {
        m_faceImages[i - 1].push_back(m_resultFaces.FindIndex(image));
        if (!image.IsSame(face))
          m_history.AddModified(face, image);
      }
    }
    MatchByFaces(TopAbs_EDGE);
    MatchByFaces(TopAbs_VERTEX);
    VGTYDNBodyOperation::AddVolumes(input, result, m_history);
  }

  const BRepTools_History& History() const { return m_history; }

private:
  // An input edge or vertex has as its images the result cells of its kind
  // that bound exactly the images of the faces it bounds.
  void MatchByFaces(TopAbs_ShapeEnum kind)
  {
    TopTools_IndexedMapOfShape inputCells, resultCells;
    TopExp::MapShapes(m_input, kind, inputCells);
    TopExp::MapShapes(m_result, kind, resultCells);
    const std::vector<FaceSet> inputBounds = BoundedFaces(m_input, kind, inputCells, m_inputFaces);
    const std::vector<FaceSet> resultBounds = BoundedFaces(m_result, kind, resultCells, m_resultFaces);
    std::map<FaceSet, std::vector<int>> resultByFaces;
    // Result cells that bound no face are left out, so an empty set is never a key.
    for (int i = 1; i <= resultCells.Extent(); ++i)
      if (!resultBounds[i - 1].empty())
        resultByFaces[resultBounds[i - 1]].push_back(i);
    for (int i = 1; i <= inputCells.Extent(); ++i)
    {
      const TopoDS_Shape& cell = inputCells(i);
      if (resultCells.Contains(cell))
        continue;  // kept: the writer tells it by membership
      FaceSet images;
      bool everyFaceHasOne = !inputBounds[i - 1].empty();
      for (const int face : inputBounds[i - 1])
      {
        const std::vector<int>& ofFace = m_faceImages[face - 1];
        // When a face has no image, or several, the faces no longer tell where the cell went, so
        // it gets no entry.
        everyFaceHasOne = everyFaceHasOne && ofFace.size() == 1;
        images.insert(images.end(), ofFace.begin(), ofFace.end());
      }
      if (!everyFaceHasOne)
        continue;
      std::sort(images.begin(), images.end());
      images.erase(std::unique(images.begin(), images.end()), images.end());
      // For an edge between input faces 2 and 5 whose images are result faces 7 and 3, the set is
      // sorted to {3, 7} and finds the result edges that bound exactly those two.
      const auto found = resultByFaces.find(images);
      if (found == resultByFaces.end())
        continue;
      // Several result cells can bound the same faces, as when two faces meet along two edges;
      // each is then entered as an image.
      for (const int image : found->second)
        m_history.AddModified(cell, resultCells(image));
    }
  }

  TopoDS_Shape m_input;
  TopoDS_Shape m_result;
  TopTools_IndexedMapOfShape m_inputFaces;
  TopTools_IndexedMapOfShape m_resultFaces;
  // Entry i - 1 belongs to input face i, since OCCT's maps count from 1; the values are positions
  // in m_resultFaces, also from 1.
  std::vector<std::vector<int>> m_faceImages;
  BRepTools_History m_history;
};

std::string StatusText(Draft_ErrorStatus status)
{
  switch (status)
  {
    case Draft_FaceRecomputation:
      return "a face cannot be recomputed";
    case Draft_EdgeRecomputation:
      return "an edge cannot be recomputed";
    case Draft_VertexRecomputation:
      return "a vertex cannot be recomputed";
    // Draft_NoError lands here too and reads as "status 0", which a failed build can report when
    // OCCT names no cause.
    default:
      return "status " + std::to_string(static_cast<int>(status));
  }
}
}  // namespace

VGTYDNTopDraft::VGTYDNTopDraft(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body,
                               const VGTListPtrVGTFace& faces, const VGTMathVector& direction, double angle,
                               const VGTMathPlane& neutral)
  : VGTYDNOperator("VGTYDNTopDraft", factory, context, {body}), m_body(body), m_direction(direction),
    m_angle(angle), m_neutral(neutral)
{
  for (VGTFace* face : faces)
    m_faces.emplace_back(face);
  // A direction (0, 0, 5) becomes (0, 0, 1), and GetDirection returns that. The creation function
  // has already refused a zero length, which has no unit vector.
  m_direction.Normalize();
}

void VGTYDNTopDraft::DoRun()
{
  TopoDS_Shape input;
  // CheckInput answers with the reason as text, or with null once it has filled the shape.
  if (const char* wrong = VGTYDNBodyOperation::CheckInput(m_body, GetFactory(), input))
    Fail(wrong);
  TopTools_IndexedMapOfShape faces;
  TopExp::MapShapes(input, TopAbs_FACE, faces);

  BRepOffsetAPI_DraftAngle draft(input);
  const gp_Dir direction(VGTToOCCT(m_direction));
  const gp_Pln neutral(VGTToOCCT(m_neutral.GetOrigin()), gp_Dir(VGTToOCCT(m_neutral.GetNormal())));
  for (const VGTHandle<VGTFace>& face : m_faces)
  {
    const TopoDS_Shape shape = VGTShapeOf(face);
    // The map compares without orientation, so a face handed over reversed is still found.
    if (shape.IsNull() || !faces.Contains(shape))
      Fail("a face to draft is not a face of the body");
    // The body's own occurrence of the face: OCCT finds the face by it.
    draft.Add(TopoDS::Face(faces.FindKey(faces.FindIndex(shape))), direction, m_angle, neutral);
    // Asked after each face, so that the status in the message belongs to the face just added.
    if (!draft.AddDone())
      Fail(("OCCT cannot draft a face: " + StatusText(draft.Status())).c_str());
  }
  draft.Build();
  if (!draft.IsDone() || draft.Shape().IsNull())
    Fail(("OCCT's draft failed: " + StatusText(draft.Status())).c_str());

  const TopoDS_Shape shape = draft.Shape();
  VGTBody* result = VGTMakeBodyFromShape(GetFactory(), shape);
  if (!result)
    Fail("the result could not be read into the factory");
  if (VGTYDNJournalList* journal = GetTopData().GetJournal())
  {
    const DraftHistory history(input, shape, draft);
    VGTYDNHistoryWriter::Write(journal, {m_body}, result, &history.History());
  }
  SetResult(result);
}

VGTYDNTopDraft* VGTYDNCreateTopDraft(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body,
                                     const VGTListPtrVGTFace& faces, const VGTMathVector& direction, double angle,
                                     const VGTMathPlane& neutral)
{
  if (!factory || factory->IsNull() || !body || body->IsNull() || faces.Size() == 0)
    return nullptr;
  // Only null and removed faces are turned away here; whether a face belongs to the body is left
  // to DoRun.
  for (VGTFace* face : faces)
    if (!face || face->IsNull())
      return nullptr;
  // Written as a negation so that NaN, which fails the comparison, is refused along with a zero
  // length.
  if (!(direction.SquareNorm() > 0.0))
    return nullptr;
  // The bound itself is refused, as the tangent of the angle has no finite value there; 0.1 and
  // -0.1 both pass.
  if (!std::isfinite(angle) || !(std::fabs(angle) < VGTPIBY2))
    return nullptr;
  return new VGTYDNTopDraft(factory, context, body, faces, direction, angle, neutral);
}
