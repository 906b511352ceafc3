/*
 * Renders a timed list of MIDI messages to a WAV file faster or slower than real time, as the
 * synth is pulled for frames rather than driven by a clock. The messages are sorted, and the synth
 * renders up to each one's frame before the message is applied, so a message takes effect from
 * that frame on. The samples gather in memory and are written at the end.
 */
#include "midi_out/wav_render.h"

#include <algorithm>
#include <cmath>

#include "midi_out/soundfont_synth.h"
#include "midi_out/wav_file.h"

namespace fretwise {

namespace {

constexpr std::int64_t kBlockFrames = 1024;

// Loud chords can pass full scale, so the value is clamped before the conversion: 1.5 gives 32767
// and -1.0 gives -32767.
std::int16_t ToSample(float value) {
  return static_cast<std::int16_t>(std::lrint(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

// Appends frames of the synth's output, interleaved left and right. Floats
// rather than fluid_synth_write_s16, whose dither would turn silence into
// noise.
void RenderFrames(fluid_synth_t* synth, std::int64_t frames, std::vector<std::int16_t>& samples) {
  std::vector<float> left(kBlockFrames), right(kBlockFrames);
  // A count of zero renders nothing, as for messages that share a frame.
  while (frames > 0) {
    const int block = static_cast<int>(std::min(frames, kBlockFrames));
    fluid_synth_write_float(synth, block, left.data(), 0, 1, right.data(), 0, 1);
    for (int i = 0; i < block; ++i) {
      samples.push_back(ToSample(left[i]));
      samples.push_back(ToSample(right[i]));
    }
    frames -= block;
  }
}

}  // namespace

std::string RenderToWav(const std::filesystem::path& soundFont, std::vector<TimedMessage> messages,
                        double lengthSeconds, const std::filesystem::path& wavFile) {
  // Written as a negated range so that NaN, which fails both comparisons, is refused too.
  if (!(lengthSeconds >= 0 && lengthSeconds <= kLongestWavSeconds))
    return "WAV length out of range: " + std::to_string(lengthSeconds) + " s";
  auto synth = SoundFontSynth::Create(soundFont, kWavSampleRate);
  if (!synth) return "cannot load soundfont " + soundFont.string();

  // Stable, so messages with equal times keep their given order, such as a program change ahead of
  // its note.
  std::stable_sort(messages.begin(), messages.end(),
                   [](const TimedMessage& a, const TimedMessage& b) { return a.seconds < b.seconds; });
  const std::int64_t totalFrames = std::llround(lengthSeconds * kWavSampleRate);
  std::vector<std::int16_t> samples;
  samples.reserve(static_cast<std::size_t>(totalFrames) * 2);
  std::int64_t rendered = 0;
  for (const TimedMessage& timed : messages) {
    // Seconds become a frame number: 0.5 s is frame 22050.
    const std::int64_t at = std::llround(std::max(timed.seconds, 0.0) * kWavSampleRate);
    // The list is sorted, so the rest lie at or past the end as well.
    if (at >= totalFrames) break;
    RenderFrames(synth->Synth(), at - rendered, samples);
    rendered = std::max(rendered, at);
    synth->Apply(timed.message);
  }
  // The remainder lets the last notes ring out or fade up to the asked length.
  RenderFrames(synth->Synth(), totalFrames - rendered, samples);
  return WriteWavFile(wavFile, kWavSampleRate, 2, samples);
}

}  // namespace fretwise
