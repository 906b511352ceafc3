#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/platform/midi_output.h"

// RtMidi stays inside midi_out: users of this header never see its types.
class RtMidiOut;

namespace fretwise {

// The MIDI systems RtMidi reaches here.
enum class MidiApi { Unspecified, Alsa, Jack };

// An output port of an external synth as RtMidi names it.
struct MidiPort {
  MidiApi api = MidiApi::Unspecified;
  std::string name;
};

// The output ports of one MIDI system; none when it cannot be reached (RtMidi
// throws a driver error then instead of falling back).
std::vector<MidiPort> ListMidiPorts(MidiApi api);
// The ports of the ALSA sequencer, then those of JACK, each system asked only
// when it runs.
std::vector<MidiPort> ListMidiPorts();

// An external synth on an ALSA sequencer or JACK port, through RtMidi.
class RtMidiOutput final : public MidiOutput {
 public:
  // Nothing when the port is gone or cannot be opened.
  static std::unique_ptr<RtMidiOutput> Open(const MidiPort& port);
  ~RtMidiOutput() override;

  // Sends as many bytes as the status byte calls for (2 for a program
  // change, 3 for a note); a message without a valid status is dropped.
  void Send(std::uint32_t shortMessage) override;
  // "port NAME"
  std::string Name() const override;

 private:
  RtMidiOutput(std::unique_ptr<RtMidiOut> out, std::string portName);

  std::unique_ptr<RtMidiOut> out_;
  std::string portName_;
};

}  // namespace fretwise
