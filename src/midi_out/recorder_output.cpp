#include "midi_out/recorder_output.h"

#include <cstdio>

namespace fretwise {

RecorderOutput::RecorderOutput(const std::filesystem::path& path, MidiOutput* forward, Mode mode)
    : path_(path),
      file_(path, std::ios::out | std::ios::binary | (mode == Mode::Append ? std::ios::app : std::ios::trunc)),
      forward_(forward) {}

void RecorderOutput::Send(std::uint32_t shortMessage) {
  if (file_.is_open()) {
    file_ << ShortMessageHex(shortMessage) << '\n';
    file_.flush();
  }
  if (forward_ != nullptr) forward_->Send(shortMessage);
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
