/*
 * Sorts the device setting into a kind of request and matches it against port names. ChoosePort
 * reads the request itself, so both follow the same rules for blanks and keywords. When several
 * ports fit, the earliest in the list wins.
 */
#include "midi_out/port_choice.h"

#include "core/model/ascii_case.h"
#include "core/model/tokens.h"

namespace fretwise {

MidiDeviceRequest ReadMidiDeviceRequest(std::string_view midiDevice) {
  const std::string_view value = TrimBlanks(midiDevice);
  if (value.empty()) return MidiDeviceRequest::Automatic;
  // Keywords must match as a whole: "SYNTH" is the keyword, "synth 2" a port name.
  if (EqualIgnoringCase(value, "synth")) return MidiDeviceRequest::Synth;
  if (EqualIgnoringCase(value, "none")) return MidiDeviceRequest::None;
  return MidiDeviceRequest::Port;
}

std::optional<std::size_t> ChoosePort(const std::vector<std::string>& ports,
                                      std::string_view midiDevice) {
  const MidiDeviceRequest request = ReadMidiDeviceRequest(midiDevice);
  if (request != MidiDeviceRequest::Automatic && request != MidiDeviceRequest::Port)
    return std::nullopt;
  const std::string_view wanted = TrimBlanks(midiDevice);
  for (std::size_t i = 0; i < ports.size(); ++i) {
    // With the ports "Midi Through Port-0" and "Piano", an empty setting and " pia " both give 1.
    const bool fits = request == MidiDeviceRequest::Automatic
                          ? !ContainsIgnoringCase(ports[i], "Midi Through")
                          : ContainsIgnoringCase(ports[i], wanted);
    if (fits) return i;
  }
  return std::nullopt;
}

}  // namespace fretwise
