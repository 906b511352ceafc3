#include "midi_out/fluidsynth_output.h"

#include <string_view>
#include <vector>

#include "core/platform/translation.h"
#include "midi_out/device_probe.h"
#include "midi_out/soundfont_synth.h"

namespace fretwise {

namespace {

// The audio systems tried, in order. JACK only when its server already runs:
// opening a JACK client may otherwise start a server.
std::vector<std::string_view> AudioDrivers() {
  std::vector<std::string_view> drivers;
  if (JackServerRunning()) drivers.push_back("jack");
  for (std::string_view driver : {"pipewire", "pulseaudio", "alsa"}) drivers.push_back(driver);
  return drivers;
}

fluid_audio_driver_t* OpenAudio(fluid_settings_t* settings, fluid_synth_t* synth) {
  // These must be set before new_fluid_audio_driver, which reads the settings as it creates the
  // driver.
  fluid_settings_setstr(settings, "audio.jack.id", "Fretwise");
  fluid_settings_setint(settings, "audio.jack.autoconnect", 1);
  for (std::string_view driver : AudioDrivers()) {
    // FluidSynth refuses a driver name that its build does not offer; the next one is tried.
    if (fluid_settings_setstr(settings, "audio.driver", std::string(driver).c_str()) != FLUID_OK)
      continue;
    if (fluid_audio_driver_t* opened = new_fluid_audio_driver(settings, synth)) return opened;
  }
  return nullptr;
}

}  // namespace

struct FluidSynthOutput::Audio {
  Audio(std::unique_ptr<SoundFontSynth> s, fluid_audio_driver_t* d) : synth(std::move(s)), driver(d) {}
  // The driver's thread renders from the synth; it goes first.
  ~Audio() { delete_fluid_audio_driver(driver); }
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  std::unique_ptr<SoundFontSynth> synth;
  fluid_audio_driver_t* driver;
};

std::unique_ptr<FluidSynthOutput> FluidSynthOutput::Open(const std::filesystem::path& soundFont) {
  auto synth = SoundFontSynth::Create(soundFont, 44100.0);
  if (!synth) return nullptr;
  fluid_audio_driver_t* driver = OpenAudio(synth->Settings(), synth->Synth());
  // synth still belongs to the local pointer here, so returning frees it.
  if (driver == nullptr) return nullptr;
  return std::unique_ptr<FluidSynthOutput>(
      new FluidSynthOutput(std::make_unique<Audio>(std::move(synth), driver)));
}

FluidSynthOutput::FluidSynthOutput(std::unique_ptr<Audio> audio) : audio_(std::move(audio)) {}

// Defined here, where Audio is a complete type, because unique_ptr needs that to delete it.
FluidSynthOutput::~FluidSynthOutput() = default;

void FluidSynthOutput::Send(std::uint32_t shortMessage) { audio_->synth->Apply(shortMessage); }

std::string FluidSynthOutput::Name() const { return Translated("Midi", "built-in synth"); }

}  // namespace fretwise
