// The compatible tracker: the pieces of the target's faces and edges that
// an imprint splits, with side codes, volumes and shells, and the journal
// rewritten with their creation reports.

#include "RZQMoCompatibleTracker.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "RZQMoBody.h"
#include "RZQMoCompatibleFaceLabel.h"
#include "RZQMoEdge.h"
#include "RZQMoFace.h"
#include "RZQMoStringJournalInfo.h"
#include "RZQMoSurface.h"
#include "RZQUtAssertFailure.h"
#include "VGTBody.h"
#include "VGTBoundedCellsIterator.h"
#include "VGTCell.h"
#include "VGTDomain.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTInternalCellAttributeServices.h"
#include "VGTMathBox.h"
#include "VGTMathLine.h"
#include "VGTSoftwareConfiguration.h"
#include "VGTSurLimits.h"
#include "VGTSurface.h"
#include "VGTUnicodeString.h"
#include "VGTUuid.h"
#include "VGTVertex.h"
#include "VGTYDNJournalInfo.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

namespace
{
// Pieces of split cells that are edges are recorded too, not only faces.
constexpr bool UseEdgeChildren = true;
// The cylinder-half test compares first surface parameters (u).
constexpr bool SplitCylinderHalvesInU = true;
// Pairs are recorded whatever their kinds, not only between faces.
constexpr bool FaceOnlyPairs = false;

// The direction the sort comparison reads; written before each sort.
VGTMathVector SortDirection(0.0, 0.0, 0.0);

bool IsFace(const VGTGeometry* object) { return object && object->IsATypeOf(VGTFaceType); }
bool IsEdge(const VGTGeometry* object) { return object && object->IsATypeOf(VGTEdgeType); }

// One answer of the bounded-cells query: a cell one dimension up that the
// cell bounds, the cell's orientation towards it, and the domain of that
// cell that holds the cell.
struct Bounded
{
  VGTCell* cell = nullptr;
  short orientation = 0;
  VGTDomain* domain = nullptr;
};

// The domain of `owner` (a volume's shell, a face's loop) that holds the
// cell, with the cell's orientation in it; null when none does.
VGTDomain* HoldingDomain(const VGTCell* owner, VGTCell* cell, short& orientation)
{
  for (int i = 1; i <= owner->GetNbDomains(); ++i)
  {
    VGTDomain* domain = owner->GetDomain(i);
    VGTListPtrVGTCell cells;
    domain->GetAllCells(cells, cell->GetDimension());
    if (cells.Locate(cell))
    {
      orientation = domain->GetOrientation(cell);
      return domain;
    }
  }
  return nullptr;
}

// The bounded-cells query of the cell in the body, one dimension up: for a
// face the volumes whose shells hold it (its orientation in the shell, the
// shell), for an edge the faces it bounds (how it runs there, its loop),
// for a vertex the edges at it. Answers
// how many there are and fills up to `room` entries of `out`; without room
// it only tells whether the cell bounds anything there.
int BoundedCells(VGTBody* body, VGTGeometry* object, Bounded* out, int room)
{
  if (!body || !object || !object->IsATypeOf(VGTCellType))
    return 0;
  auto* cell = static_cast<VGTCell*>(object);
  VGTBoundedCellsIterator* iterator = VGTCreateBoundedCellsIterator(body, cell);
  if (!iterator)
    return 0;
  int count = 0;
  while (VGTTopology* item = iterator->Next())
  {
    if (!item->IsATypeOf(VGTCellType))
      continue;  // the shell that the iterator adds for a face
    auto* up = static_cast<VGTCell*>(item);
    if (count < room)
    {
      Bounded& entry = out[count];
      entry.cell = up;
      entry.domain = HoldingDomain(up, cell, entry.orientation);
      if (IsEdge(cell) && IsFace(up))
      {
        // How the edge runs in the face as the face lies in the body: its
        // side in the loop times the face's orientation in its shell, so
        // that the two faces of a manifold edge see it run both ways.
        auto* face = static_cast<VGTFace*>(up);
        short inShell = 0;
        body->GetFaceShell(face, &inShell);
        entry.orientation = static_cast<short>(static_cast<VGTEdge*>(cell)->GetSide(face) * (inShell == -1 ? -1 : 1));
      }
    }
    ++count;
  }
  VGTRemove(iterator);
  return count;
}

// Whether the body holds the parent: the flags that tell a parent of the
// target from one of the tool.
int Belongs(VGTBody* body, VGTGeometry* parent)
{
  return body && parent && parent->IsATypeOf(VGTCellType) && body->Contains(static_cast<VGTCell*>(parent)) ? 1 : 0;
}

// The parameter along SortDirection of the centre of the geometry's box
// (a body's or a cell's; the origin for anything else).
double ProjectedCentre(VGTGeometry* object)
{
  VGTMathBox box;
  if (object->IsATypeOf(VGTBodyType))
    static_cast<VGTBody*>(object)->GetBoundingBox(box);
  else if (object->IsATypeOf(VGTCellType))
    static_cast<VGTCell*>(object)->GetBoundingBox(box);
  const VGTMathPoint centre = box.IsEmpty() ? VGTMathPoint(0.0, 0.0, 0.0) : box.GetCenter();
  double parameter = 0.0;
  VGTMathLine(VGTMathPoint(0.0, 0.0, 0.0), SortDirection).Project(centre, &parameter);
  return parameter;
}

// The sort comparison: ascending along SortDirection. Null entries go last,
// so that the comparison is a strict order whatever the list holds.
int CompareBySilhouetteDistance(VGTGeometry* first, VGTGeometry* second)
{
  if (!first || !second)
    return first ? -1 : (second ? 1 : 0);
  return ProjectedCentre(first) >= ProjectedCentre(second) ? 1 : -1;
}

void SortAlong(VGTListPtrVGTGeometry& list, const VGTMathVector& direction)
{
  SortDirection = direction;
  list.QuickSort(CompareBySilhouetteDistance);
}

// The edges the two faces share, in the first face's order.
VGTListPtrVGTCell SharedEdges(VGTCell* first, VGTCell* second)
{
  VGTListPtrVGTCell firstEdges, secondEdges, shared;
  first->GetAllCells(firstEdges, 1);
  second->GetAllCells(secondEdges, 1);
  for (VGTCell* edge : firstEdges)
    if (secondEdges.Locate(edge))
      shared.Append(edge);
  return shared;
}

bool TrackingUuid(VGTCell* cell, VGTUuid& uuid)
{
  return VGTInternalCellAttributeServices::GetInternalCellTrackingUuid(cell, uuid) == S_OK;
}
}  // namespace

RZQMoCompatibleTracker::RZQMoCompatibleTracker(VGTBody* target, VGTBody* compatible, bool solidTarget,
                                               VGTBody* tool, bool removeReports)
  : mSolidTarget(solidTarget), mRemoveReports(removeReports), mTargetBody(target), mToolBody(tool),
    mCompatibleBody(compatible), mSilhouette(0.0, 0.0, 0.0)
{
}

RZQMoCompatibleTracker::~RZQMoCompatibleTracker()
{
  if (mConfig)
    mConfig->Release();
  for (void* report : mReports)
    static_cast<VGTYDNJournalItem*>(report)->Release();
}

void RZQMoCompatibleTracker::Run(VGTYDNJournalList* journal, VGTBody* target, VGTBody* compatible)
{
  if (!journal)
    return;
  mJournal = journal;
  if (!mConfig)
    mConfig = VGTCreateSoftwareConfiguration();
  if (compatible)
    mCompatibleBody = compatible;
  if (target)
    mTargetBody = target;
  if (mToolBody)
  {
    VGTListPtrVGTCell faces;
    mToolBody->GetAllCells(faces, 2);
    for (VGTCell* face : faces)
    {
      VGTUuid uuid;
      if (TrackingUuid(face, uuid))
        mToolFaces[ComputeCompatibleFaceId(uuid, FaceIdRange)] = static_cast<VGTFace*>(face);
    }
  }
  VGTYDNJournalList::Tass(journal);
  Process(journal);
  PostProcess(journal);
  mConfig->Release();
  mConfig = nullptr;
}

unsigned char RZQMoCompatibleTracker::OnCreation(VGTYDNJournalItem* item)
{
  if (!item || item->GetFirstObjs().Size() == 0 || item->GetLastObjs().Size() == 0)
    return 0;
  if (item->GetLastObjs().Size() == 1)
    AddPair(item->GetFirstObjs()[1], item->GetLastObjs()[1], nullptr, nullptr, 0, 0, false);
  return 1;
}

unsigned char RZQMoCompatibleTracker::OnModification(VGTYDNJournalItem* item)
{
  if (!item || item->GetFirstObjs().Size() == 0 || item->GetLastObjs().Size() == 0)
    return 0;
  const VGTListPtrVGTGeometry& parents = item->GetFirstObjs();
  const VGTListPtrVGTGeometry& children = item->GetLastObjs();
  if (parents.Size() != children.Size())
    return 1;
  for (int k = 0; k < parents.Size(); ++k)
  {
    VGTGeometry* parent = parents[k + 1];
    VGTGeometry* child = children[k + 1];
    if (!parent || !child)
      continue;
    if (!mSolidTarget && IsFace(parent) && IsFace(child))
    {
      const int t = Belongs(mTargetBody, parent);
      const int o = Belongs(mToolBody, parent);
      if (t + o != 1)
        RZQUtAssertFailure(false, "(isParentFromTarget + isParentFromTool) == 1", "RZQMoCompatibleTracker",
                           "RZQMoCompatibleTracker", 1098);
      if (t == 0)
        continue;
      Bounded bounded[3];
      const int n = BoundedCells(mCompatibleBody, child, bounded, 3);
      VGTCell* volume = n > 0 ? bounded[0].cell : nullptr;
      VGTDomain* shell = n > 0 ? bounded[0].domain : nullptr;
      const int side = k % 2 == 0 ? 1 : -1;
      const int list = side == 1 ? 0 : 1;
      mVolumes[list].Append(volume);
      mShells[list].Append(shell);
      AddPair(parent, child, volume, shell, side, k, false);
    }
    else
      AddPair(parent, child, nullptr, nullptr, 0, 0, false);
  }
  return 1;
}

unsigned char RZQMoCompatibleTracker::OnSubdivision(VGTYDNJournalItem* item)
{
  if (!item || item->GetFirstObjs().Size() == 0 || item->GetLastObjs().Size() == 0)
    return 0;
  if (item->GetFirstObjs().Size() != 1)
    return 1;
  VGTGeometry* parent = item->GetFirstObjs()[1];
  if (!parent)
    return 0;
  const int t = Belongs(mTargetBody, parent);
  const int o = Belongs(mToolBody, parent);
  if (t + o != 1)
    RZQUtAssertFailure(false, "(isParentFromTarget + isParentFromTool) == 1", "RZQMoCompatibleTracker",
                       "RZQMoCompatibleTracker", 726);
  // A face's sense is its orientation in its shell; an edge runs along its
  // curve, the sense the modeler gives every edge, and counts as oriented.
  bool oriented = true;
  if (IsFace(parent))
    oriented = RZQMoFace::IsOrientedWithShell(t ? mTargetBody : mToolBody, static_cast<VGTFace*>(parent));

  VGTListPtrVGTGeometry pieces = item->GetLastObjs();
  if (mHasSilhouette)
    SortAlong(pieces, mSilhouette);

  if (mEnhancedFaceID && t && !mHasSilhouette && pieces.Size() >= 2 && IsFace(pieces[1]) &&
      OnSubdivisionFaces(item))
  {
    if (mRemoveReports)
    {
      item->AddRef();
      mReports.Append(item);
    }
    return 1;
  }

  bool accepted = false;
  for (int k = 0; k < pieces.Size(); ++k)
  {
    VGTGeometry* piece = pieces[k + 1];
    if (!piece || !(IsFace(piece) || (UseEdgeChildren && IsEdge(piece))))
      continue;
    accepted = true;
    RecordPiece(item, parent, piece, k, o != 0, oriented);
  }
  // The periodic rule's state belongs to one item.
  mPeriodicItem = nullptr;
  mTrackedEdges.clear();
  mUuidRegistry.clear();
  if (mRemoveReports && accepted)
  {
    item->AddRef();
    mReports.Append(item);
  }
  return 1;
}

void RZQMoCompatibleTracker::RecordPiece(VGTYDNJournalItem* item, VGTGeometry* parent, VGTGeometry* piece, int k,
                                         bool fromTool, bool oriented)
{
  Bounded bounded[3];
  const int n = std::min(BoundedCells(mCompatibleBody, piece, bounded, 3), 3);
  if (n == 0)
    return;
  // Whether the piece's orientation towards the i-th cell it bounds is the
  // sense of its parent.
  const auto matches = [&](int i) { return (bounded[i].orientation == 1) == oriented; };
  const auto record = [&](int list, int i, int side, int index) {
    mVolumes[list].Append(bounded[i].cell);
    mShells[list].Append(bounded[i].domain);
    AddPair(parent, piece, bounded[i].cell, bounded[i].domain, side, index, true);
  };
  if (fromTool)
  {
    if (!mSolidTarget || n == 1)
      record(2, 0, 0, k);
    else
      for (int i = 0; i < n; ++i)
        matches(i) ? record(1, i, 1, k) : record(0, i, -1, k);
    return;
  }
  if (mSolidTarget)
  {
    if (n == 1)
      record(0, 0, 0, k);
    else
      for (int i = 0; i < n; ++i)
        matches(i) ? record(1, i, 1, k) : record(2, i, -1, k);
    return;
  }
  int side = k % 2 == 0 ? 1 : -1;
  int index = k;
  int half = 0;
  if (mEnhancedPeriodicFaceID && IsFace(parent) && IsFace(piece) && item->GetLastObjs().Size() >= 2)
    if (VGTSurface* surface = static_cast<VGTFace*>(parent)->GetSurface();
        surface && (surface->IsPeriodicInU() || surface->IsPeriodicInV()))
    {
      if (mPeriodicItem != item)
      {
        mPeriodicItem = item;
        mTrackedEdges.clear();
        mUuidRegistry.clear();
      }
      ApplyPeriodicRule(item->GetLastObjs(), piece, k, side, index);
    }
  if (mHasSilhouette)
    half = CylinderHalf(parent);
  record(side == 1 ? 0 : 1, 0, side, index + 50 * half);
}

void RZQMoCompatibleTracker::ApplyPeriodicRule(const VGTListPtrVGTGeometry& pieces, VGTGeometry* piece, int k,
                                               int& side, int& index)
{
  const int count = pieces.Size();
  if (k == 0 && mTrackedEdges.empty())
    for (int j = 1; j <= count; ++j)
    {
      VGTGeometry* first = pieces[j];
      VGTGeometry* second = pieces[j % count + 1];
      if (!IsFace(first) || !IsFace(second))
        continue;
      for (VGTCell* edge : SharedEdges(static_cast<VGTCell*>(first), static_cast<VGTCell*>(second)))
      {
        VGTUuid uuid;
        if (TrackingUuid(edge, uuid))
          mTrackedEdges.push_back(static_cast<VGTEdge*>(edge));
      }
    }

  VGTListPtrVGTCell edges;
  static_cast<VGTCell*>(piece)->GetAllCells(edges, 1);
  VGTEdge* winner = nullptr;
  std::size_t best = std::numeric_limits<std::size_t>::max();
  for (VGTCell* cell : edges)
  {
    auto* edge = static_cast<VGTEdge*>(cell);
    VGTUuid uuid;
    if (std::find(mTrackedEdges.begin(), mTrackedEdges.end(), edge) == mTrackedEdges.end() ||
        !TrackingUuid(edge, uuid))
      continue;
    const std::string text = uuid.UUID_to_chaine().CastToCharPtr();
    auto registered = std::find_if(mUuidRegistry.begin(), mUuidRegistry.end(),
                                   [&](const auto& entry) { return entry.first == text; });
    if (registered == mUuidRegistry.end())
      registered = mUuidRegistry.insert(mUuidRegistry.end(), {text, edge});
    const auto position = static_cast<std::size_t>(registered - mUuidRegistry.begin());
    if (position < best)
    {
      best = position;
      winner = edge;
    }
  }
  if (!winner)
    return;
  VGTEdge* first = mUuidRegistry[best].second;
  side = RZQMoEdge::GetLeftFace(winner, mCompatibleBody) == piece ? 1 : -1;
  if (winner != first)
  {
    VGTVertex *winnerStart = nullptr, *winnerEnd = nullptr, *firstStart = nullptr, *firstEnd = nullptr;
    winner->GetVertices(winnerStart, winnerEnd);
    first->GetVertices(firstStart, firstEnd);
    if (winnerStart == firstStart || winnerEnd == firstEnd)
      side = -side;
  }
  index = static_cast<int>(best);
}

int RZQMoCompatibleTracker::CylinderHalf(VGTGeometry* parent) const
{
  if (!IsFace(parent))
    return 0;
  auto* face = static_cast<VGTFace*>(parent);
  VGTSurface* surface = face->GetSurface();
  if (!surface || !RZQMoSurface::ToVGTCylinder(surface))
    return 0;
  VGTSurLimits surfaceLimits, faceLimits;
  surface->GetLimits(surfaceLimits);
  if (!face->GetParamBox(faceLimits))
    return 0;
  VGTSurParam surfaceMiddle, faceMiddle;
  surfaceLimits.GetMiddle(surfaceMiddle);
  faceLimits.GetMiddle(faceMiddle);
  if (SplitCylinderHalvesInU)
    return faceMiddle.GetParamU() > surfaceMiddle.GetParamU() ? 1 : 0;
  return faceMiddle.GetParamV() > surfaceMiddle.GetParamV() ? 1 : 0;
}

void RZQMoCompatibleTracker::PostProcess(VGTYDNJournalList* journal)
{
  ReportSubdivisionJournalItems();
  for (int list = 0; list < 3; ++list)
  {
    mVolumes[list].RemoveDuplicates();
    mShells[list].RemoveDuplicates();
  }
  if (!mRemoveReports || !journal)
    return;
  for (void* report : mReports)
  {
    auto* item = static_cast<VGTYDNJournalItem*>(report);
    // The list's hold comes back to the tracker with the removal; an item
    // the journal no longer held (removed by someone else) has none to give.
    if (journal->RemoveReport(item, 0, 0, 0))
      item->Release();
    item->Release();
  }
  mReports.RemoveAll();
}

void RZQMoCompatibleTracker::AddPair(VGTGeometry* parent, VGTGeometry* child, VGTGeometry* volume,
                                     VGTGeometry* shell, int a, int b, bool report)
{
  if (!mJournal || !parent)
    return;
  if (FaceOnlyPairs && !(IsFace(parent) && IsFace(child)))
    return;
  const int code = a + 10 * b;
  RecordPair(parent, child, volume, shell, code, report ? new VGTYDNJournalInfo(code) : nullptr);
}

void RZQMoCompatibleTracker::AddPair(VGTGeometry* parent, VGTGeometry* child, VGTGeometry* volume,
                                     VGTGeometry* shell, std::string label, bool report)
{
  if (!mJournal || !parent)
    return;
  RZQMoStringJournalInfo* info = nullptr;
  if (report)
  {
    info = new RZQMoStringJournalInfo;
    info->SetString(VGTUnicodeString(label.c_str()));
  }
  RecordPair(parent, child, volume, shell, -1, info);
}

void RZQMoCompatibleTracker::RecordPair(VGTGeometry* parent, VGTGeometry* child, VGTGeometry* volume,
                                        VGTGeometry* shell, int code, VGTYDNJournalInfo* report)
{
  mAllChildren.Append(child);
  if (report)
  {
    VGTListPtrVGTGeometry parents;
    parents.Append(parent);
    mJournal->ReportCreation(parents, child, report);
  }
  if (const int first = mParent.Locate(parent); first && mChild[first] == child)
    return;
  mParent.Append(parent);
  mChild.Append(child);
  mChildVolume.Append(volume);
  mChildShell.Append(shell);
  mPairCodes.PushBack(code);
}

const VGTListPtrVGTCell& RZQMoCompatibleTracker::GetVolumes(int list) const
{
  static const VGTListPtrVGTCell none;
  return list >= 0 && list < 3 ? mVolumes[list] : none;
}

const VGTListPtrVGTDomain& RZQMoCompatibleTracker::GetShells(int list) const
{
  static const VGTListPtrVGTDomain none;
  return list >= 0 && list < 3 ? mShells[list] : none;
}

void RZQMoCompatibleTracker::GetHalfFaces(VGTListPtrVGTFace& faces)
{
  mAllChildren.RemoveDuplicates();
  VGTListPtrVGTFace children;
  for (VGTGeometry* child : mAllChildren)
    if (IsFace(child))
      children.Append(static_cast<VGTFace*>(child));
  VGTListPtrVGTEdge edges;
  RZQMoBody::SelectSplitFacesBySide(children, faces, edges);
}

void RZQMoCompatibleTracker::SetSilhouette(VGTMathVector& direction)
{
  mSilhouette = direction;
  mHasSilhouette = true;
}

void RZQMoCompatibleTracker::SortByDistance(VGTListPtrVGTGeometry& list) { SortAlong(list, mSilhouette); }

void RZQMoCompatibleTracker::RemovePair(int position)
{
  mParent.RemovePosition(position);
  mChild.RemovePosition(position);
  mChildVolume.RemovePosition(position);
  mChildShell.RemovePosition(position);
  RZQUtVector<int> codes;
  for (int i = 0; i < mPairCodes.Size(); ++i)
    if (i != position - 1)
      codes.PushBack(mPairCodes.At(static_cast<std::size_t>(i)));
  mPairCodes = codes;
}

void RZQMoCompatibleTracker::RemoveToolPairs(const VGTListPtrVGTGeometry& children, bool byVolume)
{
  int size = mParent.Size();
  for (int position = 1; position <= mParent.Size();)
  {
    VGTGeometry* holder = children[position];
    const bool inTool = holder && (byVolume ? mVolumes[2].Locate(static_cast<VGTCell*>(holder)) != 0
                                            : mShells[2].Locate(static_cast<VGTDomain*>(holder)) != 0);
    if (!inTool)
    {
      ++position;
      continue;
    }
    RemovePair(position);
    --size;
  }
  if (size != mParent.Size())
    RZQUtAssertFailure(false, "size == mParent.Size()", "RZQMoCompatibleTracker", "RZQMoCompatibleTracker",
                       byVolume ? 1214 : 1236);
}

void RZQMoCompatibleTracker::RemoveToolsVolume() { RemoveToolPairs(mChildVolume, true); }

void RZQMoCompatibleTracker::RemoveToolsShell() { RemoveToolPairs(mChildShell, false); }

void RZQMoCompatibleTracker::ReplaceCellWithCopy(VGTListPtrVGTCell& oldCells, VGTListPtrVGTCell& newCells,
                                                 VGTCell* volume, VGTGeometry* newVolume)
{
  ReplaceChildren(mChildVolume, volume, oldCells, newCells, newVolume);
}

void RZQMoCompatibleTracker::ReplaceCellWithCopy(VGTListPtrVGTCell& oldCells, VGTListPtrVGTCell& newCells,
                                                 VGTDomain* shell, VGTGeometry* newShell)
{
  ReplaceChildren(mChildShell, shell, oldCells, newCells, newShell);
}

void RZQMoCompatibleTracker::ReplaceChildren(VGTListPtrVGTGeometry& holders, VGTGeometry* holder,
                                             VGTListPtrVGTCell& oldCells, VGTListPtrVGTCell& newCells,
                                             VGTGeometry* newHolder)
{
  for (int i = 1; i <= mChild.Size(); ++i)
  {
    if (holders[i] != holder)
      continue;
    const int position = oldCells.Locate(static_cast<VGTCell*>(mChild[i]));
    if (position && position <= newCells.Size())
    {
      mChild[i] = newCells[position];
      holders[i] = newHolder;
    }
  }
}
