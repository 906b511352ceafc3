#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "core/platform/midi_output.h"
#include "midi_out/wav_render.h"

namespace fretwise {

// A MIDI output that keeps every message with the time it was sent, counted
// from the capture's making, so that a play can be rendered afterwards as it
// was played (an arpeggio's pauses included). Optionally passes each message
// on to another output (not owned, must outlive the capture).
class TimedCapture final : public MidiOutput {
 public:
  explicit TimedCapture(MidiOutput* forward = nullptr);

  void Send(std::uint32_t shortMessage) override;
  // The forwarded output's name, or "capture".
  std::string Name() const override;

  const std::vector<TimedMessage>& Messages() const { return messages_; }
  // Seconds since the capture was made.
  double Elapsed() const;

 private:
  std::chrono::steady_clock::time_point start_;
  MidiOutput* forward_;
  std::vector<TimedMessage> messages_;
};

}  // namespace fretwise
