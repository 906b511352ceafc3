#pragma once
#include "core/colour/srgb.h"
#include "core/platform/colour.h"

namespace fretwise {

// CIE 1976 L*a*b*, D65 white (the white of sRGB).
struct Lab {
  double lightness;
  double a;
  double b;
};

Lab LabOf(const LinearRgb& rgb);
inline Lab LabOf(Colour colour) { return LabOf(LinearOf(colour)); }

// The CIEDE2000 colour difference (kL = kC = kH = 1): about 1 is the least an
// eye tells apart side by side, 10 and more is a different colour at a glance.
double Ciede2000(const Lab& x, const Lab& y);

}  // namespace fretwise
