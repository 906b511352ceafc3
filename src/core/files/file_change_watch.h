#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/files/file_descriptor.h"

namespace fretwise {

// Tells, for the price of one non-blocking system call, that nothing has
// happened that could change what opening a path reads: no write to the
// file, no change of its attributes, no name on the way to it (each folder,
// each symbolic link, the file itself) created, removed or renamed, nothing
// mounted. inotify queues its events in the writer's own system call, so a
// change finished before a call here is reported by it.
//
// Where it cannot answer exactly it answers "changed" every time and the
// caller looks at the file: no inotify, its limits reached, a folder that
// may not be watched, or a file system whose files others may change
// without telling this machine's kernel (NFS, SMB, FUSE, ...). Writes
// through a shared memory map are not reported; editors do not write so.
// FRETWISE_FILE_WATCH=0 in the environment turns the watch off the same way,
// for tests of that path and for file systems that report badly.
class FileChangeWatch {
 public:
  explicit FileChangeWatch(std::filesystem::path path);
  ~FileChangeWatch();
  FileChangeWatch(const FileChangeWatch&) = delete;
  FileChangeWatch& operator=(const FileChangeWatch&) = delete;

  // True when nothing that could change the path's file happened since the
  // previous call. False on the first call, after a change, and always when
  // the watch cannot answer. A false answer sets the watch up again before it
  // returns, so a change made after it is reported by the next call: the
  // caller reads the file after a false answer, never before.
  bool Quiet();

  // Whether the watch is set and answers (false when it gave up).
  bool Active() const { return state_ == State::Armed; }

 private:
  enum class State { Unarmed, Armed, Unavailable };
  // One watched inode: every event on the inode itself matters, and those
  // on its entries of these names (a folder on the way).
  struct Interest {
    int wd = -1;
    std::vector<std::string> names;
  };
  enum class Step { Done, Failed };

  bool Open();
  bool Arm();
  Step Walk(std::vector<Interest>& into);
  // The watch descriptor, or a negative reason why there is none.
  int Watch(const std::string& path, std::uint32_t events, std::vector<Interest>& into);
  // Reads every queued event; true when one of them matters.
  bool Drain();
  bool Matters(int wd, const char* name) const;
  void Close();
  void GiveUp();

  std::filesystem::path path_;
  State state_ = State::Unarmed;
  FileDescriptor notify_;
  FileDescriptor mounts_;
  FileDescriptor ready_;  // epoll over both: one call asks them together
  std::vector<Interest> watched_;
  unsigned forksAtOpen_ = 0;
};

}  // namespace fretwise
