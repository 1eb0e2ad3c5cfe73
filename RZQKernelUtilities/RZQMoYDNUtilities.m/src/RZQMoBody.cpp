// Body operations of the library.

#include "RZQMoBody.h"

#include "RZQMoYDNContainer.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "RZQMoBooleanTracker.h"
#include "RZQMoEdge.h"
#include "RZQMoGeometryUtilities.h"
#include "RZQMoOperatorProtocol.h"
#include "RZQMoYDNMessageKeys.h"
#include "RZQUtTraceTime.h"
#include "RZQUtDebugVariableBool.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTCloneManager.h"
#include "VGTDomain.h"
#include "VGTEdge.h"
#include "VGTGeometricType.h"
#include "VGTHQWTopTools.h"
#include "VGTTopData.h"
#include "VGTTransfoManager.h"
#include "VGTUnicodeString.h"
#include "VGTWire.h"
#include "VGTYDNDynBoolean.h"
#include "VGTYDNJournal.h"
#include "VGTYDNValidObject.h"
#include "YDNTkCompatCtx.h"

static const VGTUnicodeString sDebugVolatile("DebugVolatile");

// Checks every body that the body operations make.
static RZQUtDebugVariableBool sYDNBodyCheck("YDN Body Check", false,
                                            "RZQKernelUtilities/RZQMoYDNUtilities.m/src/RZQMoBody.cpp", 188);
// Face patterns run in the modeler's face pattern mode.
static RZQUtDebugVariableBool sUseYDNFacePatternMode("Use YDN Face Pattern Mode", true,
                                                     "RZQKernelUtilities/RZQMoYDNUtilities.m/src/RZQMoBody.cpp", 189);

namespace
{
// Whether one of the lump's volumes is bounded by a shell.
bool LumpHoldsShell(VGTDomain* lump)
{
  VGTListPtrVGTCell volumes;
  lump->GetAllCells(volumes, 3);
  for (int i = 1; i <= volumes.Size(); ++i)
  {
    VGTCell* volume = volumes[i];
    if (!volume)
      continue;
    const int count = volume->GetNbDomains();
    for (int j = 1; j <= count; ++j)
    {
      VGTDomain* domain = volume->GetDomain(j);
      if (domain && domain->IsATypeOf(VGTShellType))
        return true;
    }
  }
  return false;
}

// The wire that is the body's first domain, under IsWire's rules.
VGTWire* FirstWire(VGTBody* body, unsigned char* closed, bool allowSeveralDomains)
{
  if (closed)
    *closed = 0;
  if (!body)
    return nullptr;
  if (!allowSeveralDomains && body->GetNbDomains() != 1)
    return nullptr;
  VGTDomain* domain = body->GetDomain(1);
  if (!domain || !domain->IsATypeOf(VGTWireType))
    return nullptr;
  if (closed)
    *closed = domain->IsClosed() ? 1 : 0;
  return static_cast<VGTWire*>(domain);
}
}  // namespace

RZQMoBody::BodyType RZQMoBody::Type(VGTBody* body)
{
  if (!body)
    return UnknownBody;
  VGTBody_var held(body);
  if (!held || !IsValidObject(held))
    return UnknownBody;

  bool counted = false;
  const int count = body->GetNbDomains();
  for (int i = 1; i <= count && !counted; ++i)
  {
    VGTDomain* domain = body->GetDomain(i);
    if (!domain)
      break;
    if (domain->IsATypeOf(VGTLumpType))
      counted = LumpHoldsShell(domain);
    else
      counted = domain->IsATypeOf(VGTWireType) || domain->IsATypeOf(VGTShellType);
  }
  if (!counted)
    return UnknownBody;

  bool oneDimension = false;
  const int dimension = body->GetDimension(&oneDimension);
  if (!oneDimension)
    return MixedBody;
  switch (dimension)
  {
    case 3:
      return SolidBody;
    case 2:
      return SheetBody;
    case 1:
      return WireBody;
    default:
      return UnknownBody;
  }
}

unsigned char RZQMoBody::IsSheet(VGTBody* body)
{
  return Type(body) == SheetBody ? 1 : 0;
}

unsigned char RZQMoBody::IsSolid(VGTBody* body)
{
  return Type(body) == SolidBody ? 1 : 0;
}

unsigned char RZQMoBody::IsShell(VGTBody* body, unsigned char closedOnly)
{
  if (!body || body->GetNbDomains() == 0)
    return 0;
  VGTDomain* shell = nullptr;
  for (int i = 1; i <= body->GetNbDomains() && !shell; ++i)
  {
    VGTDomain* domain = body->GetDomain(i);
    if (!domain)
      return 0;
    if (domain->IsATypeOf(VGTLumpType))
    {
      VGTListPtrVGTCell volumes;
      domain->GetAllCells(volumes, 3);
      for (int j = 1; j <= volumes.Size() && !shell; ++j)
      {
        VGTCell* volume = volumes[j];
        if (!volume)
          continue;
        for (int k = 1; k <= volume->GetNbDomains() && !shell; ++k)
        {
          short orientation = 0;
          VGTDomain* bound = volume->GetDomain(k, &orientation);
          if (bound && bound->IsATypeOf(VGTShellType))
            shell = bound;
        }
      }
    }
    else if (domain->IsATypeOf(VGTShellType))
      shell = domain;
  }
  if (!shell)
    return 0;
  return closedOnly == 0 || shell->IsClosed() ? 1 : 0;
}

unsigned char RZQMoBody::IsWire(VGTBody* body, unsigned char* closed, bool allowSeveralDomains)
{
  return FirstWire(body, closed, allowSeveralDomains) ? 1 : 0;
}

VGTWire* RZQMoBody::GetWire(VGTBody* body, unsigned char* closed, bool allowSeveralDomains)
{
  return FirstWire(body, closed, allowSeveralDomains);
}

bool RZQMoBody::IsValidObject(VGTIYDNUnknown* object)
{
  if (!object)
    return false;
  VGTYDNObject_Invalidity invalidity = 0;
  const bool ran = YDNTkCompatCtx::Run(
    [&] { VGTYDNValidObject(object, invalidity, nullptr, 0, nullptr, 0); },
    [](VGTXHContextCxx& caught) { caught.Flush(); });
  return ran && invalidity == 0;
}

int RZQMoBody::Save(VGTListPtrVGTBody& objects, const char* path)
{
  return RZQMoYDNContainer::SaveList(objects, path);
}

int RZQMoBody::Save(VGTBody* object, const char* path)
{
  return RZQMoYDNContainer::SaveOne(object, path);
}

VGTBody* RZQMoBody::Boolean(VGTTopData* context, VGTBody* first, VGTBody* second, VGTDynBooleanType type,
                            RZQMoBooleanTracker* tracker)
{
  if (!RZQMoOperatorProtocol::AreValid({first, second}) || !context)
    return nullptr;
  VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(first);
  // A second body of another factory runs as its clone in the first's.
  const RZQMoOperatorProtocol::Input operand(second, factory);
  const RZQMoOperatorProtocol::JournalMark mark(context);
  VGTBody* result = nullptr;
  RZQMoOperatorProtocol::Run(
    [&] { return VGTYDNCreateDynBoolean(factory, context, type, first, operand.Get()); },
    [&](VGTYDNDynBoolean& boolean) {
      boolean.Run();
      result = boolean.GetResult(1);
      // The caller owns the result and may remove it: an input handed back
      // is replaced by a copy.
      if (result && (result == first || result == operand.Get()))
        result = CopyBody(result);
    },
    false, __FILE__, __LINE__, "RZQMoBody::Boolean");
  if (tracker)
  {
    // The tracker reads this boolean's items alone, in the caller's cells.
    VGTYDNJournalList* items = mark.Items({&operand});
    tracker->Run(items, first, second, result);
    if (items)
      items->Release();
  }
  return result;
}

VGTBody_var RZQMoBody::CopyBody(const VGTBody_var& body)
{
  if (!body || !RZQMoOperatorProtocol::FactoryOf(body))
    return VGTBody_var();
  VGTBody* copy = VGTHQWTopTools::CreateBodyWithTheSameTypeOf(body, nullptr, 1);
  const int count = body->GetNbDomains();
  for (int i = 1; i <= count; ++i)
    YDNTkCompatCtx::Run([&] {
      if (copy)
        copy->AddDomain(body->GetDomain(i), 3);
    });
  YDNTkCompatCtx::Run([&] {
    if (copy)
      copy->Complete();
  });
  return VGTBody_var(copy);
}

// --- Copies, clones, transforms and combinations of bodies.

namespace
{
// Appends the body's laminar edges, in the body's order of edges.
void AppendLaminarEdges(VGTBody* body, VGTListPtrVGTCell& edges)
{
  VGTListPtrVGTCell all;
  body->GetAllCells(all, 1);
  for (VGTCell* cell : all)
  {
    if (RZQMoEdge::IsLaminar(dynamic_cast<VGTEdge*>(cell), body))
      edges.Append(cell);
  }
}

// The factory the copy goes to: the given one, else the body's.
VGTGeoFactory* TargetOf(VGTBody* body, VGTGeoFactory* factory)
{
  return factory ? factory : RZQMoOperatorProtocol::FactoryOf(body);
}

// Inside the modeler's try context: makes a manager, adds the body, runs,
// reads the body's image back and hands it to `then` when there is one. A
// modeler error is dropped; the image read before it stands. The manager
// stays in `manager` (null when it could not be made) for the images of
// other objects.
template <class Manager, class Make, class Then>
VGTBody* RunOnBody(std::unique_ptr<Manager>& manager, Make&& make, VGTBody* body, Then&& then)
{
  VGTBody* image = nullptr;
  YDNTkCompatCtx::Run([&] {
    manager = make();
    manager->Add(body);
    manager->Run();
    image = dynamic_cast<VGTBody*>(manager->ReadImage(body));
    if (image)
      then(*manager, image);
  });
  return image;
}

// `images` emptied, then the image of each object at its position: null
// for a null object, for one without image, and when no manager was made.
template <class Manager>
void ImagesOf(const Manager* manager, const VGTListPtrVGTIYDNObject& objects, VGTListPtrVGTIYDNObject& images)
{
  images.RemoveAll();
  for (VGTIYDNObject* object : objects)
    images.Append(object && manager ? manager->ReadImage(object) : nullptr);
}

std::unique_ptr<VGTCloneManager> CloneManagerOn(VGTGeoFactory* target)
{
  return std::make_unique<VGTCloneManager>(target, VGTCloneManager::CopyType, nullptr);
}

void RemoveBody(VGTBody* body)
{
  VGTListPtrVGTBody bodies;
  bodies.Append(body);
  RZQMoGeometryUtilities::RemoveBodies(bodies);
}
}  // namespace

VGTBody* RZQMoBody::CreateBody(VGTBody* body)
{
  return body ? VGTHQWTopTools::CreateBodyWithTheSameTypeOf(body, nullptr, 1) : nullptr;
}

VGTBody* RZQMoBody::Clone(VGTBody* body, VGTYDNJournalList* journal, VGTGeoFactory* factory, int journalType)
{
  if (!body)
    return nullptr;
  VGTGeoFactory* target = TargetOf(body, factory);
  if (!target)
    return nullptr;
  // Gathered inside the try context: the cells of a removed body cannot be
  // read.
  VGTListPtrVGTCell laminar;
  std::unique_ptr<VGTCloneManager> manager;
  return RunOnBody(
    manager,
    [&] {
      AppendLaminarEdges(body, laminar);
      return CloneManagerOn(target);
    },
    body,
    [&](VGTCloneManager& run, VGTBody*) {
      if (!journal)
        return;
      run.Report(journal, journalType, nullptr, 1);
      for (VGTCell* edge : laminar)
        run.Report(journal, journalType, edge, 1);
    });
}

VGTBody* RZQMoBody::Clone(VGTBody* body, VGTGeoFactory* factory, VGTYDNJournalList* journal,
                          const VGTListPtrVGTIYDNObject& objects, VGTListPtrVGTIYDNObject& images)
{
  if (!IsValidObject(body))
    return nullptr;
  VGTGeoFactory* target = TargetOf(body, factory);
  if (!target)
    return nullptr;
  std::unique_ptr<VGTCloneManager> manager;
  VGTBody* clone = RunOnBody(manager, [&] { return CloneManagerOn(target); }, body, [&](VGTCloneManager& run, VGTBody*) {
    if (journal)
      run.Report(journal, VGTYDNJournal::Creation, nullptr, 1);
  });
  ImagesOf(manager.get(), objects, images);
  return clone;
}

VGTBody* RZQMoBody::DeepCopy(VGTBody* body, VGTYDNJournalList* journal, int journalType, VGTListPtrVGTCell* cells,
                             VGTListPtrVGTCell* images)
{
  if (!journal || !IsValidObject(body))
    return nullptr;
  VGTGeoFactory* target = RZQMoOperatorProtocol::FactoryOf(body);
  if (!target)
    return nullptr;
  VGTListPtrVGTCell laminar;
  GetLaminarEdges(body, laminar);
  std::unique_ptr<VGTCloneManager> manager;
  return RunOnBody(manager, [&] { return CloneManagerOn(target); }, body, [&](VGTCloneManager& run, VGTBody*) {
    run.Report(journal, journalType, nullptr, 1);
    for (VGTCell* edge : laminar)
      run.Report(journal, journalType, edge, 1);
    if (cells && images)
    {
      for (VGTCell* cell : *cells)
        images->Append(dynamic_cast<VGTCell*>(run.ReadImage(cell)));
    }
  });
}

VGTBody* RZQMoBody::TransformBody(VGTSoftwareConfiguration* config, VGTBody* body,
                                  const VGTMathTransformation* transformation, const VGTListPtrVGTIYDNObject& objects,
                                  VGTListPtrVGTIYDNObject& images, VGTGeoFactory* factory)
{
  if (!transformation || !config || !IsValidObject(body) || !RZQMoOperatorProtocol::FactoryOf(body))
    return nullptr;
  VGTGeoFactory* target = TargetOf(body, factory);
  std::unique_ptr<VGTTransfoManager> manager;
  VGTBody* image = RunOnBody(
    manager,
    [&] {
      return std::make_unique<VGTTransfoManager>(*transformation, target, VGTTransfoManager::PlainMode, config);
    },
    body, [](VGTTransfoManager&, VGTBody*) {});
  ImagesOf(manager.get(), objects, images);
  return image;
}

VGTBody* RZQMoBody::TransformBody(VGTSoftwareConfiguration* config, VGTBody* body,
                                  const VGTMathTransformation* transformation, VGTGeoFactory* factory, bool mode50)
{
  if (!transformation || !body || !config)
    return nullptr;
  VGTGeoFactory* target = TargetOf(body, factory);
  if (!target)
    return nullptr;
  const int mode = mode50 ? VGTTransfoManager::Mode50 : VGTTransfoManager::PlainMode;
  std::unique_ptr<VGTTransfoManager> manager;
  return RunOnBody(
    manager, [&] { return std::make_unique<VGTTransfoManager>(*transformation, target, mode, config); }, body,
    [](VGTTransfoManager&, VGTBody*) {});
}

VGTBody* RZQMoBody::Combine(VGTSoftwareConfiguration*, VGTListPtrVGTBody& bodies)
{
  if (bodies.Size() == 1)
    return CopyBody(bodies[1]);
  VGTGeoFactory* target = nullptr;
  for (VGTBody* body : bodies)
  {
    if (body)
    {
      target = RZQMoOperatorProtocol::FactoryOf(body);
      if (!target)
        return nullptr;
      break;
    }
  }
  if (!target)
    return nullptr;

  VGTListPtrVGTBody clones;
  VGTBody* result = nullptr;
  bool made = true;
  for (int b = 1; b <= bodies.Size() && made; ++b)
  {
    VGTBody* source = bodies[b];
    if (!source)
      continue;
    if (RZQMoOperatorProtocol::FactoryOf(source) != target)
    {
      // A body whose clone fails lends its own domains, which the modeler
      // then refuses one by one.
      if (VGTBody* clone = Clone(source, nullptr, target, VGTYDNJournal::Creation))
      {
        clones.Append(clone);
        source = clone;
      }
    }
    const int count = source->GetNbDomains();
    for (int i = 1; i <= count; ++i)
    {
      VGTDomain* domain = source->GetDomain(i);
      if (!result)
      {
        // In the target factory even when the first body that gives a
        // domain could not be cloned into it.
        result = VGTHQWTopTools::CreateBodyWithTheSameTypeOf(source, target, 1);
        if (!result)
        {
          made = false;
          break;
        }
      }
      YDNTkCompatCtx::Run([&] { result->AddDomain(domain, 3); });
    }
  }
  // A body that cannot be completed is no result: it would fail every
  // validity test of its caller.
  if (result && !YDNTkCompatCtx::Run([&] { result->Complete(); }))
  {
    RemoveBody(result);
    result = nullptr;
  }
  RZQMoGeometryUtilities::RemoveBodies(clones);
  return result;
}

VGTBody* RZQMoBody::Combine(VGTSoftwareConfiguration* config, VGTBody* first, VGTBody* second, bool removeInputs,
                            bool acceptOne)
{
  if (first && second)
  {
    VGTListPtrVGTBody both;
    both.Append(first);
    both.Append(second);
    VGTBody* result = Combine(config, both);
    if (removeInputs)
      RZQMoGeometryUtilities::RemoveBodies(both);
    return result;
  }
  VGTBody* given = first ? first : second;
  if (given && acceptOne && removeInputs)
    return given;
  if (given && acceptOne)
    return CopyBody(given);
  if (given && removeInputs)
    RemoveBody(given);
  return nullptr;
}

bool RZQMoBody::Combine(VGTSoftwareConfiguration* config, VGTListPtrVGTBody& bodies, VGTBody*& result)
{
  if (bodies.Size() == 1 && RZQUtTraceTime::ActivateFeatureSetPerformance())
  {
    result = bodies[1];
    return false;
  }
  result = Combine(config, bodies);
  return true;
}

int RZQMoBody::GetLaminarEdges(VGTBody* body, VGTListPtrVGTCell& edges)
{
  if (!IsValidObject(body) || !RZQMoOperatorProtocol::FactoryOf(body))
    return 0;
  AppendLaminarEdges(body, edges);
  return edges.Size();
}

namespace
{
// One boolean of the chains: the operator of `current` and `operand`; an
// operator that cannot be made raises VGTResourceError 0x20001, caught with
// the modeler's errors. False when the step failed; `result` is then null.
bool ChainStep(VGTTopData* context, VGTDynBooleanType type, VGTBody* current, VGTBody* operand, VGTBody*& result,
               const char* operation)
{
  result = nullptr;
  // An operand of another factory runs as its clone in the current body's;
  // a result that is the clone itself is copied before the clone goes.
  const RZQMoOperatorProtocol::Input input(operand, RZQMoOperatorProtocol::FactoryOf(current));
  const RZQMoOperatorProtocol::Outcome outcome = RZQMoOperatorProtocol::Run(
    [&] {
      return VGTYDNCreateDynBoolean(RZQMoOperatorProtocol::FactoryOf(current), context, type, current, input.Get());
    },
    [&](VGTYDNDynBoolean& boolean) {
      boolean.Run();
      result = boolean.GetResult(1);
      if (result && result == input.Get() && input.Get() != operand)
        result = RZQMoBody::CopyBody(result);
    },
    true, __FILE__, __LINE__, operation);
  if (outcome == RZQMoOperatorProtocol::Ran)
    return true;
  result = nullptr;
  return false;
}

// The chain of booleans of `start` with each operand in turn. A step's
// result replaces the current body, which goes from its factory when an
// earlier step made it; the caller's bodies stay. A failed step ends the
// chain with null and removes what the chain had made. When the modeler
// hands back one of the caller's bodies as the last result, a copy of it
// is answered: the caller owns the result.
VGTBody* RunChain(VGTTopData* context, VGTDynBooleanType type, VGTBody* start, const std::vector<VGTBody*>& operands,
                  const char* operation)
{
  auto isCallers = [&](VGTBody* body) {
    return body == start || std::find(operands.begin(), operands.end(), body) != operands.end();
  };
  VGTBody* current = start;
  bool made = false;  // whether an earlier step made the current body
  auto dropMade = [&] {
    if (made)
      RemoveBody(current);
    made = false;
  };
  for (VGTBody* operand : operands)
  {
    VGTBody* result = nullptr;
    if (!ChainStep(context, type, current, operand, result, operation))
    {
      dropMade();
      return nullptr;
    }
    if (result == current)
      continue;
    dropMade();
    current = result;
    made = result && !isCallers(result);
  }
  if (current && !made && !operands.empty())
    current = RZQMoBody::CopyBody(current);
  return current;
}
}  // namespace

VGTBody* RZQMoBody::Boolean(VGTTopData* context, VGTDynBooleanType type, VGTListPtrVGTBody& bodies)
{
  if (!context || bodies.Size() < 2 || !RZQMoOperatorProtocol::AreValid({bodies[1]}) ||
      !RZQMoOperatorProtocol::FactoryOf(bodies[1]))
    return nullptr;
  std::vector<VGTBody*> operands;
  for (int i = 2; i <= bodies.Size(); ++i)
    operands.push_back(bodies[i]);
  return RunChain(context, type, bodies[1], operands, "RZQMoBody::Boolean of a list");
}

VGTBody* RZQMoBody::Boolean(VGTTopData* context, VGTDynBooleanType type, VGTBody* body, VGTListPtrVGTBody& tools)
{
  if (!context || tools.Size() == 0 || !RZQMoOperatorProtocol::AreValid({body}) ||
      !RZQMoOperatorProtocol::FactoryOf(body))
    return nullptr;
  std::vector<VGTBody*> operands;
  for (int i = 1; i <= tools.Size(); ++i)
    if (RZQMoOperatorProtocol::AreValid({tools[i]}))
      operands.push_back(tools[i]);
  return RunChain(context, type, body, operands, "RZQMoBody::Boolean of tools on a body");
}

VGTBody_var RZQMoBody::BooleanMerge(VGTListPtrVGTBody& bodies, VGTTopData* context, VGTListPtrVGTBody& merged)
{
  if (bodies.Size() == 0 || !context || !bodies[1])
    return VGTBody_var();
  VGTBody_var accumulated(bodies[1]);
  for (int i = 2; i <= bodies.Size(); ++i)
  {
    VGTBody* result = nullptr;
    if (!ChainStep(context, VGTDynUnion, accumulated, bodies[i], result, "RZQMoBody::BooleanMerge") || !result)
      continue;
    merged.Append(accumulated);
    merged.Append(bodies[i]);
    accumulated = result;
  }
  return accumulated;
}
