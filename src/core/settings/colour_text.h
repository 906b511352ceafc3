#pragma once
#include <array>
#include <string>
#include <string_view>

#include "core/platform/colour.h"

namespace fretwise {

// The components carried from one colour read to the next: a colour text with
// fewer than three numbers keeps the missing ones from the colour read before.
using ColourComponents = std::array<int, 3>;

// Parses "%d %d %d" into components (only those present are changed) and
// builds the colour from the low 8 bits of each.
Colour ColourFromText(std::string_view text, ColourComponents& components);
// As above, missing components 0.
Colour ColourFromText(std::string_view text);
// "%d %d %d" of red, green, blue.
std::string ColourToText(Colour colour);

}  // namespace fretwise
