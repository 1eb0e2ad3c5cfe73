// The library's registration with the object modeler: its module object, the
// registration table in the library's section "qvfom", and what the
// dictionary holds once it has been filled from that table.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <elf.h>

#include <cstring>
#include <fstream>
#include <vector>

#include "RZQEMoYDNToleranceProvider.h"
#include "RZQIMoPatternOptimizer.h"
#include "RZQTestModelerObjects.h"
#include "VGTFillDictionary.h"
#include "VGTMetaClass.h"
#include "VGTOMModule.h"

namespace
{
// The library's module: the one module of this program.
VGTOMModule* LibraryModule()
{
  // Null comes back for no registered module and also when a second one is linked in, so the tests
  // stop at their ASSERT_NE instead of checking some other module's table.
  VGTOMModule* first = VGTOMModule::GetFirst();
  return first && !first->GetNext() ? first : nullptr;
}

// Where the section `name` of the loaded object that holds `address` lies in
// memory, read from the object's file.
bool FindSection(const void* address, const char* name, const char** begin, const char** end)
{
  Dl_info loaded;
  // dladdr finds the loaded object that contains the address. Its dli_fname is the file to read
  // and its dli_fbase the load address that the result is built on.
  if (!dladdr(address, &loaded) || !loaded.dli_fname)
    return false;
  std::ifstream file(loaded.dli_fname, std::ios::binary);
  Elf64_Ehdr header;
  if (!file.read(reinterpret_cast<char*>(&header), sizeof header))
    return false;
  std::vector<Elf64_Shdr> sections(header.e_shnum);
  file.seekg(static_cast<std::streamoff>(header.e_shoff));
  file.read(reinterpret_cast<char*>(sections.data()),
            static_cast<std::streamsize>(sections.size() * sizeof(Elf64_Shdr)));
  // e_shstrndx picks the section that holds the section names. It comes from the file, so it is
  // checked against the headers read before it is used as an index.
  if (!file || header.e_shstrndx >= sections.size())
    return false;
  // The extra zero byte ends the last name even if the table does not, so strcmp below stays
  // inside the buffer; the read fills all but that byte.
  std::vector<char> names(sections[header.e_shstrndx].sh_size + 1, '\0');
  file.seekg(static_cast<std::streamoff>(sections[header.e_shstrndx].sh_offset));
  file.read(names.data(), static_cast<std::streamsize>(names.size() - 1));
  if (!file)
    return false;
  // sh_name is an offset into the name table, and sh_addr is added to the load base to get the
  // address in memory. That sum holds for objects linked at base zero, such as shared libraries.
  for (const Elf64_Shdr& section : sections)
    if (section.sh_name < names.size() && std::strcmp(names.data() + section.sh_name, name) == 0)
    {
      *begin = static_cast<const char*>(loaded.dli_fbase) + section.sh_addr;
      *end = *begin + section.sh_size;
      return true;
    }
  return false;
}
}  // namespace

TEST(RZQMoYDNUtilitiesModule, TableIsTheLibrarysSectionWithTwoEntriesBetweenNullMarkers)
{
  VGTOMModule* module = LibraryModule();
  ASSERT_NE(module, nullptr);
  const VGTOMModuleInfo& info = module->GetInfo();
  // The table has four slots: a null marker, two entries and a closing null marker. `end` points
  // at the closing marker and not past it, so end - begin is 3 and end[0] may be read.
  ASSERT_EQ(info.end - info.begin, 3);
  EXPECT_EQ(info.begin[0], nullptr);
  EXPECT_NE(info.begin[1], nullptr);
  EXPECT_NE(info.begin[2], nullptr);
  EXPECT_EQ(info.end[0], nullptr);

  const char* begin = nullptr;
  const char* end = nullptr;
  ASSERT_TRUE(FindSection(info.begin, "qvfom", &begin, &end));
  EXPECT_EQ(begin, reinterpret_cast<const char*>(info.begin));
  // The closing marker belongs to the section too, hence end + 1. An entry placed in the section
  // but outside the markers would break one of these two equalities.
  EXPECT_EQ(end, reinterpret_cast<const char*>(info.end + 1));
}

TEST(RZQMoYDNUtilitiesModule, EveryEntryAnswersTheModuleEveryTime)
{
  VGTOMModule* module = LibraryModule();
  ASSERT_NE(module, nullptr);
  const VGTOMModuleInfo& info = module->GetInfo();
  // The walk starts after the opening marker and stops before the closing one, because both are
  // null and cannot be called. The repeated rounds show that an entry gives the same module on
  // later calls.
  for (int round = 0; round < 3; ++round)
    for (const VGTOMModuleEntry* slot = info.begin + 1; slot < info.end; ++slot)
      EXPECT_EQ((*slot)(), module);
  // Registering again left one meta class per class.
  EXPECT_EQ(VGTMetaClass::Find("RZQEMoYDNToleranceProvider"), RZQEMoYDNToleranceProvider::MetaObject());
  EXPECT_EQ(VGTMetaClass::Find("RZQIMoPatternOptimizer"), RZQIMoPatternOptimizer::MetaObject());
}

TEST(RZQMoYDNUtilitiesModule, FillingTheDictionaryRegistersBothClasses)
{
  VGTOMModule* module = LibraryModule();
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(VGTFillDictionary::Fill(module->GetInfo()), 2);
  EXPECT_EQ(VGTFillDictionary::FindInterface(IID_RZQIMoPatternOptimizer), RZQIMoPatternOptimizer::MetaObject());

  RZQTestContainer* container = RZQTestContainer::Create(0.001);
  const RZQIUtToleranceProvider_var provider(container);
  EXPECT_TRUE(provider);
  // The meta object names the class that answers for the interface: the provider reached through
  // the container is RZQEMoYDNToleranceProvider, not the container's own class.
  EXPECT_EQ(provider->GetMetaObject(), RZQEMoYDNToleranceProvider::MetaObject());
  container->Release();
}
