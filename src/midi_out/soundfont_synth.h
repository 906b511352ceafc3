#pragma once
#include <fluidsynth.h>

#include <cstdint>
#include <filesystem>
#include <memory>

namespace fretwise {

// A FluidSynth synthesiser with one General MIDI soundfont loaded, its
// messages silenced. Shared by the live built-in synth and the WAV renderer;
// included only by midi_out's own sources, the one header that names
// FluidSynth's types.
class SoundFontSynth {
 public:
  // Nothing when the soundfont does not load. sampleRate in Hz (8000..96000).
  static std::unique_ptr<SoundFontSynth> Create(const std::filesystem::path& soundFont,
                                                double sampleRate);
  ~SoundFontSynth();
  SoundFontSynth(const SoundFontSynth&) = delete;
  SoundFontSynth& operator=(const SoundFontSynth&) = delete;

  fluid_settings_t* Settings() const { return settings_; }
  fluid_synth_t* Synth() const { return synth_; }

  // Decodes a short message into the synth: note on (velocity 0 is a note
  // off), note off, program change, control change, pressure, pitch bend.
  // Other messages are dropped.
  void Apply(std::uint32_t shortMessage);

 private:
  SoundFontSynth(fluid_settings_t* settings, fluid_synth_t* synth);

  fluid_settings_t* settings_;
  fluid_synth_t* synth_;
};

}  // namespace fretwise
