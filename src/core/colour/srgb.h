#pragma once
#include "core/platform/colour.h"

namespace fretwise {

// An sRGB colour with its transfer curve undone: components 0..1, in
// proportion to the light the screen gives.
struct LinearRgb {
  double red;
  double green;
  double blue;
};

LinearRgb LinearOf(Colour colour);

// Components outside 0..1 are clipped to the screen's range first.
Colour ColourOf(const LinearRgb& rgb);

}  // namespace fretwise
