#include "core/shapes/shape_order.h"

namespace fretwise {

ShapeOrderKey ShapeOrderKeyOf(const ShapeTraits& traits, const std::array<int, kMaxStrings>& frets) {
  return {ShapeCost(traits), traits.fingers, traits.lowestFret, frets};
}

bool ShapeBefore(const ShapeTraits& a, const std::array<int, kMaxStrings>& aFrets, const ShapeTraits& b,
                 const std::array<int, kMaxStrings>& bFrets) {
  return ShapeOrderKeyOf(a, aFrets) < ShapeOrderKeyOf(b, bFrets);
}

}  // namespace fretwise
