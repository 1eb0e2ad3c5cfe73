#ifndef VGTOMModule_H
#define VGTOMModule_H

class VGTOMModule;

// One slot of a library's registration table: a function that registers a
// class of the library with the dictionary and answers the library's module.
using VGTOMModuleEntry = VGTOMModule* (*)();

// Where a library's registration table lies: the address of its first slot
// (the null begin marker) and of its last slot (the null end marker). The
// entries are the slots strictly between the two.
struct VGTOMModuleInfo
{
  const VGTOMModuleEntry* begin;
  const VGTOMModuleEntry* end;
};

// The object that stands for a library in the object modeler. A library
// defines one, as a static object built before its other static objects; its
// constructor makes it known to the platform, which fills the dictionary from
// the module's table before it first looks something up there. A module has
// no destructor: it lives until the process ends (a library that holds one is
// not unloaded).
class VGTOMModule
{
public:
  explicit VGTOMModule(const VGTOMModuleInfo& info);
  VGTOMModule(const VGTOMModule&) = delete;
  VGTOMModule& operator=(const VGTOMModule&) = delete;

  const VGTOMModuleInfo& GetInfo() const { return m_info; }

  // Fills the dictionary from the module's table the first time it is called
  // and answers the number of entries called then; later calls answer 0.
  int FillDictionary();

  // The modules made so far, the last made first.
  static VGTOMModule* GetFirst();
  VGTOMModule* GetNext() const { return m_next; }

  // Fills the dictionary from every module whose table has not been walked
  // yet (the platform calls it before each look-up in the dictionary).
  static void FillPendingModules();

private:
  VGTOMModuleInfo m_info;
  VGTOMModule* m_next;
  bool m_filled;
};

#endif
