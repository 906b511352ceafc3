#include "core/colour/srgb.h"

#include <algorithm>
#include <cmath>

namespace fretwise {

namespace {

// The sRGB transfer curve (IEC 61966-2-1), as WCAG 2 gives it.
double Linear(int component) {
  const double c = component / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int Encoded(double linear) {
  const double c = std::clamp(linear, 0.0, 1.0);
  const double v = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
  return static_cast<int>(std::lround(v * 255));
}

}  // namespace

LinearRgb LinearOf(Colour colour) { return {Linear(RedOf(colour)), Linear(GreenOf(colour)), Linear(BlueOf(colour))}; }

Colour ColourOf(const LinearRgb& rgb) { return MakeColour(Encoded(rgb.red), Encoded(rgb.green), Encoded(rgb.blue)); }

}  // namespace fretwise
