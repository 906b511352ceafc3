#pragma once
#include <array>
#include <string_view>

#include "core/colour/srgb.h"
#include "core/platform/colour.h"

namespace fretwise {

// The three dichromacies: one kind of cone missing. Protanopia and
// deuteranopia confuse red with green (together about one man in twelve with
// their milder forms), tritanopia blue with green (rare).
enum class ColourVision { Protanopia, Deuteranopia, Tritanopia };

inline constexpr std::array<ColourVision, 3> kColourVisions = {ColourVision::Protanopia, ColourVision::Deuteranopia,
                                                               ColourVision::Tritanopia};

std::string_view ColourVisionName(ColourVision vision);

// How a colour looks to that eye, in the screen's linear light.
LinearRgb SimulatedVision(Colour colour, ColourVision vision);

}  // namespace fretwise
