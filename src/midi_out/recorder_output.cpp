#include "midi_out/recorder_output.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "core/files/atomic_file.h"

namespace fretwise {

namespace {

FileDescriptor OpenLog(const std::filesystem::path& path, RecorderOutput::Mode mode) {
  if (mode == RecorderOutput::Mode::Append)
    return FileDescriptor(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666));
  // A device or a pipe (/dev/null, a terminal) has nothing to replace.
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
    return FileDescriptor(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
  AtomicFile log(path);
  if (!log.Commit()) return FileDescriptor();
  return log.TakeDescriptor();
}

}  // namespace

RecorderOutput::RecorderOutput(const std::filesystem::path& path, MidiOutput* forward, Mode mode,
                               FailureReport report)
    : path_(path), file_(OpenLog(path, mode)), forward_(forward), report_(std::move(report)) {}

void RecorderOutput::Send(std::uint32_t shortMessage) {
  // One write a line, so the file holds every message sent up to any moment.
  if (file_.Valid() && failure_.empty() && !WriteAll(file_.Get(), ShortMessageHex(shortMessage) + '\n')) {
    const int error = errno;
    failure_ = "cannot write MIDI log " + path_.string() + ": " +
               std::error_code(error, std::generic_category()).message() + "; messages from then on are not in it";
    if (report_) report_(failure_);
  }
  if (forward_ != nullptr) forward_->Send(shortMessage);
}

std::string RecorderOutput::Finish() {
  if (file_.Valid() && !file_.Close() && failure_.empty()) {
    const int error = errno;
    failure_ = "cannot write MIDI log " + path_.string() + ": " + std::error_code(error, std::generic_category()).message();
  }
  return failure_;
}

std::string RecorderOutput::Name() const {
  if (forward_ != nullptr) return forward_->Name();
  return "log " + path_.string();
}

std::string ShortMessageHex(std::uint32_t shortMessage) {
  char text[9];
  std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(shortMessage));
  return text;
}

}  // namespace fretwise
