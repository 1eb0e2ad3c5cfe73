#ifndef VGTYDNDynBoolean_H
#define VGTYDNDynBoolean_H

#include "VGTDynBooleanType.h"
#include "VGTYDNOperator.h"

// The dynamic boolean operator: the union, intersection or removal of two
// bodies of its factory (OCCT's boolean operations in their non-destructive
// mode: the inputs are left as they were; serial for small inputs, in
// OCCT's parallel mode from 100 faces in the two inputs together, where
// the boolean benchmark finds it faster).
//
// Result. A new body in the factory holding what the operation gives, or,
// when OCCT's result is exactly the shape of one of the inputs (its very
// domains, as when a body is cut by a body that it does not meet), that
// input body itself. An empty result (the intersection of bodies that do
// not meet) is no body: the result query answers null after a successful
// run.
//
// Journal. When the context has a journal, the run appends to it what
// became of the inputs' faces, edges, vertices and volumes, as OCCT's
// history tells it (VGTYDNHistoryWriter): keep, modification, subdivision,
// absorption, deletion and creation items; nothing beyond that history.
//
// A run fails with a VGTOperatorError when an input has been removed or
// lies in another factory, or when OCCT's boolean reports an error (the
// message carries OCCT's report).
class VGTYDNDynBoolean : public VGTYDNOperator
{
public:
  VGTDynBooleanType GetBooleanType() const { return m_type; }

private:
  friend VGTYDNDynBoolean* VGTYDNCreateDynBoolean(VGTGeoFactory*, VGTTopData*, VGTDynBooleanType, VGTBody*,
                                                  VGTBody*);
  VGTYDNDynBoolean(VGTGeoFactory* factory, VGTTopData* context, VGTDynBooleanType type, VGTBody* first,
                   VGTBody* second);
  ~VGTYDNDynBoolean() override = default;
  void DoRun() override;

  VGTDynBooleanType m_type;
  VGTBody_var m_first;
  VGTBody_var m_second;
};

// The boolean of `first` and `second` of type `type` in `factory`, under
// `context` (may be null; its journal, when it has one, receives the
// operation's). The caller holds its reference. Null for a null or closed
// factory, a type other than 1, 2 and 3, and a body that is null or removed.
VGTYDNDynBoolean* VGTYDNCreateDynBoolean(VGTGeoFactory* factory, VGTTopData* context, VGTDynBooleanType type,
                                         VGTBody* first, VGTBody* second);

#endif
