#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/platform/midi_output.h"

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
  // The synth and the audio driver that sounds it; FluidSynth's types stay
  // inside midi_out.
  struct Audio;
  explicit FluidSynthOutput(std::unique_ptr<Audio> audio);

  std::unique_ptr<Audio> audio_;
};

}  // namespace fretwise
