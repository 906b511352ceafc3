#include "core/settings/degree_colours.h"

#include <array>

#include "core/model/named_values.h"

namespace fretwise {

namespace {

constexpr std::array<NamedValue<DegreeColours>, 2> kChoices{
    {{DegreeColours::Standard, "standard"}, {DegreeColours::ColourBlind, "colourblind"}}};

}  // namespace

std::optional<DegreeColours> ParseDegreeColours(std::string_view text) { return ValueNamed(kChoices, text); }

std::string_view DegreeColoursName(DegreeColours choice) { return NameOf(kChoices, choice); }

}  // namespace fretwise
