// The distances between bodies and between cells (each side optionally
// moved), and the temporary bodies that cells are measured through.

#include "RZQMoMeasure.h"

#include "IUnknown.h"
#include "RZQMoDefaultConfigHolder.h"
#include "RZQMoMeasureTemporaries.h"
#include "RZQMoOperatorProtocol.h"
#include "VGTGeoFactory.h"
#include "VGTHQWTopCreateDomains.h"
#include "VGTIYDNDistanceMinBodyBody.h"
#include "VGTListPtrVGTCell.h"
#include "VGTListPtrVGTDomain.h"
#include "VGTListPtrVGTFace.h"
#include "VGTPoint.h"
#include "VGTRawCollint.h"
#include "VGTTopData.h"
#include "VGTTransfoManager.h"
#include "YDNTkCompatCtx.h"

namespace RZQMoMeasureTemporaries
{
// The old body is removed before the new one is held, so the body already held must not be passed
// in again. A held body that is in no factory any more is simply let go.
void Body::Reset(VGTBody* body)
{
  if (m_body)
    if (VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(m_body))
      factory->Remove(m_body, 0);
  m_body = body;
}

VGTBody* Body::Release()
{
  VGTBody* body = m_body;
  m_body = nullptr;
  return body;
}

long MakeTempBodyFromCells(const VGTListValVGTBaseUnknown_var& entities, VGTSoftwareConfiguration* configuration,
                           VGTGeoFactory* factory, Body& held)
{
  // Emptied before the checks, so that a body from an earlier call is gone even when this one
  // fails at once.
  held.Reset();
  if (entities.Size() == 0 || !factory)
    return E_FAIL;
  VGTListPtrVGTCell cells;
  // These lists count from 1. The handle built from each entry is null when the entry is not a
  // cell, and such entries are skipped.
  for (int i = 1; i <= entities.Size(); ++i)
  {
    const VGTCell_var cell(static_cast<VGTBaseUnknown*>(entities[i]));
    if (cell)
      cells.Append(cell);
  }
  // Held before the operator runs, so that each failure from here on can take the new body out of
  // the factory again.
  held.Reset(factory->CreateBody(1, "Unknown"));
  if (!held.Get())
    return E_FAIL;
  const VGTRawCollint orientations;
  VGTListPtrVGTDomain domains;
  RZQMoOperatorProtocol::Context context(configuration);
  const RZQMoOperatorProtocol::Outcome outcome = RZQMoOperatorProtocol::Run(
    [&] { return VGTHQWCreateTopCreateDomains(held.Get(), cells, orientations, domains, context.Get()); },
    [&](VGTHQWTopCreateDomains& create) { create.Run(); });
  // The operators that measure the body read it completed.
  if (outcome != RZQMoOperatorProtocol::Ran || !YDNTkCompatCtx::Run([&] { held.Get()->Complete(); }))
  {
    held.Reset();
    return E_FAIL;
  }
  return 0;
}

long MakeTempBodyFromCell(const VGTCell_var& cell, VGTSoftwareConfiguration* configuration, VGTGeoFactory* factory,
                          Body& held)
{
  held.Reset();
  if (!cell)
    return E_FAIL;
  VGTListValVGTBaseUnknown_var entities;
  entities.Append(VGTBaseUnknown_var(static_cast<VGTCell*>(cell)));
  return MakeTempBodyFromCells(entities, configuration, factory, held);
}

// The caller owns the copy and must remove it, which the callers here do by putting it in a Body.
// `copy` is assigned last, so a modeler error in the manager gives null, as does a null body or
// one in no factory.
VGTBody* MovedCopy(VGTBody* body, const VGTMathTransformation& transformation)
{
  VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(body);
  VGTBody* copy = nullptr;
  if (!factory)
    return nullptr;
  YDNTkCompatCtx::Run([&] {
    VGTTransfoManager manager(transformation, factory, VGTTransfoManager::PlainMode, nullptr);
    // The body has to be added before Run, and its image can be read only afterwards.
    manager.Add(body);
    manager.Run();
    copy = dynamic_cast<VGTBody*>(manager.ReadImage(body));
  });
  return copy;
}
}  // namespace RZQMoMeasureTemporaries

namespace
{
using RZQMoMeasureTemporaries::Body;

// The cell of an entity; null for one that is not a cell.
VGTCell* CellOf(const VGTBaseUnknown_var& entity)
{
  // The raw pointer returned outlives this local handle, so the entity must stay held by the
  // caller while the cell is used.
  const VGTCell_var cell(static_cast<VGTBaseUnknown*>(entity));
  return cell;
}

// The factory of the first entry of the list when that entry is a cell;
// null otherwise.
VGTGeoFactory* FactoryOfFirstCell(const VGTListValVGTBaseUnknown_var& entities)
{
  // The size is tested before entry 1 is read. The first cell decides the factory in which the
  // body for the whole list is made.
  return entities.Size() > 0 ? RZQMoOperatorProtocol::FactoryOf(CellOf(entities[1])) : nullptr;
}
}  // namespace

// On success the body passes to the caller, who has to remove it from its factory, as RZQMoGetArea
// does with a holder. On failure `body` is not assigned.
long RZQMoMeasure::RZQMoMakeTempBody(VGTListValVGTBaseUnknown_var entities, VGTBody_var& body)
{
  if (entities.Size() == 0 || !CellOf(entities[1]))
    return E_FAIL;
  Body held;
  const long result = RZQMoMeasureTemporaries::MakeTempBodyFromCells(
    entities, RZQMoDefaultConfigHolder::GetDefaultConfig(), FactoryOfFirstCell(entities), held);
  // Release keeps the destructor of `held` from removing the body that is being handed out.
  if (result == 0)
    body = held.Release();
  return result;
}

// Entries that are not faces are skipped; with [face, edge, face] the two faces are measured
// together by the overload for face lists. A list without a face gives E_FAIL and a perimeter of
// 0.
long RZQMoMeasure::RZQMoGetPerimeter(VGTListValVGTBaseUnknown_var entities, double& perimeter)
{
  perimeter = 0.0;
  VGTListPtrVGTFace faces;
  for (int i = 1; i <= entities.Size(); ++i)
  {
    const VGTFace_var face(static_cast<VGTBaseUnknown*>(entities[i]));
    if (face)
      faces.Append(face);
  }
  if (faces.Size() == 0)
    return E_FAIL;
  return RZQMoGetPerimeter(faces, perimeter);
}

// The measurement that the other body and cell overloads here end in, apart from those that start
// from a point. The four pointers are optional, and on failure no output is written.
long RZQMoMeasure::RZQMoGetDistance(VGTSoftwareConfiguration* configuration, VGTBody* body1, VGTBody* body2,
                                    double& distance, VGTMathPoint* point1, VGTMathPoint* point2, VGTCell** cell1,
                                    VGTCell** cell2)
{
  if (!body1 || !body2)
    return E_FAIL;
  VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(body1);
  RZQMoOperatorProtocol::Context context(configuration ? configuration
                                                       : RZQMoDefaultConfigHolder::GetDefaultConfig());
  // Asking for one point fetches both: with `point1` given and `point2` null, both are read and
  // removed below, but only `point1` is written.
  const bool pointsWanted = point1 || point2;
  long result = E_FAIL;
  RZQMoOperatorProtocol::Run(
    [&] { return VGTYDNCreateDistanceMinTopo(factory, context.Get(), body1, body2, VGTSkillValue1); },
    [&](VGTIYDNDistanceMinBodyBody& op) {
      // The option has to be set before Run, and only when points are wanted.
      if (pointsWanted)
        op.SetOption(1);
      // The inner context catches a modeler error of the computation itself; leaving here keeps
      // `result` at E_FAIL.
      if (!YDNTkCompatCtx::Run([&] { op.Run(); }))
        return;
      VGTMathPoint closest[2];
      if (pointsWanted)
      {
        VGTPoint* points[2] = {nullptr, nullptr};
        op.GetClosestPoints(points[0], points[1]);
        for (int k = 0; k < 2; ++k)
          if (points[k])
          {
            // The coordinates are copied out first, since the point object is then removed from
            // the factory. Without this the measurement would leave its points behind.
            closest[k] = points[k]->GetMathPoint();
            factory->Remove(points[k], 1);
          }
      }
      // Distance and cells are read into locals before any output is written, so an error raised
      // by either call leaves the caller's values as they were.
      const double found = op.GetDistance();
      VGTCell* cells[2] = {nullptr, nullptr};
      op.GetClosestCells(cells[0], cells[1]);
      distance = found;
      if (point1)
        *point1 = closest[0];
      if (point2)
        *point2 = closest[1];
      if (cell1)
        *cell1 = cells[0];
      if (cell2)
        *cell2 = cells[1];
      result = 0;
    });
  return result;
}

long RZQMoMeasure::RZQMoGetDistance(VGTSoftwareConfiguration* configuration, VGTBody* body1, VGTBody* body2,
                                    const VGTMathTransformation& transformation1,
                                    const VGTMathTransformation& transformation2, double& distance,
                                    VGTMathPoint& point1, VGTMathPoint& point2)
{
  // Both bodies are checked before the first copy is made, so a bad second body costs no work.
  if (!body1 || !body2 || !RZQMoOperatorProtocol::FactoryOf(body1) || !RZQMoOperatorProtocol::FactoryOf(body2))
    return E_FAIL;
  Body copy1, copy2;
  copy1.Reset(RZQMoMeasureTemporaries::MovedCopy(body1, transformation1));
  copy2.Reset(RZQMoMeasureTemporaries::MovedCopy(body2, transformation2));
  // If only one copy could be made, its holder removes it on this return.
  if (!copy1.Get() || !copy2.Get())
    return E_FAIL;
  if (!configuration)
    configuration = RZQMoDefaultConfigHolder::GetDefaultConfig();
  // The points lie on the moved copies, so they are in moved positions. The closest cells are not
  // asked for, as they would belong to copies that are removed on return.
  return RZQMoGetDistance(configuration, copy1.Get(), copy2.Get(), distance, &point1, &point2);
}

long RZQMoMeasure::RZQMoGetDistance(const VGTBaseUnknown_var& entity1, const VGTBaseUnknown_var& entity2,
                                    double& distance, VGTMathPoint& point1, VGTMathPoint& point2)
{
  VGTCell* cells[2] = {CellOf(entity1), CellOf(entity2)};
  if (!cells[0] || !cells[1])
    return E_FAIL;
  VGTSoftwareConfiguration* configuration = RZQMoDefaultConfigHolder::GetDefaultConfig();
  // Each cell gets a temporary body in its own factory. When the second cannot be built, the first
  // is removed as the array goes out of scope.
  Body bodies[2];
  for (int k = 0; k < 2; ++k)
  {
    const long made = RZQMoMeasureTemporaries::MakeTempBodyFromCell(
      VGTCell_var(cells[k]), configuration, RZQMoOperatorProtocol::FactoryOf(cells[k]), bodies[k]);
    if (made != 0)
      return made;
  }
  return RZQMoGetDistance(configuration, bodies[0].Get(), bodies[1].Get(), distance, &point1, &point2);
}

// Two temporaries exist during the measurement: the body built here from the cells, and the moved
// copy that the overload called last makes of it. Only the cells are moved, not the point.
long RZQMoMeasure::RZQMoGetDistance(VGTSoftwareConfiguration* configuration, VGTMathPoint& point,
                                    VGTListValVGTBaseUnknown_var entities,
                                    const VGTMathTransformation& transformation, double& distance,
                                    VGTMathPoint& closest)
{
  if (entities.Size() == 0 || !CellOf(entities[1]))
    return E_FAIL;
  // The default is chosen here because the point overloads pass a null configuration on as it is.
  if (!configuration)
    configuration = RZQMoDefaultConfigHolder::GetDefaultConfig();
  Body body;
  const long made =
    RZQMoMeasureTemporaries::MakeTempBodyFromCells(entities, configuration, FactoryOfFirstCell(entities), body);
  if (made != 0)
    return made;
  return RZQMoGetDistance(configuration, point, body.Get(), transformation, distance, closest);
}

long RZQMoMeasure::RZQMoGetDistance(VGTListValVGTBaseUnknown_var entities1, VGTListValVGTBaseUnknown_var entities2,
                                    const VGTMathTransformation& transformation1,
                                    const VGTMathTransformation& transformation2, double& distance,
                                    VGTMathPoint& point1, VGTMathPoint& point2)
{
  const VGTListValVGTBaseUnknown_var* lists[2] = {&entities1, &entities2};
  const VGTMathTransformation* moves[2] = {&transformation1, &transformation2};
  // Both lists must start with a cell, and this is checked before any body is built.
  for (const VGTListValVGTBaseUnknown_var* list : lists)
    if (list->Size() == 0 || !CellOf((*list)[1]))
      return E_FAIL;
  VGTSoftwareConfiguration* configuration = RZQMoDefaultConfigHolder::GetDefaultConfig();
  Body copies[2];
  for (int k = 0; k < 2; ++k)
  {
    // Declared inside the loop, so the unmoved body is removed at the end of each pass and only
    // the moved copies last until the measurement. If the pass for k = 1 fails, copies[0] is
    // removed on return.
    Body made;
    const long result =
      RZQMoMeasureTemporaries::MakeTempBodyFromCells(*lists[k], configuration, FactoryOfFirstCell(*lists[k]), made);
    if (result != 0)
      return result;
    // The unmoved body goes at once.
    copies[k].Reset(RZQMoMeasureTemporaries::MovedCopy(made.Get(), *moves[k]));
  }
  // MovedCopy reports failure only by null, so both copies are tested here before they are
  // measured.
  if (!copies[0].Get() || !copies[1].Get())
    return E_FAIL;
  return RZQMoGetDistance(configuration, copies[0].Get(), copies[1].Get(), distance, &point1, &point2);
}
