#include "gui/view/screen_scale.h"

#include <QApplication>
#include <QFont>
#include <algorithm>
#include <cmath>

namespace fretwise::gui {

namespace {

constexpr double kUsualPoints = 10;

}  // namespace

double DesktopTextScale() {
  const double points = QApplication::font().pointSizeF();
  return points > 0 ? std::max(1.0, points / kUsualPoints) : 1.0;
}

double ScreenScale(const TRunState& run) { return run.ZoomPercent / 100.0 * run.TextScale; }

QRect ScaledUp(const QRect& rect, double scale) {
  const QRectF r(rect);
  return QRectF(r.topLeft() * scale, r.size() * scale).toAlignedRect();
}

QRect ScaledDown(const QRect& rect, double scale) { return ScaledUp(rect, 1 / scale); }

}  // namespace fretwise::gui
