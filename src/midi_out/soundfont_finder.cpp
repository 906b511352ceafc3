#include "midi_out/soundfont_finder.h"

#include <string>
#include <system_error>

#include "core/settings/private_profile.h"
#include "core/settings/parameter_values.h"

namespace fretwise {

std::vector<std::filesystem::path> SoundFontCandidates(std::string_view configured,
                                                       const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> candidates;
  if (!configured.empty()) candidates.emplace_back(std::string(configured));
  for (const char* name : {"default-GM.sf2", "TimGM6mb.sf2", "FluidR3_GM.sf2"})
    candidates.push_back(folder / name);
  return candidates;
}

std::optional<std::filesystem::path> FindSoundFont(std::string_view configured,
                                                   const std::filesystem::path& folder) {
  for (const auto& candidate : SoundFontCandidates(configured, folder)) {
    // The overload with an error_code does not throw: a missing or unreadable path gives false and
    // the search goes on, so a configured file that is gone falls back to the fonts in folder.
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> FindSoundFont(const PrivateProfile& profile) {
  return FindSoundFont(ReadParameterText(profile, ParameterKeyNamed("SoundFont")));
}

}  // namespace fretwise
