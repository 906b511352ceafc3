/*
 * Builds a whole WAV file in memory, a 44-byte header followed by the samples in little-endian
 * order, and hands it to an AtomicFile in one piece. The format and size are checked first,
 * because the header arithmetic relies on those limits.
 */
#include "midi_out/wav_file.h"

#include <string_view>
#include <vector>

#include "core/files/atomic_file.h"

namespace fretwise {

namespace {

// Writes the lowest byte first whatever the machine's own order: 44100 (0xAC44) in 2 bytes becomes
// 44 AC.
void PutLittleEndian(std::vector<char>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A four-letter literal is an array of 5 with its closing zero, which is not written.
void PutTag(std::vector<char>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }

std::vector<char> Header(int sampleRate, int channels, std::size_t sampleCount) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(sampleCount * 2);
  const std::uint32_t blockAlign = static_cast<std::uint32_t>(channels) * 2;
  std::vector<char> header;
  PutTag(header, "RIFF");
  // The RIFF size leaves out its own tag and size field: 44 header bytes less 8 is 36, plus the
  // data.
  PutLittleEndian(header, 36 + dataBytes, 4);
  PutTag(header, "WAVE");
  PutTag(header, "fmt ");
  PutLittleEndian(header, 16, 4);
  PutLittleEndian(header, 1, 2);  // PCM
  PutLittleEndian(header, static_cast<std::uint32_t>(channels), 2);
  PutLittleEndian(header, static_cast<std::uint32_t>(sampleRate), 4);
  // Bytes per second: 44100 Hz in stereo is 44100 * 4 = 176400.
  PutLittleEndian(header, static_cast<std::uint32_t>(sampleRate) * blockAlign, 4);
  PutLittleEndian(header, blockAlign, 2);
  PutLittleEndian(header, 16, 2);
  PutTag(header, "data");
  PutLittleEndian(header, dataBytes, 4);
  return header;
}

}  // namespace

std::string WriteWavFile(const std::filesystem::path& file, int sampleRate, int channels,
                         std::span<const std::int16_t> samples) {
  // The channel count is tested before the remainder is taken, so zero never divides; a remainder
  // means the last frame is incomplete.
  if (sampleRate <= 0 || channels < 1 || channels > 8 || samples.size() % channels != 0)
    return "bad sample format for " + file.string();
  // The RIFF sizes are 32-bit.
  if (samples.size() > (0xFFFFFFFFu - 36) / 2) return "too much sound for one WAV file: " + file.string();

  std::vector<char> bytes = Header(sampleRate, channels, samples.size());
  bytes.reserve(bytes.size() + samples.size() * 2);
  for (std::int16_t sample : samples) PutLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
  AtomicFile out(file);
  // Commit is reached only when the write succeeded.
  if (!out.Write(std::string_view(bytes.data(), bytes.size())) || !out.Commit())
    return "cannot write " + file.string() + ": " + out.Error();
  return {};
}

}  // namespace fretwise
