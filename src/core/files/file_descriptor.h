#pragma once
#include <string_view>

namespace fretwise {

// An open POSIX file descriptor, closed with its owner; -1 holds none.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor();
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.Release()) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  // Hands the descriptor over; this one then holds none.
  int Release();
  // False when closing reported an error (data may not have reached the file).
  bool Close();

 private:
  int fd_ = -1;
};

// Writes all of bytes, going on after interrupted or partial writes; false on
// the first error.
bool WriteAll(int fd, std::string_view bytes);

}  // namespace fretwise
