#pragma once
#include <vector>

#include "core/shapes/shape.h"

namespace fretwise {

// The pitch class of a shape's lowest sounding note; -1 when it sounds none.
int BassPitchOf(const Shape& shape);

// Keeps the shapes whose lowest sounding note has pitch class bass, in order.
void KeepShapesWithBass(std::vector<Shape>& shapes, int bass);

}  // namespace fretwise
