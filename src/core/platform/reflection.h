#pragma once

namespace fretwise {

// A reflection left to right that swaps the edges of the span left..right;
// applied twice it gives the point back.
struct Reflection {
  int left = 0;
  int right = 0;
  int X(int x) const { return left + right - x; }
};

}  // namespace fretwise
