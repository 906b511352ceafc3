#include "gui/dialogs/dialog_units.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QRect>
#include <QWidget>
#include <algorithm>

namespace fretwise::gui {

namespace {

struct BaseUnits {
  int x;
  int y;
};

// The average width of the 52 letters, rounded, and the font height.
BaseUnits BaseUnitsOf(const QWidget& dialog) {
  const QFontMetrics metrics(dialog.font());
  const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  const int total = metrics.horizontalAdvance(letters);
  return {std::max(1, (total + 26) / 52), std::max(1, metrics.height())};
}

// a * b / c, rounded to the nearest.
int Scale(int a, int b, int c) { return (a * b + c / 2) / c; }

QRect ToPixels(const QRect& units, BaseUnits base) {
  return QRect(Scale(units.x(), base.x, 4), Scale(units.y(), base.y, 8), Scale(units.width(), base.x, 4),
               Scale(units.height(), base.y, 8));
}

}  // namespace

void LayOutInDialogUnits(QWidget& dialog) {
  const QSize sizeInUnits = dialog.size();
  const BaseUnits base = BaseUnitsOf(dialog);
  for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    QRect pixels = ToPixels(child->geometry(), base);
    // An etched line needs two pixels across to show both of its edges.
    if (auto* line = qobject_cast<QFrame*>(child)) {
      if (line->frameShape() == QFrame::HLine) pixels.setHeight(std::max(2, pixels.height()));
      if (line->frameShape() == QFrame::VLine) pixels.setWidth(std::max(2, pixels.width()));
    }
    // Another font than the one the layout was made for may run a text a
    // little wider: such a control grows to its text rather than cut it.
    if (qobject_cast<QLabel*>(child) || qobject_cast<QCheckBox*>(child)) {
      pixels.setWidth(std::max(pixels.width(), child->sizeHint().width()));
    }
    child->setGeometry(pixels);
  }
  dialog.setFixedSize(Scale(sizeInUnits.width(), base.x, 4), Scale(sizeInUnits.height(), base.y, 8));
}

void PlaceInDialogUnits(QWidget& dialog, QPoint originInUnits) {
  QWidget* parent = dialog.parentWidget();
  if (parent == nullptr) return;
  const BaseUnits base = BaseUnitsOf(dialog);
  const QPoint offset(Scale(originInUnits.x(), base.x, 4), Scale(originInUnits.y(), base.y, 8));
  dialog.move(parent->mapToGlobal(QPoint(0, 0)) + offset);
}

}  // namespace fretwise::gui
