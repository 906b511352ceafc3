#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "core/files/file_descriptor.h"
#include "core/platform/midi_output.h"

namespace fretwise {

// A MIDI output that writes every short message to a file as 8 upper-case
// hex digits and a newline ("007F3C91"), optionally passing it on to another
// output as well: the command line's --midi-log, and a log beside a device.
// Each line is flushed as it is written, so the log holds every message sent
// up to any moment.
class RecorderOutput : public MidiOutput {
 public:
  // Fresh starts the file anew (the command line's log of one play), put in
  // place whole as an AtomicFile, or writes to the device or pipe that stands
  // at the path; Append adds to it (the FRETWISE_MIDI_LOG log, kept across
  // runs).
  enum class Mode { Fresh, Append };

  // Told once, with the reason, when a line cannot be written.
  using FailureReport = std::function<void(const std::string&)>;

  // forward (not owned) receives every message after it is logged; it must
  // outlive the recorder.
  explicit RecorderOutput(const std::filesystem::path& path, MidiOutput* forward = nullptr,
                          Mode mode = Mode::Fresh, FailureReport report = {});

  // False when the file could not be opened for writing; messages are then
  // only forwarded.
  bool Good() const { return file_.Valid(); }
  const std::filesystem::path& Path() const { return path_; }
  // Why the log lacks messages (the first write that failed: a full disk, a
  // file size limit), or empty while it holds every one. After a failure
  // nothing more is written: the log stops at the last whole line.
  const std::string& Failure() const { return failure_; }
  // Closes the log; the failure, or why closing lost data, or empty.
  std::string Finish();

  void Send(std::uint32_t shortMessage) override;
  // The forwarded output's name, or "log <path>" when there is none.
  std::string Name() const override;

 private:
  std::filesystem::path path_;
  FileDescriptor file_;
  MidiOutput* forward_;
  FailureReport report_;
  std::string failure_;
};

// "%08X" of the message.
std::string ShortMessageHex(std::uint32_t shortMessage);

}  // namespace fretwise
