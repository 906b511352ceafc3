#pragma once
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fretwise {

// The name of a temporary file that is to replace the file named target:
// ".<target>.tmp.<pid>.<random>", so that a leftover shows whose it is and
// which process made it. Long target names are cut so that the whole stays
// within the file system's limit.
std::string TemporaryFileName(std::string_view target, pid_t pid, std::string_view randomPart);

// The process that made the temporary called name for target, or none when
// name is not such a temporary. Also reads the "<pid>.<count>.<random>" form
// that earlier versions left behind.
std::optional<pid_t> TemporaryFileOwner(std::string_view target, std::string_view name);

// 16 hex digits from the system's random source, unless a
// PlannedTemporaryNames says otherwise.
std::string NextRandomPart();

// Tests only: while one lives, NextRandomPart on this thread returns these
// parts in order, then random ones again; so a test can plant a file at the
// name a write is about to try.
class PlannedTemporaryNames {
 public:
  explicit PlannedTemporaryNames(std::vector<std::string> randomParts);
  ~PlannedTemporaryNames();
  PlannedTemporaryNames(const PlannedTemporaryNames&) = delete;
  PlannedTemporaryNames& operator=(const PlannedTemporaryNames&) = delete;

 private:
  std::vector<std::string> parts_;
  std::size_t next_ = 0;
  PlannedTemporaryNames* outer_;
  friend std::string NextRandomPart();
};

}  // namespace fretwise
