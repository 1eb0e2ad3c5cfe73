/*
 * Gives each object a directory of its own, named from the process id and a counter within the
 * process, and deletes it when the object goes.
 */
#include "RZQTestScratchDirectory.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>

RZQTestScratchDirectory::RZQTestScratchDirectory()
{
  static std::atomic<int> made{0};
  m_path = std::filesystem::temp_directory_path() /
           ("RZQTest." + std::to_string(::getpid()) + "." + std::to_string(++made));
  // An ended process may have had the same id and left its directory behind, so the name is
  // cleared first.
  std::filesystem::remove_all(m_path);
  std::filesystem::create_directories(m_path);
}

RZQTestScratchDirectory::~RZQTestScratchDirectory()
{
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

std::vector<std::string> RZQTestScratchDirectory::FileNames() const
{
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(m_path))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}
