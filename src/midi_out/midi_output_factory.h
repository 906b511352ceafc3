#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/platform/midi_output.h"

namespace fretwise {

class PrivateProfile;

struct OpenedMidiOutput {
  std::unique_ptr<MidiOutput> output;  // empty: no output (MidiOut 0)
  std::string status;                  // "MIDI: built-in synth", "MIDI: port ...", "MIDI: no output (why)"
};

// What chooses the output: [Parameter] MidiDevice and SoundFont and the
// FRETWISE_MIDI_LOG environment variable, read at one moment.
struct MidiOutputRequest {
  std::string midiDevice;
  std::optional<std::filesystem::path> soundFont;
  std::string log;  // empty: no log
  // Told once when the log cannot be written, on the thread that plays.
  std::function<void(const std::string&)> logFailure;
};
MidiOutputRequest ReadMidiOutputRequest(const PrivateProfile& profile);

// Opens what the request asks for. Touches neither the settings file nor the
// environment, so that it may run on a worker thread while the window shows.
OpenedMidiOutput OpenMidiOutput(const MidiOutputRequest& request);
// Both at once.
OpenedMidiOutput OpenMidiOutput(const PrivateProfile& profile);

}  // namespace fretwise
