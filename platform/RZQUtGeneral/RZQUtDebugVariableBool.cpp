/*
 * Keeps a process-wide list of the live debug switches and gives each one its starting value. A
 * constructor takes the default, lets the environment override it and only then joins the list;
 * the destructor leaves the list again. Joining, leaving, Find and All go through the same mutex.
 * The pointers that Find and All return are used after the lock is gone, so they are good only as
 * long as the switch itself lives.
 */
#include "RZQUtDebugVariableBool.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace
{
struct Registry
{
  std::mutex guard;
  std::vector<RZQUtDebugVariableBool*> switches;
};

// Made on first use, so that switches of any source file can register while
// the library loads; it outlives every switch registered in it.
Registry& TheRegistry()
{
  static Registry registry;
  return registry;
}

// Leaves the value untouched when the text is none of the six accepted words, so a misspelt entry
// counts as no entry. Case is folded for the letters A to Z alone, whatever the locale.
bool ParseValue(const std::string& text, bool& value)
{
  std::string lower;
  for (char c : text)
    lower.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
  if (lower == "1" || lower == "on" || lower == "true")
    value = true;
  else if (lower == "0" || lower == "off" || lower == "false")
    value = false;
  else
    return false;
  return true;
}

// The value that RZQ_DEBUG_SWITCHES gives the named switch, if any.
bool ValueFromEnvironment(const std::string& name, bool& value)
{
  const char* list = std::getenv("RZQ_DEBUG_SWITCHES");
  if (!list)
    return false;
  const std::string text(list);
  bool found = false;
  std::string::size_type start = 0;
  // With "A=1;B=0" (size 7) the entries start at 0 and 4; the last one ends at the size, start
  // becomes 8 and the loop stops.
  while (start <= text.size())
  {
    std::string::size_type end = text.find(';', start);
    if (end == std::string::npos)
      end = text.size();
    const std::string entry = text.substr(start, end - start);
    // Splitting at the last '=' lets a name contain one itself: "a=b=1" sets the switch "a=b".
    const std::string::size_type equals = entry.rfind('=');
    bool parsed = false;
    if (equals != std::string::npos && entry.substr(0, equals) == name &&
        ParseValue(entry.substr(equals + 1), parsed))
    {
      value = parsed;  // the last mention wins
      found = true;
    }
    start = end + 1;
  }
  return found;
}
}  // namespace

RZQUtDebugVariableBool::RZQUtDebugVariableBool(const char* name, bool defaultValue, const char* file, int line)
  : m_name(name ? name : ""), m_default(defaultValue), m_value(defaultValue), m_file(file ? file : ""), m_line(line)
{
  bool value = false;
  if (ValueFromEnvironment(m_name, value))
    m_value = value;
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> lock(registry.guard);
  registry.switches.push_back(this);
}

RZQUtDebugVariableBool::~RZQUtDebugVariableBool()
{
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> lock(registry.guard);
  registry.switches.erase(std::remove(registry.switches.begin(), registry.switches.end(), this),
                          registry.switches.end());
}

RZQUtDebugVariableBool* RZQUtDebugVariableBool::Find(const char* name)
{
  if (!name)
    return nullptr;
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> lock(registry.guard);
  for (RZQUtDebugVariableBool* variable : registry.switches)
    if (variable->m_name == name)
      return variable;
  return nullptr;
}

std::vector<RZQUtDebugVariableBool*> RZQUtDebugVariableBool::All()
{
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> lock(registry.guard);
  return registry.switches;
}
