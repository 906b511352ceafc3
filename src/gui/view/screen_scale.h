#pragma once
#include <QRect>

#include "core/settings/run_state.h"

namespace fretwise::gui {

// The scale the screen draws the view, the shapes panel and the finder at:
// View > Zoom times the desktop's text size (TextScale).
double ScreenScale(const TRunState& run);

// The desktop's text size now over the usual 10 points, never below 1 (the
// settings' own font is the least); taken once, at start.
double DesktopTextScale();

// A rectangle of the paint's coordinates on the screen at that scale, and back.
QRect ScaledUp(const QRect& rect, double scale);
QRect ScaledDown(const QRect& rect, double scale);

}  // namespace fretwise::gui
