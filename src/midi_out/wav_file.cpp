#include "midi_out/wav_file.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <system_error>
#include <vector>

namespace fretwise {

namespace {

void PutLittleEndian(std::vector<char>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutTag(std::vector<char>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }

std::vector<char> Header(int sampleRate, int channels, std::size_t sampleCount) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(sampleCount * 2);
  const std::uint32_t blockAlign = static_cast<std::uint32_t>(channels) * 2;
  std::vector<char> header;
  PutTag(header, "RIFF");
  PutLittleEndian(header, 36 + dataBytes, 4);
  PutTag(header, "WAVE");
  PutTag(header, "fmt ");
  PutLittleEndian(header, 16, 4);
  PutLittleEndian(header, 1, 2);  // PCM
  PutLittleEndian(header, static_cast<std::uint32_t>(channels), 2);
  PutLittleEndian(header, static_cast<std::uint32_t>(sampleRate), 4);
  PutLittleEndian(header, static_cast<std::uint32_t>(sampleRate) * blockAlign, 4);
  PutLittleEndian(header, blockAlign, 2);
  PutLittleEndian(header, 16, 2);
  PutTag(header, "data");
  PutLittleEndian(header, dataBytes, 4);
  return header;
}

std::filesystem::path TemporaryBeside(const std::filesystem::path& file) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temporary = file;
  temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  return temporary;
}

}  // namespace

std::string WriteWavFile(const std::filesystem::path& file, int sampleRate, int channels,
                         std::span<const std::int16_t> samples) {
  if (sampleRate <= 0 || channels < 1 || channels > 8 || samples.size() % channels != 0)
    return "bad sample format for " + file.string();
  // The RIFF sizes are 32-bit.
  if (samples.size() > (0xFFFFFFFFu - 36) / 2) return "too much sound for one WAV file: " + file.string();

  // Through a link the file it points at is replaced, not the link.
  std::error_code error;
  std::filesystem::path target = file;
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(file, error))) {
    target = std::filesystem::weakly_canonical(file, error);
    if (error) return "cannot resolve " + file.string() + ": " + error.message();
  }

  const std::filesystem::path temporary = TemporaryBeside(target);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot write " + file.string();
    const std::vector<char> header = Header(sampleRate, channels, samples.size());
    out.write(header.data(), static_cast<std::streamsize>(header.size()));
    std::vector<char> data;
    data.reserve(samples.size() * 2);
    for (std::int16_t sample : samples) PutLittleEndian(data, static_cast<std::uint16_t>(sample), 2);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.flush();
    if (!out) {
      out.close();
      std::filesystem::remove(temporary, error);
      return "cannot write " + file.string();
    }
  }
  std::filesystem::rename(temporary, target, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return "cannot write " + file.string() + ": " + error.message();
  }
  return {};
}

}  // namespace fretwise
