#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/platform/midi_output.h"
#include "midi_out/soundfont_synth.h"

namespace fretwise {

// The built-in synth: FluidSynth with a General MIDI soundfont, sounding
// through the system's audio (JACK when a server runs, else PipeWire,
// PulseAudio or ALSA, the first that opens).
class FluidSynthOutput final : public MidiOutput {
 public:
  // Nothing when the soundfont does not load or no audio output opens (a
  // machine without sound).
  static std::unique_ptr<FluidSynthOutput> Open(const std::filesystem::path& soundFont);
  ~FluidSynthOutput() override;

  void Send(std::uint32_t shortMessage) override;
  // "built-in synth"
  std::string Name() const override;

 private:
  FluidSynthOutput(std::unique_ptr<SoundFontSynth> synth, fluid_audio_driver_t* driver);

  std::unique_ptr<SoundFontSynth> synth_;
  fluid_audio_driver_t* driver_;
};

}  // namespace fretwise
