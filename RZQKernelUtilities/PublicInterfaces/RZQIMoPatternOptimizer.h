#ifndef RZQIMoPatternOptimizer_H
#define RZQIMoPatternOptimizer_H

#include "VGTBaseUnknown.h"
#include "VGTIHQWTopPattern.h"
#include "VGTListPtrVGTMathTransformation.h"

// {3D761746-5EDB-4284-9964-8D6A99E5E3F2}
extern const IID IID_RZQIMoPatternOptimizer;

// Lets the application tune the body and face patterns: the pattern
// operations hand a given optimizer their pattern operator before they run
// it. The library implements it nowhere; an implementation declares its class
// with VGTDeclareClass over this interface, so that handles cast to it.
class RZQIMoPatternOptimizer : public VGTBaseUnknown
{
  VGTDeclareInterface(RZQIMoPatternOptimizer)

  // Called once per pattern operation, after the pattern operator is made and
  // before it runs, with that operator and an empty list. The optimizer may
  // append transformations (one `VGTMathTransformation` each, made with
  // plain new): the caller deletes them after the run. The result is not
  // read.
  virtual HRESULT Optimize(VGTIHQWTopPattern* patternOperator, VGTListPtrVGTMathTransformation& transformations) = 0;

  RZQIMoPatternOptimizer();
  RZQIMoPatternOptimizer(const RZQIMoPatternOptimizer& other);
  RZQIMoPatternOptimizer& operator=(const RZQIMoPatternOptimizer& other);

protected:
  ~RZQIMoPatternOptimizer() override;
};

VGTDeclareHandle(RZQIMoPatternOptimizer);

#endif
