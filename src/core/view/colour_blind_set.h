#pragma once
#include <array>

#include "core/platform/colour.h"
#include "core/view/interval_colours.h"

namespace fretwise {

// The colour-blind set as entries 0..15 of IntervalColors, on white paper
// (light) or on dark paper: seven colours, one for each degree 1 to 7 of the
// scale, a compound degree in the colour of its simple one (the 9th the
// 2nd's, the 13th the 6th's), so the tones of any chord differ in colour as
// they differ in degree.
//
// Chosen so that the labels reach 4.5:1 against their paper and, under
// simulated protanopia, deuteranopia and tritanopia as under normal vision,
// root, 3rd, 5th and 7th stay at least 20 apart in CIEDE2000 and any two
// degrees at least 10; the tests compute these figures from the colours.
std::array<Colour, kIntervalColourEntries> ColourBlindSet(bool dark);

}  // namespace fretwise
