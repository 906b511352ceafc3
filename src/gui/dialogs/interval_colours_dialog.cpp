#include "gui/dialogs/interval_colours_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "core/view/colour_blind_set.h"
#include "core/view/interval_colours.h"
#include "gui/dialogs/colour_choice.h"
#include "gui/view/display_text.h"
#include "gui/view/qpainter_canvas.h"

namespace fretwise::gui {

namespace {

constexpr int kColumns = 4;  // entries in a row, read left to right
const QSize kSwatchSize(40, 20);

}  // namespace

QString IntervalColourLabel(int entry) {
  QStringList names;
  for (const std::string_view name : IntervalNamesByColour()[entry]) names << DisplayText(name);
  if (names.isEmpty()) return IntervalColoursDialog::tr("degree %1: no interval").arg(entry + 1);
  return names.join(QLatin1Char(' '));
}

IntervalColoursDialog::IntervalColoursDialog(QWidget* parent, const std::array<Colour, 16>& colours,
                                             DegreeColours degrees, bool dark)
    : QDialog(parent), colours_(colours), dark_(dark) {
  setWindowTitle(tr("Interval colors"));
  auto* grid = new QGridLayout;
  for (int entry = 0; entry < kIntervalColourEntries; ++entry) {
    auto* swatch = new QPushButton(this);
    swatch->setObjectName(QStringLiteral("intervalColour%1").arg(entry));
    swatch->setIconSize(kSwatchSize);
    swatch->setToolTip(tr("Kept as DefColor%1 in the settings file").arg(entry));
    swatch->setAccessibleName(tr("Color of %1").arg(IntervalColourLabel(entry)));
    swatch->setAutoDefault(false);
    connect(swatch, &QPushButton::clicked, this, [this, entry] { ChooseFor(entry); });
    swatches_[entry] = swatch;

    auto* label = new QLabel(IntervalColourLabel(entry), this);
    label->setObjectName(QStringLiteral("intervalColourLabel%1").arg(entry));
    label->setBuddy(swatch);
    const int row = entry / kColumns;
    const int column = 2 * (entry % kColumns);
    grid->addWidget(swatch, row, column);
    grid->addWidget(label, row, column + 1);
  }

  degrees_ = new QComboBox(this);
  degrees_->setObjectName(QStringLiteral("degreeColours"));
  // A box is named by its entry on the accessibility bus unless it has a name of its own.
  degrees_->setAccessibleName(tr("Colors drawn"));
  degrees_->addItem(tr("My colors (above)"), static_cast<int>(DegreeColours::Standard));
  degrees_->addItem(tr("Colors for color-blind eyes"), static_cast<int>(DegreeColours::ColourBlind));
  degrees_->setCurrentIndex(degrees_->findData(static_cast<int>(degrees)));
  degrees_->setToolTip(tr("A fixed set that red-green and blue-yellow color-blind eyes tell apart; "
                          "your own colors are kept"));
  connect(degrees_, &QComboBox::currentIndexChanged, this, &IntervalColoursDialog::ShowColours);
  auto* choice = new QFormLayout;
  auto* choiceLabel = new QLabel(tr("&Colors drawn:"), this);
  choiceLabel->setObjectName(QStringLiteral("degreeColoursLabel"));
  choiceLabel->setBuddy(degrees_);
  choice->addRow(choiceLabel, degrees_);
  ShowColours();

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(choice);
  layout->addWidget(buttons);

  // Made in reading order, so Tab already visits them so; set anyway, as a
  // later change to the layout must not reorder the keyboard.
  QWidget* previous = swatches_[0];
  for (int entry = 1; entry < kIntervalColourEntries; ++entry) {
    setTabOrder(previous, swatches_[entry]);
    previous = swatches_[entry];
  }
  setTabOrder(previous, degrees_);
  setTabOrder(degrees_, buttons->button(QDialogButtonBox::Ok));
  setTabOrder(buttons->button(QDialogButtonBox::Ok), buttons->button(QDialogButtonBox::Cancel));
  if (Degrees() == DegreeColours::Standard) {
    swatches_[0]->setFocus();
  } else {
    degrees_->setFocus();
  }
}

void IntervalColoursDialog::ChooseFor(int entry) {
  // The custom boxes show the colours as they stand; edits there are not taken.
  std::array<Colour, 16> shown = colours_;
  const std::optional<Colour> chosen = ChooseColour(this, shown, colours_[entry]);
  if (!chosen) return;
  colours_[entry] = *chosen;
  ShowColours();
}

DegreeColours IntervalColoursDialog::Degrees() const {
  return static_cast<DegreeColours>(degrees_->currentData().toInt());
}

void IntervalColoursDialog::ShowColours() {
  const bool own = Degrees() == DegreeColours::Standard;
  const std::array<Colour, 16> shown = own ? colours_ : ColourBlindSet(dark_);
  for (int entry = 0; entry < kIntervalColourEntries; ++entry) {
    QPixmap pixmap(kSwatchSize);
    pixmap.fill(ToQColor(shown[entry]));
    swatches_[entry]->setIcon(QIcon(pixmap));
    swatches_[entry]->setEnabled(own);
  }
}

}  // namespace fretwise::gui
