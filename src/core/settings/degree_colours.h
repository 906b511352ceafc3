#pragma once
#include <optional>
#include <string_view>

namespace fretwise {

// Which colours the degrees are drawn in: Standard (what a settings file
// without a DegreeColours key shows: the user's own DefColor and DarkColor
// sets) or ColourBlind (a fixed set that stays apart under the three kinds of
// colour blindness; the user's own sets stay stored, unused, until Standard
// is chosen again).
enum class DegreeColours { Standard, ColourBlind };

// "standard" or "colourblind", ASCII case ignored; empty otherwise.
std::optional<DegreeColours> ParseDegreeColours(std::string_view text);
// The settings-file text of a choice.
std::string_view DegreeColoursName(DegreeColours choice);

}  // namespace fretwise
