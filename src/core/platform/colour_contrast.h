#pragma once
#include "core/platform/colour.h"

namespace fretwise {

// The relative luminance of a colour as WCAG 2 defines it: 0 for black, 1
// for white.
double RelativeLuminance(Colour colour);
// WCAG 2's contrast ratio of two colours, from 1 (the same) to 21 (black on
// white); text wants 4.5 or more.
double ContrastRatio(Colour a, Colour b);
// Black or white, whichever stands out more on background.
Colour InkOn(Colour background);

}  // namespace fretwise
