#pragma once
#include <cstdint>
#include <string>

namespace fretwise {

// An open MIDI output. A short message holds the status byte in the lowest
// byte, the first data byte in the next and the second in the third.
class MidiOutput {
 public:
  virtual ~MidiOutput() = default;
  virtual void Send(std::uint32_t shortMessage) = 0;
  // What the status line calls it: "built-in synth", "port ...", ...
  virtual std::string Name() const = 0;
};

}  // namespace fretwise
