#ifndef VGTHQWTopCopy_H
#define VGTHQWTopCopy_H

#include "VGTYDNOperator.h"

// The body copy operator: fills a body (the target, made empty by its
// caller) with the domains of another body of the factory (the source).
//   - Option 0: the source's very domains (shared, as location code 3 adds
//     them).
//   - Option 1: copies of them (OCCT's BRepBuilderAPI_Copy of the source's
//     shape, geometry included): new domains on new cells and geometry, in
//     the source's order and kinds, hanging together as the source's do.
// The target is not completed by the run. The source stays as it was.
//
// Journal. With option 1, under a context with a journal, the run writes
// through the history writer (VGTYDNHistoryWriter): each cell of the source
// modified into its copy. With option 0 every cell is kept.
//
// A run fails with a VGTOperatorError when a body has been removed or lies
// in another factory, or when the option is neither 0 nor 1.
class VGTHQWTopCopy : public VGTYDNOperator
{
public:
  void SetOption(int option) { m_option = option; }
  int GetOption() const { return m_option; }

private:
  friend VGTHQWTopCopy* VGTHQWCreateTopCopy(VGTBody*, VGTBody*, VGTTopData*);
  VGTHQWTopCopy(VGTGeoFactory* factory, VGTTopData* context, VGTBody* target, VGTBody* source);
  ~VGTHQWTopCopy() override = default;
  void DoRun() override;

  VGTBody_var m_target;
  VGTBody_var m_source;
  int m_option = 0;
};

// The copy operator of the target body (whose factory it works in) over the
// source, under `context` (may be null). The caller holds its reference.
// Null for a null or removed target or source.
VGTHQWTopCopy* VGTHQWCreateTopCopy(VGTBody* target, VGTBody* source, VGTTopData* context);

#endif
