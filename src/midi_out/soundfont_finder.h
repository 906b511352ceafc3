#pragma once
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace fretwise {

class PrivateProfile;

// Where the Debian General MIDI soundfonts live.
inline constexpr std::string_view kSoundFontFolder = "/usr/share/sounds/sf2";

// The places searched, in order: the configured file (when not empty), then
// default-GM.sf2 (the distribution's choice), TimGM6mb.sf2 and FluidR3_GM.sf2
// in folder.
std::vector<std::filesystem::path> SoundFontCandidates(std::string_view configured,
                                                       const std::filesystem::path& folder);

// The first candidate that is a regular file (links followed); nothing when
// none is.
std::optional<std::filesystem::path> FindSoundFont(
    std::string_view configured, const std::filesystem::path& folder = kSoundFontFolder);

// FindSoundFont with [Parameter] SoundFont as the configured file.
std::optional<std::filesystem::path> FindSoundFont(const PrivateProfile& profile);

}  // namespace fretwise
