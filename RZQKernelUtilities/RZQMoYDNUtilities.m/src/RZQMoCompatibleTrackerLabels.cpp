// The enhanced mode of the compatible tracker: the pieces of a split target
// face labelled by the tool faces whose traces bound them, with the side of
// each piece against each, and labels merged across hidden seams.

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "RZQMoCell.h"
#include "RZQMoCompatibleFaceLabel.h"
#include "RZQMoCompatibleTracker.h"
#include "RZQMoEdge.h"
#include "RZQMoFace.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTInternalCellAttributeServices.h"
#include "VGTListPtrVGTCell.h"
#include "VGTMathPoint.h"
#include "VGTMathVector.h"
#include "VGTUuid.h"
#include "VGTYDNJournalItem.h"

namespace
{
// How many merge passes run over the seams: merges spread along chains of
// seams from one pass to the next.
constexpr int MergePasses = 4;

std::vector<VGTEdge*> EdgesOf(VGTGeometry* piece)
{
  VGTListPtrVGTCell cells;
  static_cast<VGTCell*>(piece)->GetAllCells(cells, 1);
  std::vector<VGTEdge*> edges;
  for (VGTCell* cell : cells)
    edges.push_back(static_cast<VGTEdge*>(cell));
  return edges;
}
}  // namespace

int RZQMoCompatibleTracker::SideAgainstToolFace(VGTFace* piece, VGTEdge* edge, int id)
{
  auto found = mToolFaces.find(id);
  if (found == mToolFaces.end())
    found = mToolFaces.emplace(id, nullptr).first;
  VGTFace* toolFace = found->second;
  if (!mCompatibleBody || !edge || !toolFace || !mToolBody || !mConfig)
    return 1;
  VGTMathPoint point;
  if (!RZQMoEdge::GetPoint(edge, 0.5, point))
    return 1;
  VGTMathPoint onEdge;
  VGTMathVector normal, tangent, side;
  if (RZQMoEdge::EvalFaceAtEdgeMidPoint(mConfig, edge, piece, mCompatibleBody, onEdge, normal, tangent, side,
                                        nullptr, false) < 0)
    return 1;
  const VGTMathVector toolNormal = RZQMoFace::FaceOutwardNormal(mConfig, mToolBody, toolFace, &point, true);
  return toolNormal.Dot(side) >= 0.0 ? 1 : -1;
}

unsigned char RZQMoCompatibleTracker::OnSubdivisionFaces(VGTYDNJournalItem* item)
{
  if (!item || item->GetLastObjs().Size() < 2 || item->GetFirstObjs().Size() != 1 || !item->GetFirstObjs()[1])
    return 0;
  VGTGeometry* parent = item->GetFirstObjs()[1];
  const VGTListPtrVGTGeometry& pieces = item->GetLastObjs();

  // The edge census: how many of the item's pieces each edge bounds.
  std::unordered_map<VGTEdge*, int> census;
  for (VGTGeometry* piece : pieces)
    if (piece && piece->IsATypeOf(VGTFaceType))
      for (VGTEdge* edge : EdgesOf(piece))
        ++census[edge];
  // Seam edges bound one piece and are hidden seams; trace edges bound more
  // than one, and those with a tracking UUID name a tool face.
  std::unordered_map<VGTEdge*, bool> seams;
  std::unordered_map<VGTEdge*, int> identifiers;
  for (const auto& [edge, count] : census)
  {
    if (count == 1)
    {
      seams[edge] = RZQMoCell::IsSeam(mCompatibleBody, edge) != 0;
      continue;
    }
    VGTUuid uuid;
    if (VGTInternalCellAttributeServices::GetInternalCellTrackingUuid(edge, uuid) == S_OK)
      identifiers[edge] = ComputeCompatibleFaceId(uuid, FaceIdRange);
  }

  for (VGTGeometry* piece : pieces)
  {
    // Only faces are labelled: a piece of another kind has no side to take.
    if (!piece || !piece->IsATypeOf(VGTFaceType))
      continue;
    std::vector<std::pair<int, VGTEdge*>> entries;
    for (VGTEdge* edge : EdgesOf(piece))
    {
      if (const auto id = identifiers.find(edge); id != identifiers.end())
        entries.emplace_back(id->second, edge);
      else if (const auto seam = seams.find(edge); seam != seams.end() && seam->second)
      {
        std::vector<VGTFace*>& bounded = mSeamChildren[edge];
        if (bounded.empty())
          mSeamOrder.push_back(edge);
        bounded.push_back(static_cast<VGTFace*>(piece));
      }
    }
    // One entry per identifier: the first after a stable sort.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    entries.erase(std::unique(entries.begin(), entries.end(),
                              [](const auto& a, const auto& b) { return a.first == b.first; }),
                  entries.end());
    std::vector<int> ids, signs;
    for (const auto& [id, edge] : entries)
    {
      ids.push_back(id);
      signs.push_back(SideAgainstToolFace(static_cast<VGTFace*>(piece), edge, id));
    }
    mLabelParents.push_back(parent);
    mLabelChildren.push_back(piece);
    mLabels.push_back(EncodeFaceLabel(ids, signs));
  }
  return 1;
}

void RZQMoCompatibleTracker::ReportSubdivisionJournalItems()
{
  const auto positionOf = [&](VGTGeometry* piece) {
    const auto found = std::find(mLabelChildren.begin(), mLabelChildren.end(), piece);
    return found == mLabelChildren.end() ? -1 : static_cast<int>(found - mLabelChildren.begin());
  };
  for (int pass = 0; pass < MergePasses; ++pass)
    for (VGTEdge* seam : mSeamOrder)
    {
      const std::vector<VGTFace*>& bounded = mSeamChildren[seam];
      if (bounded.size() < 2)
        continue;
      const int i = positionOf(bounded[0]);
      const int j = positionOf(bounded[1]);
      if (i < 0 || j < 0 || i == j)
        continue;
      std::string& first = mLabels[static_cast<std::size_t>(i)];
      std::string& second = mLabels[static_cast<std::size_t>(j)];
      if (!CanMergeFaceLabels(first, second))
        continue;
      first = second = MergeFaceLabels(first, second);
    }
  for (std::size_t k = 0; k < mLabelChildren.size(); ++k)
    AddPair(mLabelParents[k], mLabelChildren[k], nullptr, nullptr, mLabels[k], true);
}
