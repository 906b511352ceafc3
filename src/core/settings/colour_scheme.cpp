#include "core/settings/colour_scheme.h"

#include <array>

#include "core/model/named_values.h"

namespace fretwise {

namespace {

constexpr std::array<NamedValue<ColourScheme>, 3> kSchemes{
    {{ColourScheme::Light, "light"}, {ColourScheme::Dark, "dark"}, {ColourScheme::System, "system"}}};

}  // namespace

std::optional<ColourScheme> ParseColourScheme(std::string_view text) { return ValueNamed(kSchemes, text); }

std::string_view ColourSchemeName(ColourScheme scheme) { return NameOf(kSchemes, scheme); }

}  // namespace fretwise
