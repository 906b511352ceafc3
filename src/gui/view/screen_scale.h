#pragma once
#include <QRect>

#include "core/settings/run_state.h"

namespace fretwise::gui {

// The scale the screen draws the view, the shapes panel and the finder at:
// View > Zoom times the desktop's text size over the usual 10 points, as the
// desktop had it at start (never below 1: the settings' own font is the least).
double ScreenScale(const TRunState& run);

// A rectangle of the paint's coordinates on the screen at that scale, and back.
QRect ScaledUp(const QRect& rect, double scale);
QRect ScaledDown(const QRect& rect, double scale);

}  // namespace fretwise::gui
