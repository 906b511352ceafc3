#pragma once
#include <memory>
#include <string>

#include "core/platform/midi_output.h"

namespace fretwise {

class PrivateProfile;

struct OpenedMidiOutput {
  std::unique_ptr<MidiOutput> output;  // empty: no output (MidiOut 0)
  std::string status;                  // "MIDI: built-in synth", "MIDI: port ...", "MIDI: no output"
};

// Chooses the output once at start-up from [Parameter] MidiDevice and
// SoundFont and the FRETWISE_MIDI_LOG environment variable.
OpenedMidiOutput OpenMidiOutput(const PrivateProfile& profile);

}  // namespace fretwise
