#ifndef VGTYDNTopGeodesicDistanceTool_H
#define VGTYDNTopGeodesicDistanceTool_H

#include "VGTBaseUnknown.h"
#include "VGTGeoFactory.h"
#include "VGTLaw.h"
#include "VGTTopData.h"

// {E3A1C6B2-57D4-4A0E-9F83-1B6C2D4E7A95}
extern const IID IID_VGTYDNTopGeodesicDistanceTool;

// The distance of a parallel, measured along its support's geodesics from
// the wire it is taken of: a side and a law of the distance. The parallel
// tool (VGTYDNExtrapolParallelTool) reads it.
//
// Side. At a point of the wire, with T the wire's unit tangent (along the
// wire) and N the support's outward unit normal (the face's normal as the
// face lies in its body), side 1 offsets towards N x T, that is to the left
// of the wire seen from the normal's side; side -1 towards T x N, to its
// right. A counter-clockwise loop on a sheet seen from the sheet's normal
// side grows with side -1 and shrinks with side 1.
//
// Distance. The law's value at the length walked along the wire from its
// start; a negative value offsets to the other side.
class VGTYDNTopGeodesicDistanceTool : public VGTBaseUnknown
{
  VGTDeclareInterface(VGTYDNTopGeodesicDistanceTool)

  short GetSide() const { return m_side; }
  VGTLaw* GetLaw() const { return m_law; }
  VGTGeoFactory* GetFactory() const { return m_factory; }

private:
  friend VGTYDNTopGeodesicDistanceTool* VGTYDNCreateTopGeodesicDistanceTool(VGTGeoFactory*, VGTTopData*, short,
                                                                            VGTLaw*);
  VGTYDNTopGeodesicDistanceTool(VGTGeoFactory* factory, short side, VGTLaw* law)
    : m_factory(factory), m_side(side), m_law(law)
  {
  }
  ~VGTYDNTopGeodesicDistanceTool() override = default;

  VGTGeoFactory_var m_factory;
  short m_side;
  VGTLaw_var m_law;
};

VGTDeclareHandle(VGTYDNTopGeodesicDistanceTool);

// The geodesic distance tool of `side` (1 or -1) and `law` (a live law of
// `factory`) under `context` (may be null; the tool keeps nothing of it);
// the caller holds its reference. Null for a null or closed factory, a
// side other than 1 and -1, or a null, removed or foreign law.
VGTYDNTopGeodesicDistanceTool* VGTYDNCreateTopGeodesicDistanceTool(VGTGeoFactory* factory, VGTTopData* context,
                                                                   short side, VGTLaw* law);

#endif
