#pragma once

class QPainter;

namespace fretwise::gui {

// Whether a unit of the painter is one device pixel, with its origin on a
// pixel: no scale, no rotation, a whole shift.
bool PaintsOnWholePixels(const QPainter& painter);

}  // namespace fretwise::gui
