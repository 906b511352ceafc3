#pragma once
#include <optional>
#include <string_view>

namespace fretwise {

// Where the lowest sounding note of a shape may lie.
enum class ShapeBass {
  ByTuning,  // as the tuning's chord books ask (DefaultBass)
  Root,      // the chord's root (its first written tone); any tone of a dim7 or aug
  Any,       // any chord tone: inversions
};

// "tuning", "root" or "any", ASCII case ignored; empty otherwise.
std::optional<ShapeBass> ParseShapeBass(std::string_view text);
// The settings-file text of a choice.
std::string_view ShapeBassName(ShapeBass bass);

}  // namespace fretwise
