#ifndef VGTHQWBodyDatumiser_H
#define VGTHQWBodyDatumiser_H

#include "VGTMathTransformation.h"
#include "VGTYDNOperator.h"

// The body datumiser: copies a body into a target factory, moved by a
// transformation when one is set. The copy is a new body on new cells and
// new geometry (nothing of it is shared with the source, whichever factory
// the source lies in); its result query answers it. When the context has a
// journal, the run appends one modification item for each face, edge,
// vertex and volume of the source, from the cell to its copy.
class VGTHQWBodyDatumiser : public VGTYDNOperator
{
public:
  // The setup call: the operator makes a plain copy (any transformation set
  // before is dropped).
  void Setup();
  // The copy is moved by the transformation (copied). Its matrix may scale
  // or shear; a singular one makes the run fail.
  void SetTransformation(const VGTMathTransformation& transformation);

private:
  friend VGTHQWBodyDatumiser* VGTHQWCreateBodyDatumiser(VGTGeoFactory*, VGTBody*, VGTTopData*,
                                                        const VGTMathTransformation*);
  VGTHQWBodyDatumiser(VGTGeoFactory* factory, VGTBody* body, VGTTopData* context);
  ~VGTHQWBodyDatumiser() override = default;
  void DoRun() override;

  VGTBody_var m_source;
  bool m_transformed = false;
  VGTMathTransformation m_transformation;
};

// The datumiser of `body` into `factory`, under `context` (may be null), with
// `transformation` set when it is given. The caller holds its reference.
// Null for a null or closed factory, or a body that is null or not alive.
VGTHQWBodyDatumiser* VGTHQWCreateBodyDatumiser(VGTGeoFactory* factory, VGTBody* body, VGTTopData* context,
                                               const VGTMathTransformation* transformation = nullptr);

#endif
