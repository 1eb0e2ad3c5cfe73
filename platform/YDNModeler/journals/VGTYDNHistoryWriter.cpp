#include "VGTYDNHistoryWriter.hxx"

#include <unordered_map>
#include <unordered_set>

#include <TopTools_ListOfShape.hxx>

#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTListPtrVGTGeometry.h"
#include "VGTTopologyImpl.hxx"
#include "VGTYDNJournalList.h"

using namespace VGTTopologyInternals;

namespace
{
// The order in which the cells of a body are written: faces, edges,
// vertices, volumes.
constexpr int Dimensions[] = {2, 1, 0, 3};

VGTShapeRole RoleOfDimension(int dimension)
{
  switch (dimension)
  {
    case 0:
      return VGTShapeRole::Vertex;
    case 1:
      return VGTShapeRole::Edge;
    case 2:
      return VGTShapeRole::Face;
    default:
      return VGTShapeRole::Volume;
  }
}

// Appends the object unless the list holds it (the lists are short: the
// images or parents of one cell).
template <class Object>
void AppendOnce(std::vector<Object*>& objects, Object* object)
{
  for (Object* known : objects)
    if (known == object)
      return;
  objects.push_back(object);
}

template <class Object>
VGTListPtrVGTGeometry ListOf(const std::vector<Object*>& objects)
{
  VGTListPtrVGTGeometry list;
  for (Object* object : objects)
    list.Append(object);
  return list;
}

VGTListPtrVGTGeometry ListOf(VGTCell* cell)
{
  VGTListPtrVGTGeometry list;
  list.Append(cell);
  return list;
}

struct InputCell
{
  VGTCell* cell;
  bool kept;
  std::vector<VGTCell*> images;
};

class Writer
{
public:
  Writer(VGTBody* result, const BRepTools_History* history)
    : m_result(result && IsLive(result) ? result : nullptr), m_history(history)
  {
    if (m_result)
      m_factory = LiveImplOf<VGTBodyImpl>(m_result).factory;
  }

  void ReadInputs(const std::vector<VGTBody*>& inputs)
  {
    std::unordered_set<const VGTCell*> seen;
    for (VGTBody* body : inputs)
    {
      if (!body || !IsLive(body))
        continue;
      const VGTBodyImpl& impl = Map(body);
      for (int dimension : Dimensions)
        for (VGTCell* cell : impl.cells[dimension])
          if (seen.insert(cell).second)
            ReadInput(cell, dimension);
    }
  }

  int WriteItems(VGTYDNJournalList* journal)
  {
    int written = 0;
    for (const InputCell& input : m_inputs)
    {
      if (input.kept)
        journal->Report(VGTYDNJournal::Keep, ListOf(input.cell), ListOf(input.cell));
      else if (input.images.size() >= 2)
        journal->Report(VGTYDNJournal::Subdivision, ListOf(input.cell), ListOf(input.images));
      else if (input.images.size() == 1 && OtherParents(input.images.front()).size() == 1)
        journal->Report(VGTYDNJournal::Modification, ListOf(input.cell), ListOf(input.images));
      else if (input.images.empty())
        journal->ReportDeletion(input.cell);
      else
        continue; // one image with other parents: the absorption tells it
      ++written;
    }
    if (!m_result)
      return written;
    const VGTBodyImpl& impl = Map(m_result);
    for (int dimension : Dimensions)
      for (VGTCell* cell : impl.cells[dimension])
      {
        const auto parents = m_parents.find(cell);
        if (parents == m_parents.end())
        {
          std::vector<VGTGeometry*> sources;
          if (const auto generators = m_generators.find(cell); generators != m_generators.end())
            sources.assign(generators->second.begin(), generators->second.end());
          if (const auto origins = m_origins.find(cell); origins != m_origins.end())
            for (VGTGeometry* origin : origins->second)
              AppendOnce(sources, origin);
          journal->Report(VGTYDNJournal::Creation, ListOf(sources), ListOf(cell));
          ++written;
        }
        else if (const std::vector<VGTCell*> others = OtherParents(cell); others.size() >= 2)
        {
          journal->Report(VGTYDNJournal::Absorption, ListOf(others), ListOf(cell));
          ++written;
        }
      }
    return written;
  }

  void ReadOrigins(const VGTYDNHistoryWriter::Origins& origins)
  {
    if (!m_result)
      return;
    for (const auto& [shape, origin] : origins)
      if (VGTCell* found = shape.IsNull() || !origin ? nullptr : ResultCell(shape, -1))
        AppendOnce(m_origins[found], origin);
  }

private:
  // The parents of the result cell other than itself. A kept cell is its
  // own parent; when other input cells became it too (the inner box of an
  // intersection, which the outer box's volume becomes), its keep item says
  // it stays and the others are told by a modification or an absorption of
  // theirs alone: no item but a keep names its own last object among its
  // first objects.
  std::vector<VGTCell*> OtherParents(VGTCell* cell) const
  {
    std::vector<VGTCell*> others;
    if (const auto parents = m_parents.find(cell); parents != m_parents.end())
      for (VGTCell* parent : parents->second)
        if (parent != cell)
          others.push_back(parent);
    return others;
  }

  void ReadInput(VGTCell* cell, int dimension)
  {
    InputCell input{cell, m_result && m_result->Contains(cell), {}};
    if (input.kept)
      m_parents[cell].push_back(cell);
    if (m_result && m_history)
    {
      const TopoDS_Shape& shape = CellImpl(cell).shape;
      // OCCT hands out one list object that its next query refills: each
      // list is copied before the next query.
      if (!input.kept)
      {
        const TopTools_ListOfShape modified = m_history->Modified(shape);
        for (const TopoDS_Shape& image : modified)
          if (VGTCell* found = ResultCell(image, dimension); found && found != cell)
          {
            const std::size_t before = input.images.size();
            AppendOnce(input.images, found);
            if (input.images.size() != before)
              AppendOnce(m_parents[found], cell);
          }
      }
      const TopTools_ListOfShape generated = m_history->Generated(shape);
      for (const TopoDS_Shape& made : generated)
        if (VGTCell* found = ResultCell(made, -1))
          AppendOnce(m_generators[found], cell);
    }
    m_inputs.push_back(std::move(input));
  }

  // The cell of the result that stands for the shape; null when the result
  // does not hold it. `dimension` is the shape's when known (a modified
  // shape keeps its input's), else -1.
  VGTCell* ResultCell(const TopoDS_Shape& shape, int dimension) const
  {
    if (dimension < 0)
    {
      switch (shape.ShapeType())
      {
        case TopAbs_VERTEX:
          dimension = 0;
          break;
        case TopAbs_EDGE:
          dimension = 1;
          break;
        case TopAbs_FACE:
          dimension = 2;
          break;
        case TopAbs_SOLID:
          dimension = 3;
          break;
        default:
          return nullptr;
      }
    }
    auto* cell = static_cast<VGTCell*>(Find(m_factory, shape, RoleOfDimension(dimension)));
    return cell && m_result->Contains(cell) ? cell : nullptr;
  }

  VGTBody* m_result;
  VGTGeoFactory* m_factory = nullptr;
  const BRepTools_History* m_history;
  std::vector<InputCell> m_inputs;
  // The parents of each result cell that has any.
  std::unordered_map<const VGTCell*, std::vector<VGTCell*>> m_parents;
  // The input cells each result cell was generated from.
  std::unordered_map<const VGTCell*, std::vector<VGTCell*>> m_generators;
  // The other objects each result cell was made from.
  std::unordered_map<const VGTCell*, std::vector<VGTGeometry*>> m_origins;
};
}  // namespace

int VGTYDNHistoryWriter::Write(VGTYDNJournalList* journal, const std::vector<VGTBody*>& inputs, VGTBody* result,
                               const BRepTools_History* history, const Origins& origins)
{
  if (!journal)
    return 0;
  Writer writer(result, history);
  writer.ReadInputs(inputs);
  writer.ReadOrigins(origins);
  return writer.WriteItems(journal);
}
