#ifndef RZQUtDebugVariableBool_H
#define RZQUtDebugVariableBool_H

#include <string>
#include <vector>

// A named debug switch: a static object of the source file that reads it,
// made at load with its name, its default and the place that defines it.
// Its value is read through the bool conversion when the code runs.
//
// Setting a switch: the environment variable RZQ_DEBUG_SWITCHES, read when a
// switch is made, lists "name=value" pairs separated by ';' (the name exactly
// as the switch spells it, blanks included; the value 1/on/true or
// 0/off/false), as in
//   RZQ_DEBUG_SWITCHES='YDN Body Check=1;VoB: On =0'
// Code and tests may also find a switch by name and Set it.
class RZQUtDebugVariableBool
{
public:
  RZQUtDebugVariableBool(const char* name, bool defaultValue, const char* file, int line);
  ~RZQUtDebugVariableBool();

  RZQUtDebugVariableBool(const RZQUtDebugVariableBool&) = delete;
  RZQUtDebugVariableBool& operator=(const RZQUtDebugVariableBool&) = delete;

  operator bool() const { return m_value; }

  const char* GetName() const { return m_name.c_str(); }
  bool GetDefault() const { return m_default; }
  const char* GetFile() const { return m_file.c_str(); }
  int GetLine() const { return m_line; }

  void Set(bool value) { m_value = value; }
  // Back to the default.
  void Reset() { m_value = m_default; }

  // The live switch of that exact name (the first made, when several share
  // it), or null.
  static RZQUtDebugVariableBool* Find(const char* name);
  // Every live switch, in the order in which they were made.
  static std::vector<RZQUtDebugVariableBool*> All();

private:
  std::string m_name;
  bool m_default;
  bool m_value;
  std::string m_file;
  int m_line;
};

#endif
