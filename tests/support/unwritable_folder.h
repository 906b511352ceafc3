#pragma once
#include <unistd.h>

#include <filesystem>

#include "support/scratch_dir.h"

namespace fretwise::testing {

// A folder this process cannot write into: a read-only scratch folder, or,
// for the superuser who writes into those anyway, /proc, where no one can
// make a file.
class UnwritableFolder {
 public:
  UnwritableFolder() {
    std::filesystem::permissions(scratch_.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    path_ = ::access(scratch_.Path().c_str(), W_OK) == 0 ? std::filesystem::path("/proc") : scratch_.Path();
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  ScratchDir scratch_;
  std::filesystem::path path_;
};

}  // namespace fretwise::testing
