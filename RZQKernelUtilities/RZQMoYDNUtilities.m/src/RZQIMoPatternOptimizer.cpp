/*
 * Gives an interface class its identity: a constant IID, and a meta object that the first
 * MetaObject call makes and later calls share. ClassName reads the name from that object, so it
 * can trigger the creation, while ClassId needs only the constant.
 */
#include "RZQIMoPatternOptimizer.h"

#include <atomic>

#include "VGTMetaClass.h"

const IID IID_RZQIMoPatternOptimizer = {0x3d761746, 0x5edb, 0x4284, {0x99, 0x64, 0x8d, 0x6a, 0x99, 0xe5, 0xe3, 0xf2}};

namespace
{
// Null at load; made on first use (MetaObject).
std::atomic<VGTMetaClass*> sMetaObject{nullptr};
}  // namespace

RZQIMoPatternOptimizer::RZQIMoPatternOptimizer() = default;

// The base is named explicitly because a hand-written copy constructor would otherwise
// default-construct it.
RZQIMoPatternOptimizer::RZQIMoPatternOptimizer(const RZQIMoPatternOptimizer& other) : VGTBaseUnknown(other) {}

RZQIMoPatternOptimizer& RZQIMoPatternOptimizer::operator=(const RZQIMoPatternOptimizer& other)
{
  VGTBaseUnknown::operator=(other);
  return *this;
}

RZQIMoPatternOptimizer::~RZQIMoPatternOptimizer() = default;

const IID& RZQIMoPatternOptimizer::ClassId()
{
  return IID_RZQIMoPatternOptimizer;
}

const char* RZQIMoPatternOptimizer::ClassName()
{
  return MetaObject()->GetClassName();
}

// Read without the guard; made under it, after a second read, when still
// null.
VGTMetaClass* RZQIMoPatternOptimizer::MetaObject()
{
  return qvf::internal::fct_MetaObjectOnce(sMetaObject, [] {
    VGTMetaClass* meta = qvf::internal::fct_InitMetaObjectItf(IID_RZQIMoPatternOptimizer, VGTBaseUnknown::MetaObject(),
                                                              "RZQIMoPatternOptimizer", "RZQKernelUtilities");
    // Both set-up calls finish before the lambda returns, so fct_MetaObjectOnce gets the pointer
    // only after the epilog has run.
    qvf::internal::fct_InitMetaObjectItfEpilog(meta, "RZQKernelUtilities", IID_RZQIMoPatternOptimizer);
    return meta;
  });
}
