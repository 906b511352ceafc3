#include "gui/dialogs/font_colour_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintDevice>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>
#include <cmath>

#include "gui/view/display_text.h"
#include "gui/view/qpainter_canvas.h"

namespace fretwise::gui {

namespace {

struct NamedColour {
  const char* name;
  Colour colour;
};

// The sixteen colours a font dialog has always offered for text.
constexpr std::array<NamedColour, 16> kTextColours{{
    {QT_TRANSLATE_NOOP("fretwise::gui::FontColourDialog", "Black"), MakeColour(0, 0, 0)},
    {QT_TRANSLATE_NOOP("fretwise::gui::FontColourDialog", "Maroon"), MakeColour(128, 0, 0)},
    {QT_TRANSLATE_NOOP("fretwise::gui::FontColourDialog", "Green"), MakeColour(0, 128, 0)},
    {QT_TRANSLATE_NOOP("fretwise::gui::FontColourDialog", "Olive"), MakeColour(128, 128, 0)},
    {QT_TRANSLATE_NOOP("fretwise::gui::FontColourDialog", "Navy"), MakeColour(0, 0, 128)},
    {QT_TRANSLATE_NOOP("fretwise::gui::FontColourDialog", "Purple"), MakeColour(128, 0, 128)},
    {QT_TRANSLATE_NOOP("fretwise::gui::FontColourDialog", "Teal"), MakeColour(0, 128, 128)},
    {QT_TRANSLATE_NOOP("fretwise::gui::FontColourDialog", "Gray"), MakeColour(128, 128, 128)},
    {QT_TRANSLATE_NOOP("fretwise::gui::FontColourDialog", "Silver"), MakeColour(192, 192, 192)},
    {QT_TRANSLATE_NOOP("fretwise::gui::FontColourDialog", "Red"), MakeColour(255, 0, 0)},
    {QT_TRANSLATE_NOOP("fretwise::gui::FontColourDialog", "Lime"), MakeColour(0, 255, 0)},
    {QT_TRANSLATE_NOOP("fretwise::gui::FontColourDialog", "Yellow"), MakeColour(255, 255, 0)},
    {QT_TRANSLATE_NOOP("fretwise::gui::FontColourDialog", "Blue"), MakeColour(0, 0, 255)},
    {QT_TRANSLATE_NOOP("fretwise::gui::FontColourDialog", "Fuchsia"), MakeColour(255, 0, 255)},
    {QT_TRANSLATE_NOOP("fretwise::gui::FontColourDialog", "Aqua"), MakeColour(0, 255, 255)},
    {QT_TRANSLATE_NOOP("fretwise::gui::FontColourDialog", "White"), MakeColour(255, 255, 255)},
}};

QIcon Swatch(Colour colour) {
  QPixmap pixmap(16, 12);
  pixmap.fill(ToQColor(colour));
  return QIcon(pixmap);
}

// The colour travels as the item's data in the form of a uint, which is what SetColour and
// CurrentColour read back; the name is for display only.
void AddColour(QComboBox& list, const QString& name, Colour colour) {
  list.addItem(Swatch(colour), name, QVariant::fromValue(static_cast<uint>(colour)));
}

// The style of the family with the font's weight and slant; of several, the
// plainest (shortest) name, so that "Bold" wins over "Condensed Bold".
QString MatchingStyle(const QFont& font) {
  QString best;
  for (const QString& style : QFontDatabase::styles(font.family())) {
    // Weight and slant must match exactly, so a family with only weights 400 and 700 gives no
    // style for a font of weight 600, and the result stays empty.
    if (QFontDatabase::weight(font.family(), style) != font.weight()) continue;
    if (QFontDatabase::italic(font.family(), style) != font.italic()) continue;
    // The strict comparison keeps the first of several names of equal length.
    if (best.isEmpty() || style.size() < best.size()) best = style;
  }
  return best;
}

}  // namespace

FontColourDialog::FontColourDialog(QWidget* parent)
    : QDialog(parent), fontPart_(new QFontDialog(this)), colourList_(new QComboBox(this)), okButton_(nullptr) {
  setWindowTitle(tr("Font"));
  fontPart_->setObjectName(QStringLiteral("fontPart"));
  fontPart_->setOptions(QFontDialog::DontUseNativeDialog | QFontDialog::NoButtons);
  fontPart_->setWindowFlags(Qt::Widget);
  fontPart_->setSizeGripEnabled(false);
  // Escape and Enter inside the font part answer for the whole dialog.
  fontPart_->installEventFilter(this);

  colourList_->setObjectName(QStringLiteral("colourList"));
  // A box is named by its entry on the accessibility bus unless it has a name of
  // its own, given before any entry makes Qt take the box's interface.
  colourList_->setAccessibleName(tr("Color"));
  for (const NamedColour& named : kTextColours) AddColour(*colourList_, tr(named.name), named.colour);
  auto* colourLabel = new QLabel(tr("&Color:"), this);
  colourLabel->setBuddy(colourList_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  okButton_ = buttons->button(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* colourRow = new QHBoxLayout;
  colourRow->addWidget(colourLabel);
  colourRow->addWidget(colourList_);
  colourRow->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fontPart_);
  layout->addLayout(colourRow);
  layout->addWidget(buttons);
  fontPart_->show();
}

void FontColourDialog::SetCurrentFont(QFont font) {
  const QString style = MatchingStyle(font);
  // With no matching style the font is passed on unchanged, and the choice of style is left to the
  // font dialog.
  if (!style.isEmpty()) font.setStyleName(style);
  fontPart_->setCurrentFont(font);
}

QFont FontColourDialog::CurrentFont() const { return fontPart_->currentFont(); }

QString FontColourDialog::StyleText() const { return fontPart_->currentFont().styleName(); }

void FontColourDialog::SetColour(Colour colour) {
  for (int i = 0; i < colourList_->count(); ++i) {
    if (colourList_->itemData(i).toUInt() == colour) {
      colourList_->setCurrentIndex(i);
      return;
    }
  }
  AddColour(*colourList_, tr("Custom"), colour);
  colourList_->setCurrentIndex(colourList_->count() - 1);
}

Colour FontColourDialog::CurrentColour() const { return static_cast<Colour>(colourList_->currentData().toUInt()); }

bool FontColourDialog::eventFilter(QObject* watched, QEvent* event) {
  // Key presses that the font part's inner widgets leave unhandled travel up to it and are seen
  // here first. Returning true keeps them from QFontDialog, which would otherwise close only
  // itself and leave the outer dialog open.
  if (watched == fontPart_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Cancel)) {
      reject();
      return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // Clicking the button, rather than calling accept, takes the same path as a mouse click and
      // does nothing while the button is disabled.
      okButton_->click();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

FontDescription DescriptionOfFont(const QFont& font, const QPaintDevice& device) {
  FontDescription description;
  description.face = TextBytes(font.family());
  // A font sized in points reports a pixel size of -1 and is converted at 72 points to the inch:
  // 10 points at 96 dpi is 13.33, rounded to 13 and stored as a height of -13.
  const int pixels = font.pixelSize() > 0
                         ? font.pixelSize()
                         : static_cast<int>(std::lround(font.pointSizeF() * device.logicalDpiY() / 72.0));
  description.height = static_cast<std::int16_t>(-pixels);
  description.weight = static_cast<std::int16_t>(font.weight());
  description.italic = font.italic();
  description.underline = font.underline();
  description.strikeOut = font.strikeOut();
  return description;
}

}  // namespace fretwise::gui
