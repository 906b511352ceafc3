/*
 * Stamps each short message with the seconds since construction and stores it, then hands it to
 * the forwarded output if there is one.
 */
#include "midi_out/timed_capture.h"

namespace fretwise {

TimedCapture::TimedCapture(MidiOutput* forward) : start_(std::chrono::steady_clock::now()), forward_(forward) {}

void TimedCapture::Send(std::uint32_t shortMessage) {
  // Stamped before forwarding, so time spent in the other output does not make this message late.
  messages_.push_back({Elapsed(), shortMessage});
  if (forward_ != nullptr) forward_->Send(shortMessage);
}

std::string TimedCapture::Name() const { return forward_ != nullptr ? forward_->Name() : "capture"; }

double TimedCapture::Elapsed() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace fretwise
