#include "core/colour/contrast.h"

#include <algorithm>

#include "core/colour/srgb.h"

namespace fretwise {

double RelativeLuminance(Colour colour) {
  const LinearRgb rgb = LinearOf(colour);
  return 0.2126 * rgb.red + 0.7152 * rgb.green + 0.0722 * rgb.blue;
}

double ContrastRatio(Colour a, Colour b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Colour ReadableInkOn(Colour background) {
  constexpr Colour kBlack = MakeColour(0, 0, 0);
  constexpr Colour kWhite = MakeColour(255, 255, 255);
  return ContrastRatio(background, kBlack) >= ContrastRatio(background, kWhite) ? kBlack : kWhite;
}

}  // namespace fretwise
