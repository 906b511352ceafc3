#pragma once
#include <QDialog>
#include <array>

#include "core/platform/colour.h"
#include "core/settings/degree_colours.h"

class QComboBox;
class QPushButton;

namespace fretwise::gui {

// "Interval colors": one swatch per entry of IntervalColors, labelled with
// the interval names drawn in it; a click on a swatch chooses its colour.
// Below them, the choice of the user's colours or the colour-blind set (for
// the paper shown, light or dark): while the set is chosen the swatches show
// it and cannot be changed, and the user's own colours are kept for later.
// The dialog edits a copy: the caller takes Colours() and Degrees() when it
// is accepted.
class IntervalColoursDialog : public QDialog {
  Q_OBJECT

 public:
  IntervalColoursDialog(QWidget* parent, const std::array<Colour, 16>& colours,
                        DegreeColours degrees = DegreeColours::Standard, bool dark = false);

  const std::array<Colour, 16>& Colours() const { return colours_; }
  DegreeColours Degrees() const;
  QPushButton& Swatch(int entry) const { return *swatches_[entry]; }
  QComboBox& DegreesBox() const { return *degrees_; }

 private:
  void ChooseFor(int entry);
  void ShowColours();

  std::array<Colour, 16> colours_;
  bool dark_;
  std::array<QPushButton*, 16> swatches_{};
  QComboBox* degrees_ = nullptr;
};

// The label of an entry: its interval names, or the degree no name uses.
QString IntervalColourLabel(int entry);

}  // namespace fretwise::gui
