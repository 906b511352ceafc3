/*
 * Places a popup menu so that it leaves one rectangle uncovered.
 */
#include "core/finder/popup_place.h"

#include <algorithm>

namespace fretwise {

namespace {

bool Overlap(const PixelRect& a, const PixelRect& b) {
  // Strict comparisons: rectangles that only share an edge don't overlap.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

PixelPoint PopupMenuPlace(int x, int y, int menuWidth, int menuHeight, const PixelRect& keepClear) {
  const PixelRect below{x, y, x + menuWidth, y + menuHeight};
  if (!Overlap(below, keepClear)) return {x, y};
  // With y 100, keepClear.top 90 and height 40, the menu spans 50 to 90.
  return {x, std::min(y, keepClear.top) - menuHeight};
}

}  // namespace fretwise
