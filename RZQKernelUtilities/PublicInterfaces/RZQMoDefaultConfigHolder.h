#ifndef RZQMoDefaultConfigHolder_H
#define RZQMoDefaultConfigHolder_H

class VGTSoftwareConfiguration;

// The process-wide default software configuration, for callers that bring
// none.
class RZQMoDefaultConfigHolder
{
public:
  // The shared configuration, made on the first call (thread-safe) and kept
  // until the library unloads; every call returns the same pointer. The
  // caller gets no reference: it uses the configuration and never releases it.
  static VGTSoftwareConfiguration* GetDefaultConfig();

private:
  RZQMoDefaultConfigHolder();
  ~RZQMoDefaultConfigHolder();
  RZQMoDefaultConfigHolder(const RZQMoDefaultConfigHolder&) = delete;
  RZQMoDefaultConfigHolder& operator=(const RZQMoDefaultConfigHolder&) = delete;

  VGTSoftwareConfiguration* m_configuration;
};

#endif
