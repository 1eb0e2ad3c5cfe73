/*
 * Fills a target body with the domains of a source body, either the same domains or copies of
 * them. A run checks both bodies and the option, then takes one of two paths, each ending with the
 * journal entry and the target as result. The copying path copies one compound of the domains'
 * shapes and turns its children back into domains, matched to the originals by position.
 */
#include "VGTHQWTopCopy.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepTools_History.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Iterator.hxx>

#include "VGTDomain.h"
#include "VGTTopologyImpl.hxx"
#include "VGTYDNBodyOperation.hxx"
#include "VGTYDNHistoryWriter.hxx"

using namespace VGTTopologyInternals;

VGTHQWTopCopy::VGTHQWTopCopy(VGTGeoFactory* factory, VGTTopData* context, VGTBody* target, VGTBody* source)
  : VGTYDNOperator("VGTHQWTopCopy", factory, context, {source}), m_target(target), m_source(source)
{
}

void VGTHQWTopCopy::DoRun()
{
  TopoDS_Shape source;
  TopoDS_Shape target;
  // Both checks run before the loop starts, and a fault in the source is reported ahead of one in
  // the target.
  for (const char* fault : {VGTYDNBodyOperation::CheckInput(m_source, GetFactory(), source),
                            VGTYDNBodyOperation::CheckInput(m_target, GetFactory(), target)})
    if (fault)
      Fail(fault);
  if (m_option != 0 && m_option != 1)
    Fail("the option is neither 0 nor 1");
  VGTBodyImpl& from = LiveImplOf<VGTBodyImpl>(m_source);
  // The list is taken by value, so adding domains to the target cannot disturb the loops over it.
  const std::vector<VGTDomain*> domains = from.domains;
  if (m_option == 0)
  {
    for (VGTDomain* domain : domains)
      m_target->AddDomain(domain, 3);
    if (VGTYDNJournalList* journal = GetTopData().GetJournal())
      VGTYDNHistoryWriter::Write(journal, {m_source}, m_target, nullptr);
    SetResult(m_target);
    return;
  }

  // The body's compound holds its domains' shapes in domain order: its copy
  // holds their copies in that order, sharing what the originals share.
  const TopoDS_Shape compound = BodyShape(from.shape, domains);
  // The flags ask for the geometry to be copied and the triangulation to be left behind.
  BRepBuilderAPI_Copy copy(compound, Standard_True, Standard_False);
  const TopoDS_Shape copied = copy.Shape();
  std::vector<VGTDomain*> made;
  std::size_t i = 0;
  // The iterator visits only the compound's direct children, so child i is the copy of domain i
  // and takes over its role.
  for (TopoDS_Iterator it(copied); it.More() && i < domains.size(); it.Next(), ++i)
  {
    VGTDomain* domain = InternDomain(GetFactory(), it.Value(), DomainImpl(domains[i]).role);
    if (!domain)
      Fail("a copied domain could not be read into the factory");
    made.push_back(domain);
  }
  // The target is filled only after each copy has become a domain, so a failure above adds nothing
  // to it.
  for (VGTDomain* domain : made)
    m_target->AddDomain(domain, 3);
  if (VGTYDNJournalList* journal = GetTopData().GetJournal())
  {
    BRepTools_History history;
    TopTools_IndexedMapOfShape cells;
    for (TopAbs_ShapeEnum kind : {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX, TopAbs_SOLID})
      TopExp::MapShapes(compound, kind, cells);
    // Each cell is listed once however often it is shared: a plain box gives 6 faces, 12 edges, 8
    // vertices and 1 solid, so 27 entries.
    for (int k = 1; k <= cells.Extent(); ++k)
      history.AddModified(cells(k), copy.ModifiedShape(cells(k)));
    VGTYDNHistoryWriter::Write(journal, {m_source}, m_target, &history);
  }
  SetResult(m_target);
}

VGTHQWTopCopy* VGTHQWCreateTopCopy(VGTBody* target, VGTBody* source, VGTTopData* context)
{
  if (!target || target->IsNull() || !source || source->IsNull())
    return nullptr;
  // The factory comes from the target alone; a source from another factory is turned down at the
  // run.
  VGTGeoFactory* factory = LiveImplOf<VGTBodyImpl>(target).factory;
  if (!factory || factory->IsNull())
    return nullptr;
  return new VGTHQWTopCopy(factory, context, target, source);
}
