/*
 * Lets a test pass in a MidiOutput that stores messages in memory, then inspect them.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/platform/midi_output.h"

namespace fretwise::testing {

// Keeps every short message sent, in order.
class RecordingMidiOutput : public MidiOutput {
 public:
  void Send(std::uint32_t shortMessage) override { messages_.push_back(shortMessage); }
  std::string Name() const override { return "recorder"; }

  // Refers to the live log, so a later Send or Clear changes it and can invalidate its iterators.
  const std::vector<std::uint32_t>& Messages() const { return messages_; }
  void Clear() { messages_.clear(); }

 private:
  std::vector<std::uint32_t> messages_;
};

}  // namespace fretwise::testing
