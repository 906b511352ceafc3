/*
 * Compares two shapes as tuples, where a later element counts only when all the earlier ones are
 * equal.
 */
#include "core/shapes/shape_order.h"

#include <tuple>

namespace fretwise {

bool ShapeBefore(const ShapeTraits& a, const std::array<int, kMaxStrings>& aFrets, const ShapeTraits& b,
                 const std::array<int, kMaxStrings>& bFrets) {
  return std::tuple(ShapeCost(a), a.fingers, a.lowestFret, aFrets) <
         std::tuple(ShapeCost(b), b.fingers, b.lowestFret, bFrets);
}

}  // namespace fretwise
