#pragma once
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fretwise::testing {

// The names in folder, hidden ones included, sorted.
inline std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace fretwise::testing
