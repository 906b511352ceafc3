#include "gui/dialogs/midi_dialog.h"

#include "core/settings/option_rules.h"
#include "gui/dialogs/dialog_fields.h"
#include "gui/dialogs/dialog_units.h"
#include "gui/dialogs/field_labels.h"
#include "ui_midi_dialog.h"

namespace fretwise::gui {

namespace {

constexpr QPoint kOrigin(85, 62);  // dialog units from the parent's corner

}  // namespace

TMidiDialog::TMidiDialog(QWidget* parent, TSettings& settings)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),  // no system menu
      ui_(std::make_unique<Ui::TMidiDialog>()),
      settings_(settings) {
  ui_->setupUi(this);
  BuddyLabelsByName(*this);
  LayOutInDialogUnits(*this);
  PlaceInDialogUnits(*this, kOrigin);
  connect(ui_->okButton, &QPushButton::clicked, this, &TMidiDialog::CmOk);
  connect(ui_->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
  SetupWindow();
  ui_->midiChannelEdit->setFocus();
}

TMidiDialog::~TMidiDialog() = default;

void TMidiDialog::SetupWindow() { FillNumberFields(*this, kMidiFields, settings_); }

void TMidiDialog::CmOk() {
  StoreMidiSetup(settings_, FieldTextsOf(*this));
  accept();
}

}  // namespace fretwise::gui
