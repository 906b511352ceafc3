#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <string_view>

namespace fretwise::testing {

// A fresh folder under the temp directory (or under parent) for one test,
// removed with everything in it. Its name carries the running test's, to tell
// leftovers apart.
class ScratchDir {
 public:
  explicit ScratchDir(const std::filesystem::path& parent = std::filesystem::temp_directory_path()) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info != nullptr ? info->name() : "run";
    for (char& c : name)
      if (c == '/') c = '-';
    const std::string stem = "fretwise-" + name.substr(0, 80) + "-" + std::to_string(::getpid()) + "-";
    std::random_device random;
    do {
      path_ = parent / (stem + std::to_string(random()));
    } while (!std::filesystem::create_directory(path_));
  }
  // Tests may take away the folder's permissions; they come back first.
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace fretwise::testing
