// Bodies from domains and cells: bodies of domains, lumps gathered, cells
// made into domains, shells copied and closed, domains turned over and
// volumes removed.

#include "RZQMoBody.h"

#include <memory>

#include "RZQMoOperatorProtocol.h"
#include "VGTCell.h"
#include "VGTDomain.h"
#include "VGTGeoFactory.h"
#include "VGTGeometricType.h"
#include "VGTHQWTopCopy.h"
#include "VGTHQWTopCreateDomains.h"
#include "VGTShell.h"
#include "VGTYDNCloseOperator.h"
#include "YDNTkCompatCtx.h"

namespace
{
// Adds the domain to the body inside the try context: false when the
// modeler refused it (its error dropped).
bool AddDomain(VGTBody* body, VGTDomain* domain)
{
  return YDNTkCompatCtx::Run([&] { body->AddDomain(domain, 3); });
}

// The first shell met in the body's domains: a shell domain itself, else
// the first shell that bounds a volume of a lump; null when there is none
// (a null domain ends the walk).
VGTDomain* DecidingShell(VGTBody* body)
{
  for (int i = 1; i <= body->GetNbDomains(); ++i)
  {
    VGTDomain* domain = body->GetDomain(i);
    if (!domain)
      return nullptr;
    if (domain->IsATypeOf(VGTShellType))
      return domain;
    if (!domain->IsATypeOf(VGTLumpType))
      continue;
    VGTListPtrVGTCell volumes;
    domain->GetAllCells(volumes, 3);
    for (VGTCell* volume : volumes)
      for (int j = 1; volume && j <= volume->GetNbDomains(); ++j)
        if (VGTDomain* shell = volume->GetDomain(j); shell && shell->IsATypeOf(VGTShellType))
          return shell;
  }
  return nullptr;
}

// The factory of the body when the body is non-null and valid, else null.
VGTGeoFactory* FactoryOfValid(VGTBody* body)
{
  return body && RZQMoBody::IsValidObject(body) ? RZQMoOperatorProtocol::FactoryOf(body) : nullptr;
}
}  // namespace

VGTBody* RZQMoBody::MakeBody(VGTDomain* domain)
{
  const VGTDomain_var held(domain);
  if (!held || !IsValidObject(held))
    return nullptr;
  VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(held);
  VGTBody* body = factory ? factory->CreateBody(1, "Unknown") : nullptr;
  if (!body)
    return nullptr;
  const bool made = YDNTkCompatCtx::Run([&] {
    body->AddDomain(held, 3);
    body->Complete();
  });
  if (made)
    return body;
  factory->Remove(body, 0);
  return nullptr;
}

VGTBody* RZQMoBody::MakeBody(VGTListPtrVGTDomain& domains)
{
  if (domains.Size() == 0 || !domains[1] || !IsValidObject(domains[1]))
    return nullptr;
  VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(domains[1]);
  VGTBody* body = factory ? factory->CreateBody(1, "Unknown") : nullptr;
  if (!body)
    return nullptr;
  for (VGTDomain* domain : domains)
    if (domain && IsValidObject(domain))
      AddDomain(body, domain);
  body->Complete();
  return body;
}

VGTBody_var RZQMoBody::AddLumps(VGTListPtrVGTBody& bodies, unsigned char shells, unsigned char wires)
{
  if (bodies.Size() == 0)
    return VGTBody_var();
  if (bodies.Size() == 1)
    return VGTBody_var(bodies[1]);
  if (!FactoryOfValid(bodies[1]))
    return VGTBody_var();
  VGTListPtrVGTDomain gathered;
  for (VGTBody* body : bodies)
  {
    if (!body)
      return VGTBody_var();
    for (int i = 1; i <= body->GetNbDomains(); ++i)
    {
      VGTDomain* domain = body->GetDomain(i);
      if (!domain)
        return VGTBody_var();
      if (domain->IsATypeOf(VGTLumpType) || (shells && domain->IsATypeOf(VGTShellType)) ||
          (wires && domain->IsATypeOf(VGTWireType)))
        gathered.Append(domain);
    }
  }
  if (gathered.Size() == 0)
    return VGTBody_var();
  VGTBody* result = CreateBody(bodies[1]);
  if (!result)
    return VGTBody_var();
  for (VGTDomain* domain : gathered)
    AddDomain(result, domain);
  result->Complete();
  return VGTBody_var(result);
}

unsigned char RZQMoBody::AddToDomain(VGTBody* body, VGTListPtrVGTCell& cells, VGTTopData* context)
{
  if (!body || !context || cells.Size() == 0)
    return 0;
  const VGTRawCollint orientations;
  VGTListPtrVGTDomain domains;
  const RZQMoOperatorProtocol::Outcome outcome = RZQMoOperatorProtocol::Run(
    [&] { return VGTHQWCreateTopCreateDomains(body, cells, orientations, domains, context); },
    [&](VGTHQWTopCreateDomains& create) { create.Run(); });
  return outcome == RZQMoOperatorProtocol::Ran ? 1 : 0;
}

bool RZQMoBody::CopyShell(VGTBody* body, VGTDomain* domain)
{
  // Only a shell's cells are faces that a new shell can take.
  if (!domain || !domain->IsATypeOf(VGTShellType) || !FactoryOfValid(body))
    return false;
  VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(body);
  VGTShell* shell = body->CreateShell(3);
  if (!shell)
    return false;
  // The shell is filled before the body takes it, so that a refusal leaves
  // the body as it was; the shell then goes again. A modeler error while it
  // is filled reaches the caller, the shell removed first.
  try
  {
    for (int i = 1; i <= domain->GetNbCells(); ++i)
    {
      short orientation = 1;
      VGTCell* face = domain->GetCell(i, &orientation);
      shell->AddCell(face, orientation);
    }
  }
  catch (...)
  {
    factory->Remove(shell, 0);
    throw;
  }
  if (AddDomain(body, shell))
    return true;
  factory->Remove(shell, 0);
  return false;
}

VGTBody* RZQMoBody::CloseShell(VGTBody* body, VGTTopData* context, bool force)
{
  VGTGeoFactory* factory = FactoryOfValid(body);
  if (!factory || !context)
    return nullptr;
  VGTDomain* shell = DecidingShell(body);
  if (!force && !(shell && shell->IsClosed()))
    return nullptr;
  VGTBody* result = nullptr;
  RZQMoOperatorProtocol::Run([&] { return VGTYDNCreateCloseOperator(factory, context, body); },
                             [&](VGTYDNCloseOperator& close) {
                               close.Run();
                               result = close.GetResult(1);
                             });
  return result;
}

VGTBody_var RZQMoBody::InvertBodyDomains(VGTTopData* context, VGTBody* body)
{
  VGTGeoFactory* factory = FactoryOfValid(body);
  if (!factory || !context)
    return VGTBody_var();
  VGTBody* inverted = CreateBody(body);
  if (!inverted)
    return VGTBody_var();
  try
  {
    VGTHQWTopCopy* copy = VGTHQWCreateTopCopy(inverted, body, context);
    if (!copy)
      return VGTBody_var(inverted);
    std::unique_ptr<VGTHQWTopCopy, void (*)(VGTHQWTopCopy*)> held(copy, [](VGTHQWTopCopy* op) { op->Release(); });
    copy->SetOption(1);
    copy->Run();
    for (int i = 1; i <= inverted->GetNbDomains(); ++i)
      inverted->GetDomain(i)->Invert();
    inverted->Complete();
  }
  catch (...)
  {
    // The error goes on to the caller; the half-made copy does not stay.
    factory->Remove(inverted, 0);
    throw;
  }
  return VGTBody_var(inverted);
}

VGTBody_var RZQMoBody::InvertBodyDomains(VGTSoftwareConfiguration* config, VGTBody* body)
{
  RZQMoOperatorProtocol::Context context(config);
  return InvertBodyDomains(context.Get(), body);
}

VGTBody* RZQMoBody::RemoveVolume(VGTTopData* /*context*/, VGTBody* body)
{
  VGTGeoFactory* factory = FactoryOfValid(body);
  if (!factory || body->GetDimension() != 3)
    return nullptr;
  VGTBody* skin = CreateBody(body);
  if (!skin)
    return nullptr;
  // CopyShell takes only a valid body, which is a completed one: the empty
  // body is completed first (it stays completed as it takes its shells).
  skin->Complete();
  int added = 0;
  VGTListPtrVGTCell volumes;
  body->GetAllCells(volumes, 3);
  for (VGTCell* volume : volumes)
    for (int i = 1; i <= volume->GetNbDomains(); ++i)
      added += CopyShell(skin, volume->GetDomain(i)) ? 1 : 0;
  for (int i = 1; i <= body->GetNbDomains(); ++i)
  {
    VGTDomain* domain = body->GetDomain(i);
    if (!domain || domain->IsATypeOf(VGTLumpType))
      continue;
    if (domain->IsATypeOf(VGTShellType))
      added += CopyShell(skin, domain) ? 1 : 0;
    else
      added += AddDomain(skin, domain) ? 1 : 0;
  }
  skin->Complete();
  if (added != 0)
    return skin;
  factory->Remove(skin, 0);
  return nullptr;
}
