#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fretwise {

// A short message and when it is to sound.
struct TimedMessage {
  double seconds = 0;  // from the start of the file; negative counts as 0
  std::uint32_t message = 0;
};

inline constexpr int kWavSampleRate = 44100;
inline constexpr double kLongestWavSeconds = 3600;

// Renders the messages, each at its time, through the built-in synth with the
// given soundfont into a stereo 16-bit WAV file lengthSeconds long (0 up to
// kLongestWavSeconds); messages at or after the end are left out. No sound
// card is used. Returns an empty text on success, else what went wrong; the
// file is then left as it was.
std::string RenderToWav(const std::filesystem::path& soundFont, std::vector<TimedMessage> messages,
                        double lengthSeconds, const std::filesystem::path& wavFile);

}  // namespace fretwise
