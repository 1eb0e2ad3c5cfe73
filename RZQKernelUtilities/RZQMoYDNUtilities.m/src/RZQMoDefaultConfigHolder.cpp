/*
 * Shares one software configuration across the program: the first request creates it, and the
 * static holder releases it when the program ends.
 */
#include "RZQMoDefaultConfigHolder.h"

#include "VGTSoftwareConfiguration.h"

RZQMoDefaultConfigHolder::RZQMoDefaultConfigHolder() : m_configuration(VGTCreateSoftwareConfiguration()) {}

RZQMoDefaultConfigHolder::~RZQMoDefaultConfigHolder()
{
  if (m_configuration)
    m_configuration->Release();
  m_configuration = nullptr;
}

VGTSoftwareConfiguration* RZQMoDefaultConfigHolder::GetDefaultConfig()
{
  static RZQMoDefaultConfigHolder holder;
  return holder.m_configuration;
}
