#ifndef RZQMoFaceGroup_H
#define RZQMoFaceGroup_H

#include "VGTDomain.h"
#include "VGTListPtrVGTEdge.h"
#include "VGTListPtrVGTFace.h"
#include "VGTMathBox.h"
#include "VGTRawCollPV.h"

class VGTBody;
class VGTFace;
class VGTSoftwareConfiguration;

// A group of faces of one body, typically a face and the faces smoothly
// connected to it, asked about as a whole: its seed (the first face), its
// total area, its boundary edges, its bounding box and the domain of the
// body that holds it. The area, the boundary and the box are computed on
// first use and kept; adding faces drops them, so that they are computed
// again for the larger group. The group owns its lists and box, neither the
// faces nor the body. Not guarded: one thread at a time.
class RZQMoFaceGroup
{
public:
  // The faces in their order (the configuration is not used).
  RZQMoFaceGroup(VGTSoftwareConfiguration* config, const VGTListPtrVGTFace& faces, VGTBody* body);
  // The seed alone, or with `grow` the seed and, ring by ring, the faces
  // that RZQMoFace::GetSmoothNeighbors finds across the group's smooth
  // boundary edges, until a ring is empty.
  RZQMoFaceGroup(VGTSoftwareConfiguration* config, VGTFace* seed, VGTBody* body, bool grow);
  RZQMoFaceGroup(const RZQMoFaceGroup& other) = default;
  RZQMoFaceGroup(RZQMoFaceGroup&& other) = default;
  RZQMoFaceGroup& operator=(const RZQMoFaceGroup& other) = default;
  RZQMoFaceGroup& operator=(RZQMoFaceGroup&& other) = default;
  ~RZQMoFaceGroup() = default;

  // Appends the faces and removes duplicates; the area, the boundary and
  // the box are computed again at their next use.
  void AddFaces(const VGTListPtrVGTFace& faces);

  VGTListPtrVGTFace& GetFaces() { return m_faces; }
  // The first face; null for an empty group.
  VGTFace* GetSeed() const;
  VGTBody* GetBody() const { return m_body; }
  // The sum of the modeler's areas of the faces (0 for an empty group).
  double GetArea();
  // The boundary edges of the faces (RZQMoFace::GetBoundaryEdges); a group
  // without boundary is asked again at every call.
  VGTListPtrVGTEdge& GetBoundary();
  // The union of the faces' boxes; a box of volume below the model
  // resolution (a flat group) is computed again at every call, with the
  // same result.
  VGTMathBox& GetBoundingBox();
  // The top domain of the body that holds the seed
  // (RZQMoCell::GetTopDomainContainingCell); a null handle for an empty
  // group.
  VGTDomain_var GetDomain() const;
  // Whether `other` looks like the opposite side of a fillet from this
  // group: true for a null `other`; false when the two share a boundary
  // edge, or are single faces on planes whose normals are parallel;
  // otherwise true when the squared distance from this group's box to the
  // high or to the low corner of the other's box is below `threshold`.
  bool IsFaceFilletLikely(RZQMoFaceGroup* other, double threshold);

  // Deletes every group of the collection (made with new) and empties it.
  static void DeleteFaceGroups(VGTRawCollPV& groups);
  // Does nothing.
  static void ProcessFaceGroups(VGTSoftwareConfiguration* config, VGTBody* body, VGTListPtrVGTEdge& edges,
                                VGTListPtrVGTFace& faces, bool flag, VGTRawCollPV& groups);

private:
  VGTListPtrVGTFace m_faces;
  double m_area = -1.0;
  VGTBody* m_body = nullptr;
  VGTListPtrVGTEdge m_boundary;
  VGTMathBox m_box;
};

#endif
