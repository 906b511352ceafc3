#include "gui/dialogs/midi_dialog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

#include "core/settings/option_rules.h"
#include "gui/view/display_text.h"
#include "gui/dialogs/dialog_fields.h"
#include "gui/dialogs/dialog_units.h"
#include "gui/dialogs/field_labels.h"
#include "ui_midi_dialog.h"

namespace fretwise::gui {

namespace {

constexpr QPoint kOrigin(85, 62);  // dialog units from the parent's corner

}  // namespace

TMidiDialog::TMidiDialog(QWidget* parent, TSettings& settings, MidiOutputChoice& output,
                         const std::vector<std::string>& ports)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),  // no system menu
      ui_(std::make_unique<Ui::TMidiDialog>()),
      settings_(settings),
      output_(output) {
  ui_->setupUi(this);
  BuddyLabelsByName(*this);
  LayOutInDialogUnits(*this);
  PlaceInDialogUnits(*this, kOrigin);
  connect(ui_->okButton, &QPushButton::clicked, this, &TMidiDialog::CmOk);
  connect(ui_->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->soundFontButton, &QPushButton::clicked, this, &TMidiDialog::ChooseSoundFont);
  QComboBox& device = *ui_->outputCombo;
  device.addItem(tr("Automatic: the first port, else the built-in synth"), QString());
  for (const std::string& port : ports) device.addItem(DisplayText(port), DisplayText(port));
  device.addItem(tr("Built-in synth (the soundfont below)"), QStringLiteral("synth"));
  device.addItem(tr("None: no sound"), QStringLiteral("none"));
  const QString current = DisplayText(output_.device);
  if (device.findData(current) < 0) device.addItem(tr("%1 (as the file says)").arg(current), current);
  device.setCurrentIndex(device.findData(current));
  ui_->soundFontEdit->setText(DisplayText(output_.soundFont));
  ui_->soundFontEdit->setPlaceholderText(tr("the system's default soundfont"));
  SetupWindow();
  ui_->midiChannelEdit->setFocus();
}

void TMidiDialog::ChooseSoundFont() {
  const QString chosen = QFileDialog::getOpenFileName(this, tr("Soundfont"), ui_->soundFontEdit->text(),
                                                      tr("Soundfonts (*.sf2 *.sf3);;All files (*)"));
  if (!chosen.isEmpty()) ui_->soundFontEdit->setText(chosen);
}

// Defined here because destroying the unique_ptr needs the complete Ui type, which the header only
// declares.
TMidiDialog::~TMidiDialog() = default;

void TMidiDialog::SetupWindow() { FillNumberFields(*this, kMidiFields, settings_); }

void TMidiDialog::CmOk() {
  StoreMidiSetup(settings_, FieldTextsOf(*this));
  output_.device = TextBytes(ui_->outputCombo->currentData().toString());
  output_.soundFont = TextBytes(ui_->soundFontEdit->text());
  accept();
}

}  // namespace fretwise::gui
