#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace fretwise {

// Writes 16-bit PCM samples (frames interleaved, channels 1..8) as a WAV
// file, replaced whole as an AtomicFile: a failed write leaves any old file as
// it was. Returns an empty text on success, else what went wrong.
std::string WriteWavFile(const std::filesystem::path& file, int sampleRate, int channels,
                         std::span<const std::int16_t> samples);

}  // namespace fretwise
