#ifndef RZQUtTraceTime_H
#define RZQUtTraceTime_H

// The application's performance tracing.
class RZQUtTraceTime
{
public:
  // Whether the application runs in its performance mode. Read once from the
  // environment variable RZQ_FEATURE_SET_PERFORMANCE ("1" turns it on); off
  // otherwise. Tests may change it with SetFeatureSetPerformance.
  static bool ActivateFeatureSetPerformance();
  static void SetFeatureSetPerformance(bool on);
};

#endif
