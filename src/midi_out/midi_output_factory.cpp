#include "midi_out/midi_output_factory.h"

#include <cstdlib>
#include <string>

#include "core/platform/translation.h"
#include "core/settings/private_profile.h"
#include "core/settings/parameter_values.h"
#include "midi_out/device_module.h"
#include "midi_out/device_outputs.h"
#include "midi_out/port_choice.h"
#include "midi_out/recorder_output.h"
#include "midi_out/soundfont_finder.h"

namespace fretwise {

namespace {

constexpr const char* kLogVariable = "FRETWISE_MIDI_LOG";

// A device with the log beside it: the recorder forwards to an output it does
// not own, so both live here.
class LoggedDevice final : public MidiOutput {
 public:
  LoggedDevice(std::unique_ptr<MidiOutput> device, const std::filesystem::path& log,
               RecorderOutput::FailureReport report)
      : device_(std::move(device)), recorder_(log, device_.get(), RecorderOutput::Mode::Append, std::move(report)) {}

  void Send(std::uint32_t shortMessage) override { recorder_.Send(shortMessage); }
  std::string Name() const override { return device_->Name(); }

 private:
  // Declared before recorder_, so it is built first and destroyed last, and the recorder's plain
  // pointer to it stays valid.
  std::unique_ptr<MidiOutput> device_;
  RecorderOutput recorder_;
};

std::unique_ptr<MidiOutput> WithLog(std::unique_ptr<MidiOutput> device, const MidiOutputRequest& request) {
  const std::filesystem::path log = request.log;
  if (device) return std::make_unique<LoggedDevice>(std::move(device), log, request.logFailure);
  auto recorder = std::make_unique<RecorderOutput>(log, nullptr, RecorderOutput::Mode::Append, request.logFailure);
  if (!recorder->Good()) return nullptr;
  return recorder;
}

// Why nothing opened, from what was asked and what was there to ask.
std::string NoOutputReason(const MidiOutputRequest& request) {
  if (std::string problem = DeviceModuleProblem(); !problem.empty()) return problem;
  const bool font = request.soundFont.has_value();
  switch (ReadMidiDeviceRequest(request.midiDevice)) {
    case MidiDeviceRequest::None:
      return Translated("Midi", "MidiDevice is none");
    case MidiDeviceRequest::Synth:
      return font ? FillArgs(Translated("Midi", "the built-in synth did not start with %1"),
                             {request.soundFont->string()})
                  : Translated("Midi", "no soundfont found for the built-in synth");
    case MidiDeviceRequest::Port:
      return FillArgs(Translated("Midi", "no ALSA or JACK port matches \"%1\""), {request.midiDevice});
    case MidiDeviceRequest::Automatic:
      return font ? Translated("Midi", "no ALSA or JACK port, and the built-in synth did not start")
                  : Translated("Midi", "no ALSA or JACK port and no soundfont found");
  }
  return {};
}

}  // namespace

MidiOutputRequest ReadMidiOutputRequest(const PrivateProfile& profile) {
  MidiOutputRequest request;
  request.midiDevice = ReadParameterText(profile, ParameterKeyNamed("MidiDevice"));
  request.soundFont = FindSoundFont(profile);
  if (const char* log = std::getenv(kLogVariable); log != nullptr) request.log = log;
  return request;
}

OpenedMidiOutput OpenMidiOutput(const PrivateProfile& profile) { return OpenMidiOutput(ReadMidiOutputRequest(profile)); }

OpenedMidiOutput OpenMidiOutput(const MidiOutputRequest& request) {
  std::unique_ptr<MidiOutput> output = OpenDeviceOutput(request.midiDevice, request.soundFont);
  if (!request.log.empty()) output = WithLog(std::move(output), request);
  std::string reason = output ? std::string() : NoOutputReason(request);
  if (!output && !request.log.empty()) {
    reason = FillArgs(Translated("Midi", "%1; the log %2 cannot be written"), {reason, request.log});
  }
  std::string status = output ? FillArgs(Translated("Midi", "MIDI: %1"), {output->Name()})
                              : FillArgs(Translated("Midi", "MIDI: no output (%1)"), {reason});
  return {std::move(output), std::move(status)};
}

}  // namespace fretwise
