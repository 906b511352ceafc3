#pragma once
#include "core/platform/colour.h"

namespace fretwise {

// WCAG 2 relative luminance of an sRGB colour, 0 (black) to 1 (white).
double RelativeLuminance(Colour colour);

// WCAG 2 contrast ratio of two colours, 1 (the same) to 21 (black on white);
// text wants 4.5 against what it is drawn on.
double ContrastRatio(Colour a, Colour b);

// Black or white, whichever reads better on this background.
Colour ReadableInkOn(Colour background);

}  // namespace fretwise
