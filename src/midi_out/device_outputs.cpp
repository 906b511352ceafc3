#include "midi_out/device_outputs.h"

#include <string>
#include <vector>

#include "midi_out/fluidsynth_output.h"
#include "midi_out/port_choice.h"
#include "midi_out/rtmidi_output.h"

namespace fretwise {

namespace {

std::unique_ptr<MidiOutput> OpenPort(std::string_view midiDevice) {
  const std::vector<MidiPort> ports = ListMidiPorts();
  std::vector<std::string> names;
  for (const MidiPort& port : ports) names.push_back(port.name);
  // names was filled in the order of ports, so the chosen index is valid for both and leads back
  // to the port's api.
  const auto chosen = ChoosePort(names, midiDevice);
  if (!chosen) return nullptr;
  return RtMidiOutput::Open(ports[*chosen]);
}

std::unique_ptr<MidiOutput> OpenSynth(const std::optional<std::filesystem::path>& soundFont) {
  if (!soundFont) return nullptr;
  return FluidSynthOutput::Open(*soundFont);
}

}  // namespace

std::vector<std::string> ListDevicePorts() {
  std::vector<std::string> names;
  for (const MidiPort& port : ListMidiPorts()) names.push_back(port.name);
  return names;
}

std::unique_ptr<MidiOutput> OpenDeviceOutput(std::string_view midiDevice,
                                             const std::optional<std::filesystem::path>& soundFont) {
  switch (ReadMidiDeviceRequest(midiDevice)) {
    case MidiDeviceRequest::None:
      return nullptr;
    case MidiDeviceRequest::Synth:
      return OpenSynth(soundFont);
    // A named port that does not open stays null; only Automatic goes on to the synth.
    case MidiDeviceRequest::Port:
      return OpenPort(midiDevice);
    case MidiDeviceRequest::Automatic:
      if (auto port = OpenPort(midiDevice)) return port;
      return OpenSynth(soundFont);
  }
  return nullptr;
}

}  // namespace fretwise
