#pragma once
#include <QDialog>
#include <QFont>

#include "core/platform/colour.h"
#include "core/platform/font_description.h"

class QComboBox;
class QFontDialog;
class QPaintDevice;
class QPushButton;

namespace fretwise::gui {

// The display font dialog: Qt's own font dialog (never the desktop's, which
// loses the style name) with a colour list beside it, so that one dialog
// returns a font, its style text and a text colour.
class FontColourDialog : public QDialog {
  Q_OBJECT

 public:
  explicit FontColourDialog(QWidget* parent = nullptr);

  // Shows font, with the style of the family that has its weight and slant.
  void SetCurrentFont(QFont font);
  QFont CurrentFont() const;
  // The style name the dialog shows for the current font ("Bold Italic").
  QString StyleText() const;

  // Selects colour in the list; a colour not in it is added as "Custom".
  void SetColour(Colour colour);
  Colour CurrentColour() const;

  QFontDialog& FontPart() const { return *fontPart_; }
  QComboBox& ColourList() const { return *colourList_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QFontDialog* fontPart_;
  QComboBox* colourList_;
  QPushButton* okButton_;
};

// The description of a font the dialog returned: its family, its size as a
// negative character height in pixels of device, its weight, slant and effects.
FontDescription DescriptionOfFont(const QFont& font, const QPaintDevice& device);

}  // namespace fretwise::gui
