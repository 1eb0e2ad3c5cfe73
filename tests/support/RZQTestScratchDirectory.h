#ifndef RZQTestScratchDirectory_H
#define RZQTestScratchDirectory_H

#include <filesystem>
#include <string>
#include <vector>

#include "VGTUnicodeString.h"

// A new empty directory under the system's temporary directory, for the
// files that a test has written (the trackers' self-test files, ...);
// removed with all it holds when the object goes.
class RZQTestScratchDirectory
{
public:
  RZQTestScratchDirectory();
  ~RZQTestScratchDirectory();
  RZQTestScratchDirectory(const RZQTestScratchDirectory&) = delete;
  RZQTestScratchDirectory& operator=(const RZQTestScratchDirectory&) = delete;

  const std::filesystem::path& Path() const { return m_path; }
  // The path as the library's self-tests take it.
  VGTUnicodeString Name() const { return VGTUnicodeString(m_path.string()); }
  // The names of the files in it, sorted.
  std::vector<std::string> FileNames() const;

private:
  std::filesystem::path m_path;
};

#endif
