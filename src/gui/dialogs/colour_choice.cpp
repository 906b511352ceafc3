/*
 * Runs a modal Qt colour dialog around a copy-in, copy-out of the caller's custom colours,
 * converting between Colour and QColor on the way.
 */
#include "gui/dialogs/colour_choice.h"

#include <QColorDialog>

#include "gui/view/qpainter_canvas.h"

namespace fretwise::gui {

namespace {

// Only red, green and blue are carried over; alpha is dropped.
Colour FromQColor(const QColor& colour) { return MakeColour(colour.red(), colour.green(), colour.blue()); }

}  // namespace

std::optional<Colour> ChooseColour(QWidget* parent, std::array<Colour, 16>& customColours, Colour start) {
  // The custom colours are Qt's own, shared by every colour dialog.
  const int count = std::min<int>(QColorDialog::customCount(), static_cast<int>(customColours.size()));
  for (int i = 0; i < count; ++i) QColorDialog::setCustomColor(i, ToQColor(customColours[i]));

  QColorDialog dialog(parent);
  dialog.setOptions(QColorDialog::DontUseNativeDialog);
  dialog.setCurrentColor(ToQColor(start));
  const bool confirmed = dialog.exec() == QDialog::Accepted;

  // Reading back comes before the test for confirmation, so custom colours edited in a cancelled
  // dialog still reach the caller.
  for (int i = 0; i < count; ++i) customColours[i] = FromQColor(QColorDialog::customColor(i));
  if (!confirmed) return std::nullopt;
  return FromQColor(dialog.selectedColor());
}

}  // namespace fretwise::gui
