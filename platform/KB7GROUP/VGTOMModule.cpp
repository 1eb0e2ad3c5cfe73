#include "VGTOMModule.h"

#include <atomic>

#include "VGTFillDictionary.h"
#include "VGTMetaClass.h"

namespace
{
// Constant-initialised, so that a module built by the very first static
// initialiser of a library finds them ready.
std::atomic<VGTOMModule*> sFirstModule{nullptr};
std::atomic<bool> sModulesPending{false};
}  // namespace

VGTOMModule::VGTOMModule(const VGTOMModuleInfo& info) : m_info(info), m_next(nullptr), m_filled(false)
{
  VGTOMModule* first = sFirstModule.load();
  do
    m_next = first;
  while (!sFirstModule.compare_exchange_weak(first, this));
  sModulesPending.store(true);
}

int VGTOMModule::FillDictionary()
{
  qvf::internal::om_guard guard;
  if (m_filled)
    return 0;
  m_filled = true;
  return VGTFillDictionary::Fill(m_info);
}

VGTOMModule* VGTOMModule::GetFirst()
{
  return sFirstModule.load();
}

void VGTOMModule::FillPendingModules()
{
  if (!sModulesPending.load())
    return;
  qvf::internal::om_guard guard;
  // Cleared before the walk: a module made meanwhile sets it again.
  if (!sModulesPending.exchange(false))
    return;
  for (VGTOMModule* module = GetFirst(); module; module = module->GetNext())
    module->FillDictionary();
}
