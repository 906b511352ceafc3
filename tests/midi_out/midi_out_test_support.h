/*
 * Helpers that turn a rendered WAV file into numbers a test can compare. ReadWav walks the chunks
 * of the file and keeps the first channel as samples, which the measuring functions then take as a
 * whole or in a stretch given in seconds. KeyHertz links the MIDI side to the sound side: it gives
 * the frequency at which ToneMagnitude looks for a key.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/scratch_dir.h"
#include "support/text_file.h"

namespace fretwise::testing {

namespace fs = std::filesystem;

// A 16-bit PCM WAV file as read back, its first channel as numbers -1..1.
struct WavSound {
  int sampleRate = 0;
  int channels = 0;
  int bitsPerSample = 0;
  std::size_t frames = 0;
  std::vector<double> left;
};

// Reads from the last byte down, so E8 03 gives 0x03E8 or 1000. The caller makes sure that at +
// count lies within bytes, and count is at most 4.
inline std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Nothing when the file is not a RIFF WAVE file with a fmt and a data chunk.
inline std::optional<WavSound> ReadWav(const fs::path& file) {
  const std::string bytes = ReadText(file);
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
    return std::nullopt;
  WavSound sound;
  std::size_t at = 12;
  bool haveFormat = false;
  while (at + 8 <= bytes.size()) {
    const std::string_view tag(bytes.data() + at, 4);
    const std::uint32_t size = LittleEndian(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    // A chunk that claims more bytes than the file has makes the whole file unreadable.
    if (body + size > bytes.size()) return std::nullopt;
    if (tag == "fmt ") {
      // Format 1 is plain PCM; other encodings are refused.
      if (LittleEndian(bytes, body, 2) != 1) return std::nullopt;
      sound.channels = static_cast<int>(LittleEndian(bytes, body + 2, 2));
      sound.sampleRate = static_cast<int>(LittleEndian(bytes, body + 4, 4));
      sound.bitsPerSample = static_cast<int>(LittleEndian(bytes, body + 14, 2));
      haveFormat = true;
    } else if (tag == "data" && haveFormat && sound.bitsPerSample == 16 && sound.channels > 0) {
      sound.frames = size / (2u * static_cast<unsigned>(sound.channels));
      for (std::size_t f = 0; f < sound.frames; ++f) {
        // Steps over whole frames and reads the first sample of each: in stereo, frame 3 starts 12
        // bytes into the data.
        const auto raw = static_cast<std::int16_t>(LittleEndian(bytes, body + f * 2 * sound.channels, 2));
        sound.left.push_back(raw / 32768.0);
      }
      return sound;
    }
    // RIFF chunks are padded to an even length, and the pad byte is not part of size: a 5-byte
    // chunk takes 6.
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

// Magnitude of one frequency in the stretch [fromSeconds, toSeconds) of the
// sound: a single DFT bin under a Hann window.
inline double ToneMagnitude(const WavSound& sound, double hertz, double fromSeconds, double toSeconds) {
  // The sound must last beyond fromSeconds. The Hann window averages one half, so a steady sine of
  // amplitude A at exactly this frequency gives about A / 4.
  const auto begin = static_cast<std::size_t>(fromSeconds * sound.sampleRate);
  const auto end = std::min(sound.left.size(), static_cast<std::size_t>(toSeconds * sound.sampleRate));
  const double n = static_cast<double>(end - begin);
  double re = 0, im = 0;
  for (std::size_t i = begin; i < end; ++i) {
    const double k = static_cast<double>(i - begin);
    const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * k / n);
    const double phase = 2 * std::numbers::pi * hertz * static_cast<double>(i) / sound.sampleRate;
    re += sound.left[i] * window * std::cos(phase);
    im -= sound.left[i] * window * std::sin(phase);
  }
  return std::hypot(re, im) / n;
}

inline double Rms(const WavSound& sound, double fromSeconds, double toSeconds) {
  const auto begin = static_cast<std::size_t>(fromSeconds * sound.sampleRate);
  const auto end = std::min(sound.left.size(), static_cast<std::size_t>(toSeconds * sound.sampleRate));
  double sum = 0;
  for (std::size_t i = begin; i < end; ++i) sum += sound.left[i] * sound.left[i];
  // An empty stretch counts as silence instead of dividing by zero.
  return end > begin ? std::sqrt(sum / static_cast<double>(end - begin)) : 0.0;
}

inline double Peak(const WavSound& sound) {
  double peak = 0;
  for (double v : sound.left) peak = std::max(peak, std::abs(v));
  return peak;
}

// Equal temperament from A4, key 69, at 440 Hz: key 60 gives about 261.6 Hz.
inline double KeyHertz(int key) { return 440.0 * std::pow(2.0, (key - 69) / 12.0); }

}  // namespace fretwise::testing
