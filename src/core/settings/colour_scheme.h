#pragma once
#include <optional>
#include <string_view>

namespace fretwise {

// Which set of colours the screen paints with: Light (what a settings file
// without a ColourScheme key shows: white paper, the DefColor set), Dark (the
// desktop's dark paper and ink, the DarkColor set), or System: the one that
// suits the desktop's palette. Printing and export always use Light.
enum class ColourScheme { Light, Dark, System };

// "light", "dark" or "system", ASCII case ignored; empty otherwise.
std::optional<ColourScheme> ParseColourScheme(std::string_view text);
// The settings-file text of a choice.
std::string_view ColourSchemeName(ColourScheme scheme);

}  // namespace fretwise
