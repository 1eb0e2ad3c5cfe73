#ifndef VGTDynFilletRibbon_H
#define VGTDynFilletRibbon_H

#include "VGTListPtr.h"
#include "VGTListPtrVGTEdge.h"
#include "VGTListPtrVGTFace.h"

class VGTCell;

// The descriptions of the strips that the advanced fillet and chamfer
// operators blend (VGTHQWDynAdvancedFillet, VGTHQWDynAdvancedChamfer): plain
// objects that their maker creates with new and deletes when the operator
// has run (an operator copies what it needs when the ribbon is handed to
// it). They hold their cells without references.

// One radius point of a fillet ribbon: a radius, with the cell it is given
// at, the ratio along that edge and a second value when the caller gives
// them. A point without ratio gives the ribbon's constant radius.
class VGTDynFilletRadius
{
public:
  VGTDynFilletRadius(double radius, VGTCell* cell = nullptr, const double* ratio = nullptr,
                     const double* second = nullptr)
    : m_radius(radius), m_cell(cell), m_hasRatio(ratio != nullptr), m_ratio(ratio ? *ratio : 0.0),
      m_hasSecond(second != nullptr), m_second(second ? *second : 0.0)
  {
  }
  double GetRadius() const { return m_radius; }
  VGTCell* GetCell() const { return m_cell; }
  bool HasRatio() const { return m_hasRatio; }
  double GetRatio() const { return m_ratio; }
  bool HasSecondValue() const { return m_hasSecond; }
  double GetSecondValue() const { return m_second; }

private:
  double m_radius;
  VGTCell* m_cell;
  bool m_hasRatio;
  double m_ratio;
  bool m_hasSecond;
  double m_second;
};
using VGTListPtrVGTDynFilletRadius = VGTListPtr<VGTDynFilletRadius>;

// What every ribbon has: its edges, and its propagation type (1: the strip
// goes on along the edges that continue its edges tangentially; 0: it
// stays on its edges; OCCT blends tangent chains whole, so both come out
// the same over this layer).
class VGTDynFilletRibbon
{
public:
  virtual ~VGTDynFilletRibbon() = default;
  const VGTListPtrVGTEdge& GetEdges() const { return m_edges; }
  int GetPropagationType() const { return m_propagation; }

protected:
  VGTDynFilletRibbon(const VGTListPtrVGTEdge& edges, int propagation) : m_edges(edges), m_propagation(propagation)
  {
  }

private:
  VGTListPtrVGTEdge m_edges;
  int m_propagation;
};
using VGTListPtrVGTDynFilletRibbon = VGTListPtr<VGTDynFilletRibbon>;

// A fillet along edges with the radius points given. The edges to keep
// and the edge crossing are accepted for the modeler's form of the call.
class VGTDynEdgeFilletRibbon : public VGTDynFilletRibbon
{
public:
  VGTDynEdgeFilletRibbon(const VGTListPtrVGTEdge& edges, const VGTListPtrVGTDynFilletRadius& radii, int propagation,
                         const VGTListPtrVGTEdge& keepEdges, int edgeCrossing)
    : VGTDynFilletRibbon(edges, propagation), m_radii(radii), m_keepEdges(keepEdges), m_edgeCrossing(edgeCrossing)
  {
  }
  const VGTListPtrVGTDynFilletRadius& GetRadii() const { return m_radii; }
  const VGTListPtrVGTEdge& GetKeepEdges() const { return m_keepEdges; }
  int GetEdgeCrossing() const { return m_edgeCrossing; }

private:
  VGTListPtrVGTDynFilletRadius m_radii;
  VGTListPtrVGTEdge m_keepEdges;
  int m_edgeCrossing;
};

// A chamfer along edges, each with its reference face at the same position
// (null, or a list shorter than the edges: the edge's first face in the
// body). Types: TwoDistances (0), the first distance measured on the
// reference face and the second on the other face; DistanceAngle (2), the
// distance on the reference face and the angle (degrees) the chamfer makes
// with it.
class VGTDynChamferRibbon : public VGTDynFilletRibbon
{
public:
  enum Type
  {
    TwoDistances = 0,
    DistanceAngle = 2
  };
  VGTDynChamferRibbon(const VGTListPtrVGTEdge& edges, const VGTListPtrVGTFace& faces, int type, double first,
                      double second, int propagation)
    : VGTDynFilletRibbon(edges, propagation), m_faces(faces), m_type(type), m_first(first), m_second(second)
  {
  }
  const VGTListPtrVGTFace& GetFaces() const { return m_faces; }
  int GetType() const { return m_type; }
  double GetFirstValue() const { return m_first; }
  double GetSecondValue() const { return m_second; }

private:
  VGTListPtrVGTFace m_faces;
  int m_type;
  double m_first;
  double m_second;
};

#endif
