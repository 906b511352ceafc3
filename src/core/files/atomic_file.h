#pragma once
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/files/file_descriptor.h"

namespace fretwise {

// A file replaced whole or not at all. The new content goes to a temporary
// file beside the one it replaces, created exclusively under a name with a
// random part (so nothing planted at that name, a symbolic link least of
// all, is ever opened), is flushed to disk and renamed over the old file;
// the folder is flushed after the rename. A process killed at any moment
// leaves the old file or the new one, whole; the temporary it may leave
// carries its process id, and the next write beside it removes it once that
// process has ended.
//
// Through a symbolic link the file the link ends at is replaced and the link
// stays; a link is followed only where the kernel's protected-symlinks rule
// would follow it, and one that points nowhere is not written through. A
// replaced file keeps its permissions (and its owner, where that is
// allowed). A file that is not a regular file, or that is write-protected by
// its mode bits (for the superuser as well), is never replaced.
class AtomicFile {
 public:
  // Finds the file to replace, removes stale temporaries beside it and
  // creates the temporary.
  explicit AtomicFile(const std::filesystem::path& file);
  // Removes the temporary unless Commit succeeded.
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // False once a step failed; Error() then says what failed.
  bool Good() const { return error_.empty(); }
  const std::string& Error() const { return error_; }
  // The file to be replaced: the end of the chain of links.
  const std::filesystem::path& Target() const { return target_; }

  bool Write(std::string_view bytes);
  // Flushes the temporary to disk and renames it over the target. The
  // descriptor stays open and is then the new file's.
  bool Commit();
  // After Commit: the status of the new file, or none.
  std::optional<struct stat> Status() const;
  // After Commit: the new file's descriptor, open for writing at its end, for
  // a caller that goes on appending (a log). The caller then closes it.
  FileDescriptor TakeDescriptor();

 private:
  bool Fail(std::string what);

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  FileDescriptor fd_;
  bool committed_ = false;
  std::string error_;
};

// Removes what writes of file killed before their rename left beside it (the
// temporaries of ended processes), as the next write would; for a start that
// may write nothing.
void RemoveStaleTemporaries(const std::filesystem::path& file);

}  // namespace fretwise
