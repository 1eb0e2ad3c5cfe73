#ifndef VGTYDNActivateDebug_H
#define VGTYDNActivateDebug_H

#include <string>

// A named debug scope of the calling thread: while the object lives, the
// thread's modeler work runs under its name and debug mode. Scopes nest;
// the innermost one of the thread is the current one. This platform only
// records the name and the mode, for whoever asks (Current); it changes no
// modeler behaviour. Made and destroyed on the same thread, innermost
// first as a local object is (a scope destroyed out of order is unlinked
// from the chain all the same).
class VGTYDNActivateDebug
{
public:
  // A scope named by the text (null reads as an empty name), debug mode 0.
  explicit VGTYDNActivateDebug(const char* name);
  ~VGTYDNActivateDebug();
  VGTYDNActivateDebug(const VGTYDNActivateDebug&) = delete;
  VGTYDNActivateDebug& operator=(const VGTYDNActivateDebug&) = delete;

  void SetDebugMode(int mode) { m_mode = mode; }
  int GetDebugMode() const { return m_mode; }
  const char* GetName() const { return m_name.c_str(); }

  // The innermost scope of the calling thread; null outside every scope.
  static const VGTYDNActivateDebug* Current();

private:
  std::string m_name;
  int m_mode = 0;
  VGTYDNActivateDebug* m_outer;
};

#endif
