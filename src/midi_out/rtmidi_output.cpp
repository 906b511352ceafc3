#include "midi_out/rtmidi_output.h"

#include <RtMidi.h>

#include <array>
#include <exception>

#include "core/platform/translation.h"
#include "midi_out/device_probe.h"
#include "midi_out/quiet_libraries.h"

namespace fretwise {

namespace {

constexpr const char* kClientName = "Fretwise";

// Bytes of a message with this status byte; 0 for data bytes, system
// exclusive and undefined status values.
std::size_t MessageLength(std::uint8_t status) {
  if (status < 0x80) return 0;
  if (status < 0xC0) return 3;  // note off, note on, key pressure, control change
  if (status < 0xE0) return 2;  // program change, channel pressure
  if (status < 0xF0) return 3;  // pitch bend
  switch (status) {
    case 0xF1:
    case 0xF3:
      return 2;
    case 0xF2:
      return 3;
    case 0xF6:
      return 1;
    default:
      // Of the values that reach this, 0xF8 to 0xFF are single bytes, while 0xF0, 0xF4, 0xF5 and
      // 0xF7 give 0.
      return status >= 0xF8 ? 1 : 0;
  }
}

RtMidi::Api ApiOf(MidiApi api) {
  switch (api) {
    case MidiApi::Alsa:
      return RtMidi::LINUX_ALSA;
    case MidiApi::Jack:
      return RtMidi::UNIX_JACK;
    case MidiApi::Unspecified:
      break;
  }
  return RtMidi::UNSPECIFIED;
}

// Errors after opening (a vanished port, a full buffer) are not examined.
void IgnoreError(RtMidiError::Type, const std::string&, void*) {}

}  // namespace

std::vector<MidiPort> ListMidiPorts(MidiApi api) {
  QuietDeviceLibraries();
  std::vector<MidiPort> ports;
  try {
    RtMidiOut out(ApiOf(api), kClientName);
    out.setErrorCallback(IgnoreError);
    const unsigned count = out.getPortCount();
    for (unsigned i = 0; i < count; ++i) ports.push_back({api, out.getPortName(i)});
  } catch (const std::exception&) {
    // Ports gathered before the failure are dropped too, so an api's list is complete or empty.
    return {};
  }
  return ports;
}

std::vector<MidiPort> ListMidiPorts() {
  std::vector<MidiPort> ports;
  // ALSA ports come before JACK ports, so they win where a choice takes the first that fits.
  if (AlsaSequencerAvailable()) ports = ListMidiPorts(MidiApi::Alsa);
  if (JackServerRunning()) {
    for (MidiPort& port : ListMidiPorts(MidiApi::Jack)) ports.push_back(std::move(port));
  }
  return ports;
}

std::unique_ptr<RtMidiOutput> RtMidiOutput::Open(const MidiPort& port) {
  QuietDeviceLibraries();
  try {
    auto out = std::make_unique<RtMidiOut>(ApiOf(port.api), kClientName);
    out->setErrorCallback(IgnoreError);
    // Indices shift when ports come and go; the name is what was chosen.
    const unsigned count = out->getPortCount();
    for (unsigned i = 0; i < count; ++i) {
      // When two ports share a name, the first is the one opened.
      if (out->getPortName(i) != port.name) continue;
      out->openPort(i, "out");
      // With the callback set, RtMidi reports a failed openPort there instead of throwing, so
      // success has to be asked for.
      if (!out->isPortOpen()) return nullptr;
      return std::unique_ptr<RtMidiOutput>(new RtMidiOutput(std::move(out), port.name));
    }
  } catch (const std::exception&) {
  }
  return nullptr;
}

RtMidiOutput::RtMidiOutput(std::unique_ptr<RtMidiOut> out, std::string portName)
    : out_(std::move(out)), portName_(std::move(portName)) {}

RtMidiOutput::~RtMidiOutput() = default;

void RtMidiOutput::Send(std::uint32_t shortMessage) {
  // 0x007F3C91 unpacks to 91 3C 7F, and as 0x91 lies below 0xC0 all three bytes are sent;
  // 0x000005C0 sends just C0 05.
  const std::array<unsigned char, 3> bytes = {static_cast<unsigned char>(shortMessage & 0xFF),
                                              static_cast<unsigned char>((shortMessage >> 8) & 0xFF),
                                              static_cast<unsigned char>((shortMessage >> 16) & 0xFF)};
  const std::size_t length = MessageLength(bytes[0]);
  if (length == 0) return;
  try {
    out_->sendMessage(bytes.data(), length);
  } catch (const std::exception&) {
  }
}

std::string RtMidiOutput::Name() const { return FillArgs(Translated("Midi", "port %1"), {portName_}); }

}  // namespace fretwise
