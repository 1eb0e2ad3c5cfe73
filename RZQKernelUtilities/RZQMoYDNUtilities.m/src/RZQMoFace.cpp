// Utilities of the library on the modeler's faces.

#include "RZQMoFace.h"

#include "RZQMoOperatorProtocol.h"
#include "RZQMoYDNContainer.h"
#include "VGTBody.h"
#include "VGTFace.h"
#include "VGTGeoFactory.h"
#include "VGTShell.h"
#include "YDNTkCompatCtx.h"

int RZQMoFace::Save(VGTListPtrVGTFace& objects, const char* path)
{
  return RZQMoYDNContainer::SaveList(objects, path);
}

int RZQMoFace::Save(VGTFace* object, const char* path)
{
  return RZQMoYDNContainer::SaveOne(object, path);
}

VGTBody* RZQMoFace::MakeSheet(VGTFace* face)
{
  if (!face)
    return nullptr;
  VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(face);
  if (!factory)
    return nullptr;
  VGTBody* sheet = nullptr;
  YDNTkCompatCtx::Run([&] {
    sheet = factory->CreateBody(1, "Unknown");
    if (!sheet)
      return;
    VGTShell* shell = sheet->CreateShell(3);
    shell->AddCell(face, 1);
    sheet->AddDomain(shell, 3);
  });
  // Completing a live body raises nothing; the context only guards against
  // the unexpected.
  if (sheet)
    YDNTkCompatCtx::Run([&] { sheet->Complete(); });
  return sheet;
}
