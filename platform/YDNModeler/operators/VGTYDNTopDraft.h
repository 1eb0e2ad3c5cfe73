#ifndef VGTYDNTopDraft_H
#define VGTYDNTopDraft_H

#include <vector>

#include "VGTListPtrVGTFace.h"
#include "VGTMathPlane.h"
#include "VGTMathVector.h"
#include "VGTYDNOperator.h"

class VGTFace;

// The draft operator: tilts faces of a body about their line on a neutral
// plane (OCCT's BRepOffsetAPI_DraftAngle, on the input's shape, which it
// leaves as it was). Each given face turns by the angle about the line
// where it meets the neutral plane; its neighbours are trimmed or extended
// to meet it. A positive angle takes matter away on the side of the neutral
// plane that the direction points to (a box drafted by a positive angle
// along +z narrows upwards), a negative one adds matter there.
//
// Result. A new body in the factory, the drafted solid.
//
// Journal. Under a context with a journal, the run appends, through the
// history writer (VGTYDNHistoryWriter), what became of the input's cells:
// a face that OCCT rebuilt (it reports a drafted face as generated, a
// trimmed neighbour as modified) is written as the modification of its
// input face; an edge or a vertex, which OCCT gives no history, has as its
// image the result cell that the images of its faces bound together (an
// edge between the images of its two faces); the body's volume is modified
// into the result's; a cell that the result holds itself is kept; what remains of the result is created, what remains of
// the input deleted.
//
// A run fails with a VGTOperatorError when the body has been removed or
// lies in another factory, when a face is not one of the body's, or when
// OCCT cannot draft a face (the message names OCCT's status).
class VGTYDNTopDraft : public VGTYDNOperator
{
public:
  const VGTMathVector& GetDirection() const { return m_direction; }
  double GetAngle() const { return m_angle; }
  const VGTMathPlane& GetNeutralPlane() const { return m_neutral; }

private:
  friend VGTYDNTopDraft* VGTYDNCreateTopDraft(VGTGeoFactory*, VGTTopData*, VGTBody*, const VGTListPtrVGTFace&,
                                              const VGTMathVector&, double, const VGTMathPlane&);
  VGTYDNTopDraft(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body, const VGTListPtrVGTFace& faces,
                 const VGTMathVector& direction, double angle, const VGTMathPlane& neutral);
  ~VGTYDNTopDraft() override = default;
  void DoRun() override;

  VGTBody_var m_body;
  std::vector<VGTHandle<VGTFace>> m_faces;
  VGTMathVector m_direction;
  double m_angle;
  VGTMathPlane m_neutral;
};

// The draft of `faces` (faces of `body`) by `angle` (radians, of magnitude
// below a right angle) along `direction` (the pull direction, made unit)
// about the neutral plane `neutral`, in `factory` under `context` (may be
// null). The caller holds its reference. Null for a null or closed factory,
// a null or removed body, an empty face list, a null or removed face, a
// null direction, or an angle that is not a finite number of magnitude
// below a right angle.
VGTYDNTopDraft* VGTYDNCreateTopDraft(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body,
                                     const VGTListPtrVGTFace& faces, const VGTMathVector& direction, double angle,
                                     const VGTMathPlane& neutral);

#endif
