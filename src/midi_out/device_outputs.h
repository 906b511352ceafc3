#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/midi_output.h"

namespace fretwise {

// Opens what [Parameter] MidiDevice asks for: a named port, "synth" (the
// built-in synth with soundFont), "none", or when empty the first port that
// is not a "Midi Through" port, else the built-in synth. Nothing when that
// does not open, or when this build has no device backends.
std::unique_ptr<MidiOutput> OpenDeviceOutput(std::string_view midiDevice,
                                             const std::optional<std::filesystem::path>& soundFont);

// The names of the ALSA and JACK ports an output could open, as MidiDevice
// may name them; none when this build has no device backends.
std::vector<std::string> ListDevicePorts();

}  // namespace fretwise
