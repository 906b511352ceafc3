#include "midi_out/device_outputs.h"

namespace fretwise {

// This build leaves RtMidi and FluidSynth out.
std::unique_ptr<MidiOutput> OpenDeviceOutput(std::string_view,
                                             const std::optional<std::filesystem::path>&) {
  return nullptr;
}

std::vector<std::string> ListDevicePorts() { return {}; }

}  // namespace fretwise
