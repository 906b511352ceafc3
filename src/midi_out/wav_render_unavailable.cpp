#include "midi_out/wav_render.h"

namespace fretwise {

// This build leaves FluidSynth out.
std::string RenderToWav(const std::filesystem::path&, std::vector<TimedMessage>, double,
                        const std::filesystem::path&) {
  return "this build has no built-in synth to render a WAV file with";
}

}  // namespace fretwise
