#ifndef VGTMathAttrString_H
#define VGTMathAttrString_H

#include <string>

// A setting of the modeler's mathematical solvers: a name and an integer
// value (a switch is on when its value is 1).
class VGTMathAttrString
{
public:
  VGTMathAttrString(const char* name, int value) : m_name(name ? name : ""), m_value(value) {}

  const char* GetName() const { return m_name.c_str(); }
  int GetValue() const { return m_value; }
  void SetValue(int value) { m_value = value; }

private:
  std::string m_name;
  int m_value;
};

#endif
