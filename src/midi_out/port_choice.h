#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fretwise {

// What [Parameter] MidiDevice asks for.
enum class MidiDeviceRequest {
  Automatic,  // empty: the first real port, else the built-in synth, else none
  Synth,      // "synth": the built-in synth only
  None,       // "none": no output
  Port,       // anything else: the first port whose name contains it
};

// Keywords and port names compare without regard to ASCII case; blanks
// around the value do not count.
MidiDeviceRequest ReadMidiDeviceRequest(std::string_view midiDevice);

// The index in ports of the port to open: for Automatic the first one that is
// not a "Midi Through" port, for Port the first whose name contains
// midiDevice; nothing when none fits or for the other requests.
std::optional<std::size_t> ChoosePort(const std::vector<std::string>& ports,
                                      std::string_view midiDevice);

}  // namespace fretwise
