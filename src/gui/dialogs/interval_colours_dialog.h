#pragma once
#include <QDialog>
#include <array>

#include "core/platform/colour.h"

class QPushButton;

namespace fretwise::gui {

// "Interval colors": one swatch per entry of IntervalColors, labelled with
// the interval names drawn in it; a click on a swatch chooses its colour.
// The dialog edits a copy: the caller takes Colours() when it is accepted.
class IntervalColoursDialog : public QDialog {
  Q_OBJECT

 public:
  IntervalColoursDialog(QWidget* parent, const std::array<Colour, 16>& colours);

  const std::array<Colour, 16>& Colours() const { return colours_; }
  QPushButton& Swatch(int entry) const { return *swatches_[entry]; }

 private:
  void ChooseFor(int entry);
  void ShowColour(int entry);

  std::array<Colour, 16> colours_;
  std::array<QPushButton*, 16> swatches_{};
};

// The label of an entry: its interval names, or the degree no name uses.
QString IntervalColourLabel(int entry);

}  // namespace fretwise::gui
