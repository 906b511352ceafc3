#pragma once
#include "core/finder/finder_geometry.h"

namespace fretwise {

// Top-left corner of the finder's popup menu, in client pixels, for a click
// at (x, y): at the pointer, opening downward, unless it would then cover
// keepClear (the result line, which the user reads while choosing); it then
// opens upward, its bottom at the pointer or at the top of keepClear,
// whichever is higher.
struct PixelPoint {
  int x = 0;
  int y = 0;
  bool operator==(const PixelPoint&) const = default;
};
PixelPoint PopupMenuPlace(int x, int y, int menuWidth, int menuHeight, const PixelRect& keepClear);

}  // namespace fretwise
