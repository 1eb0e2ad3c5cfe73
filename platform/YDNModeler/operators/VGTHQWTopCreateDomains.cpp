/*
 * Sorts a list of cells into connected groups and puts them into a body as new domains. A run
 * first drops repeated cells and checks orientations, then joins faces through shared edges and
 * edges through shared vertices. It next builds a shell or wire for each group and a domain for
 * each vertex or volume. Only then do the body and the caller's list receive the domains, and the
 * journal notes the cells as kept. Positions in the list without repeats tie these steps together.
 */
#include "VGTHQWTopCreateDomains.h"

#include <numeric>

#include "VGTCell.h"
#include "VGTDomain.h"
#include "VGTFace.h"
#include "VGTGeoFactoryImpl.hxx"
#include "VGTGeometricType.h"
#include "VGTListPtrVGTGeometry.h"
#include "VGTShell.h"
#include "VGTTopologyImpl.hxx"
#include "VGTWire.h"
#include "VGTYDNJournalList.h"

using namespace VGTTopologyInternals;

namespace
{
// Groups of list positions that hang together, by union of the positions
// whose cells share a bounding cell of the dimension below.
class Groups
{
public:
  // At the start each position is its own root, that is, a group of one.
  explicit Groups(std::size_t count) : m_parent(count) { std::iota(m_parent.begin(), m_parent.end(), 0); }

  std::size_t Root(std::size_t at)
  {
    // Each step also points the position at its grandparent, which shortens later searches. With
    // parents 0, 0, 1, 2, Root(3) goes to 1 and then to 0, and leaves position 3 pointing at 1.
    while (m_parent[at] != at)
      at = m_parent[at] = m_parent[m_parent[at]];
    return at;
  }
  // The smaller position stays the root, so that a group is named by its
  // first cell.
  void Join(std::size_t a, std::size_t b)
  {
    a = Root(a);
    b = Root(b);
    // Only roots are linked, so whole groups merge: Join(4, 2) and then Join(2, 1) make 1 the root
    // of 4 as well.
    if (a != b)
      m_parent[std::max(a, b)] = std::min(a, b);
  }

private:
  // A parent is never greater than its own position, so following parents always ends at a root.
  std::vector<std::size_t> m_parent;
};

// The orientation that the cell (a face or an edge) has in the first other
// body of the factory, in creation order, that holds it in a shell or a
// wire; 1 when none does.
short ChosenOrientation(VGTGeoFactory* factory, const VGTBody* target, VGTCell* cell)
{
  const bool face = cell->GetDimension() == 2;
  for (VGTIYDNObject* object = factory->Next(nullptr, VGTBodyType); object;
       object = factory->Next(object, VGTBodyType))
  {
    auto* body = static_cast<VGTBody*>(object);
    if (body == target || !body->Contains(cell))
      continue;
    // Zero stands for "not found". A body that holds the cell but yields neither 1 nor -1, such as
    // one with an edge in no wire, is passed over and the search goes on.
    short orientation = 0;
    if (face)
      body->GetFaceShell(static_cast<VGTFace*>(cell), &orientation);
    else
      for (int i = 1; i <= body->GetNbDomains() && orientation == 0; ++i)
        if (VGTDomain* domain = body->GetDomain(i); domain->IsATypeOf(VGTWireType))
          orientation = domain->GetOrientation(cell);
    if (orientation == 1 || orientation == -1)
      return orientation;
  }
  return 1;
}
}  // namespace

VGTHQWTopCreateDomains::VGTHQWTopCreateDomains(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body,
                                               const VGTListPtrVGTCell& cells, const VGTRawCollint& orientations,
                                               VGTListPtrVGTDomain& domains)
  : VGTYDNOperator("VGTHQWTopCreateDomains", factory, context, {body}), m_body(body),
    m_orientations(orientations), m_domains(domains)
{
  // The cells are copied into the operator, whereas the caller's domain list is held by reference
  // because the run appends to it.
  for (VGTCell* cell : cells)
    m_cells.emplace_back(cell);
}

void VGTHQWTopCreateDomains::DoRun()
{
  VGTGeoFactory* factory = GetFactory();
  if (!IsLive(m_body) || LiveImplOf<VGTBodyImpl>(m_body).factory != factory)
    Fail("the body has been removed or lies in another factory");
  if (m_orientations.Size() != 0 && m_orientations.Size() != static_cast<int>(m_cells.size()))
    Fail("the orientation list is neither empty nor as long as the cell list");

  // The cells, each once, with the orientation their first entry gives.
  std::vector<VGTCell*> cells;
  std::vector<int> given;
  VGTCellTable seen;
  for (std::size_t i = 0; i < m_cells.size(); ++i)
  {
    VGTCell* cell = m_cells[i];
    if (!IsLive(cell) || CellImpl(cell).factory != factory)
      Fail("a cell has been removed or lies in another factory");
    // A repeat is skipped before its orientation is read, so that entry is not checked either.
    // Cells A, B, A with orientations 1, -1, -1 give A 1 and B -1.
    if (!seen.Insert(cell, static_cast<int>(cells.size())).second)
      continue;
    const int dimension = cell->GetDimension();
    // The orientation list counts from 1. Zero means that none was given and sends the cell to
    // ChosenOrientation later.
    const int orientation = m_orientations.Size() ? m_orientations[static_cast<int>(i) + 1] : 0;
    if ((dimension == 1 || dimension == 2) && m_orientations.Size() && orientation != 1 && orientation != -1)
      Fail("an orientation is neither 1 nor -1");
    cells.push_back(cell);
    given.push_back(orientation);
  }

  // Faces join through their edges, edges through their vertices.
  Groups groups(cells.size());
  for (int dimension : {2, 1})
  {
    // These tables start afresh for each dimension, so faces and edges never fall into one group.
    std::vector<std::pair<VGTCell*, std::size_t>> firstUser;
    VGTCellTable users;
    for (std::size_t i = 0; i < cells.size(); ++i)
    {
      if (cells[i]->GetDimension() != dimension)
        continue;
      VGTListPtrVGTCell bounds;
      cells[i]->GetAllCells(bounds, dimension - 1);
      for (VGTCell* bound : bounds)
      {
        // The first cell to use a bound is remembered, and later users join it. For edges a-b, c-d
        // and b-c at positions 0, 1 and 2, the third joins 0 through b and then 1 through c, so
        // the three share root 0.
        const auto [at, fresh] = users.Insert(bound, static_cast<int>(firstUser.size()));
        if (fresh)
          firstUser.emplace_back(bound, i);
        else
          groups.Join(firstUser[at].second, i);
      }
    }
  }

  // Every domain is filled before the body takes any, so that a failure on
  // the way leaves the body untouched (the base removes what was made).
  std::vector<VGTDomain*> made;
  // The value cells.size() marks a group without a domain yet. It cannot be a real index, because
  // at position i at most i domains have been made.
  std::vector<std::size_t> domainOfRoot(cells.size(), cells.size());
  for (std::size_t i = 0; i < cells.size(); ++i)
  {
    VGTCell* cell = cells[i];
    const int dimension = cell->GetDimension();
    if (dimension == 0 || dimension == 3)
    {
      const VGTShapeRole role = dimension == 0 ? VGTShapeRole::VertexDomain : VGTShapeRole::Lump;
      VGTDomain* domain = InternDomain(factory, CellImpl(cell).shape, role);
      if (!domain)
        Fail("a domain could not be made");
      made.push_back(domain);
      continue;
    }
    const std::size_t root = groups.Root(i);
    if (domainOfRoot[root] == cells.size())
    {
      // The index is stored before the push, so it is that of the domain about to be added. A root
      // is its group's smallest position, so the domain is created at the group's first cell.
      domainOfRoot[root] = made.size();
      made.push_back(dimension == 2 ? static_cast<VGTDomain*>(m_body->CreateShell(3))
                                    : static_cast<VGTDomain*>(m_body->CreateWire(3)));
      if (!made.back())
        Fail("a domain could not be made");
    }
    // The search through the factory's bodies is run for each face or edge without a given
    // orientation, so a long list costs more without orientations.
    const short orientation =
      given[i] ? static_cast<short>(given[i]) : ChosenOrientation(factory, m_body, cell);
    made[domainOfRoot[root]]->AddCell(cell, orientation);
  }
  for (VGTDomain* domain : made)
    m_body->AddDomain(domain, 3);
  // The caller's list is extended only after the body has taken the domains, so a failure while
  // they are built leaves it as it was.
  for (VGTDomain* domain : made)
    m_domains.Append(domain);

  if (VGTYDNJournalList* journal = GetTopData().GetJournal())
    for (VGTCell* cell : cells)
    {
      VGTListPtrVGTGeometry kept;
      kept.Append(cell);
      journal->Report(VGTYDNJournal::Keep, kept, kept);
    }
  SetResult(m_body);
}

VGTHQWTopCreateDomains* VGTHQWCreateTopCreateDomains(VGTBody* body, const VGTListPtrVGTCell& cells,
                                                     const VGTRawCollint& orientations, VGTListPtrVGTDomain& domains,
                                                     VGTTopData* context)
{
  if (!body || body->IsNull() || cells.Size() == 0)
    return nullptr;
  VGTGeoFactory* factory = LiveImplOf<VGTBodyImpl>(body).factory;
  if (!factory || factory->IsNull())
    return nullptr;
  // Only null cells are refused here; whether a cell is alive and in the right factory is checked
  // when the operator runs.
  for (VGTCell* cell : cells)
    if (!cell)
      return nullptr;
  return new VGTHQWTopCreateDomains(factory, context, body, cells, orientations, domains);
}
