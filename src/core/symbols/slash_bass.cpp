#include "core/symbols/slash_bass.h"

#include <algorithm>

namespace fretwise {

int BassPitchOf(const Shape& shape) {
  int lowest = -1;
  // Notes compare by pitch: a re-entrant string sounds above the ones after it.
  for (std::size_t s = 0; s < shape.frets.size() && s < shape.notes.size(); ++s) {
    if (shape.frets[s] >= 0 && shape.notes[s] >= 0 && (lowest < 0 || shape.notes[s] < lowest)) lowest = shape.notes[s];
  }
  return lowest < 0 ? -1 : lowest % 16;
}

void KeepShapesWithBass(std::vector<Shape>& shapes, int bass) {
  std::erase_if(shapes, [bass](const Shape& shape) { return BassPitchOf(shape) != bass; });
}

}  // namespace fretwise
