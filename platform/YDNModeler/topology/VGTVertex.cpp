#include "VGTVertex.h"

#include <BRep_Tool.hxx>
#include <TopoDS.hxx>

#include "VGTGeoFactory.h"
#include "VGTMetaClass.h"
#include "VGTNumberCheck.hxx"
#include "VGTOCCTConvert.hxx"
#include "VGTPoint.h"
#include "VGTTopologyImpl.hxx"

const IID IID_VGTVertex = {0xb532d747, 0x78a6, 0x4bc4, {0x8b, 0x49, 0x5b, 0xcd, 0xed, 0x58, 0x69, 0x99}};

VGTImplementClass(VGTVertex, VGTCell, "VGTYDNObject", "YDNModeler", IID_VGTVertex)

unsigned int VGTVertex::GetTypeCode() const
{
  return VGTVertexType;
}

VGTPoint* VGTVertex::GetPoint() const
{
  if (!VGTTopologyInternals::IsLive(this))
    return nullptr;
  auto& impl = static_cast<VGTVertexImpl&>(VGTTopologyInternals::CellImpl(this));
  if (!impl.point)
  {
    const gp_Pnt point = BRep_Tool::Pnt(TopoDS::Vertex(impl.shape));
    impl.point = VGTGeoFactoryInternals::WithSupport(this, VGTGeoFactoryInternals::OwnPoint(impl.factory, VGTFromOCCT(point)));
  }
  return impl.point;
}
