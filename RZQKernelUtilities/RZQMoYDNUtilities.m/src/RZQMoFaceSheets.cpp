// Sheets of faces and the slice of a face by a plane.

#include "RZQMoFace.h"

#include "RZQMoBody.h"
#include "RZQMoOperatorProtocol.h"
#include "RZQUtTolerance.h"
#include "VGTBody.h"
#include "VGTFace.h"
#include "VGTGeoFactory.h"
#include "VGTHQWTopCreateDomains.h"
#include "VGTListPtrVGTDomain.h"
#include "VGTMathPlane.h"
#include "VGTTopData.h"

namespace
{
// The sheet of the cells by the create-domains operator; see the header.
VGTBody* SheetOfCells(VGTTopData* context, VGTGeoFactory* factory, const VGTListPtrVGTCell& cells,
                      const VGTRawCollint& orientations)
{
  if (!factory || !context || cells.Size() == 0)
    return nullptr;
  for (VGTCell* cell : cells)
    if (!cell)
      return nullptr;
  VGTBody* sheet = factory->CreateBody(1, "Unknown");
  if (!sheet)
    return nullptr;
  VGTListPtrVGTDomain domains;
  const RZQMoOperatorProtocol::Outcome outcome = RZQMoOperatorProtocol::Run(
    [&] { return VGTHQWCreateTopCreateDomains(sheet, cells, orientations, domains, context); },
    [&](VGTHQWTopCreateDomains& create) { create.Run(); });
  // A sheet the operator did not fill is no sheet: it goes again, so that
  // a failure leaves the factory as it was.
  if (outcome != RZQMoOperatorProtocol::Ran)
  {
    factory->Remove(sheet, 0);
    return nullptr;
  }
  YDNTkCompatCtx::Run([&] { sheet->Complete(); });
  return sheet;
}
}  // namespace

VGTBody* RZQMoFace::MakeSheetFromFaces(VGTTopData* context, VGTGeoFactory* factory, VGTListPtrVGTFace& faces,
                                       VGTRawCollint& orientations)
{
  VGTListPtrVGTCell cells;
  for (VGTFace* face : faces)
    cells.Append(face);
  return SheetOfCells(context, factory, cells, orientations);
}

VGTBody* RZQMoFace::MakeSheetFromFaces(VGTListPtrVGTCell& faces, VGTGeoFactory* factory, VGTTopData* context)
{
  const VGTRawCollint none;
  return SheetOfCells(context, factory, faces, none);
}

VGTBody* RZQMoFace::Slice(VGTSoftwareConfiguration* config, VGTFace* face, const VGTMathPoint& point,
                          const VGTMathVector& normal)
{
  VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(face);
  if (!face || !factory || normal.SquareNorm() == 0.0)
    return nullptr;
  RZQMoOperatorProtocol::Context context(config);
  VGTListPtrVGTCell cells;
  cells.Append(face);
  VGTBody* sheet = MakeSheetFromFaces(cells, factory, context.Get());
  if (!sheet)
    return nullptr;
  const RZQUtTolerance tolerance;
  VGTBody* section = nullptr;
  if (VGTBody* disc = RZQMoBody::MakeDisc(config, factory, VGTMathPlane(point, normal), tolerance.ModelSize(), 0.0))
  {
    section = RZQMoBody::Intersect(config, sheet, disc);
    // The disc was made for this query alone: its plane and circle go
    // with it.
    factory->Remove(disc, 1);
  }
  // The sheet shares the caller's face, which stays with its body.
  factory->Remove(sheet, 0);
  return section;
}
