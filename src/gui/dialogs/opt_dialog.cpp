#include "gui/dialogs/opt_dialog.h"

#include <QCoreApplication>
#include <QLocale>

#include "core/settings/option_rules.h"
#include "gui/dialogs/dialog_fields.h"
#include "gui/dialogs/dialog_units.h"
#include "gui/dialogs/field_labels.h"
#include "gui/view/display_text.h"
#include "gui/view/text_length_validator.h"
#include "ui_opt_dialog.h"

namespace fretwise::gui {

namespace {

constexpr QPoint kOrigin(44, 53);  // dialog units from the parent's corner

}  // namespace

TOptDialog::TOptDialog(QWidget* parent, TSettings& settings)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      ui_(std::make_unique<Ui::TOptDialog>()),
      settings_(settings) {
  ui_->setupUi(this);
  BuddyLabelsByName(*this);
  LayOutInDialogUnits(*this);
  PlaceInDialogUnits(*this, kOrigin);
  LimitTyping(*ui_->preferredEditorEdit, kEditorCapacity - 1);
  connect(ui_->okButton, &QPushButton::clicked, this, &TOptDialog::CmOk);
  connect(ui_->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
  SetupWindow();
  ui_->preferredEditorEdit->setFocus();
}

TOptDialog::~TOptDialog() = default;

void TOptDialog::SetupWindow() {
  ui_->preferredEditorEdit->setText(DisplayText(settings_.PrefEditor));
  FillNumberFields(*this, kPageFields, settings_);
  ui_->displayIntervalsCheck->setChecked(settings_.CFIntervals == 1);
  ui_->playFullChordCheck->setChecked(settings_.CFChord == 1);
  QComboBox& choice = *ui_->spellingCombo;
  for (const NoteSpelling spelling : kNoteSpellings) {
    choice.addItem(DisplayText(SpellingName(spelling)), static_cast<int>(spelling));
    // Looked up where shown: the command line says the meanings in English.
    choice.setItemData(choice.count() - 1, QCoreApplication::translate("Spelling", SpellingMeaning(spelling).data()),
                       Qt::ToolTipRole);
  }
  // The line under the choice says what the chosen spelling does.
  auto explain = [this, &choice] {
    ui_->spellingHelp->setText(choice.currentData(Qt::ToolTipRole).toString());
  };
  connect(&choice, &QComboBox::currentIndexChanged, this, explain);
  choice.setCurrentIndex(choice.findData(static_cast<int>(settings_.Spelling)));
  explain();

  // Each notation on the notes B, B flat and F sharp; Auto on the one it picks here.
  QComboBox& notations = *ui_->notationCombo;
  const std::string language = QLocale::system().uiLanguages().value(0).toStdString();
  for (const NoteNotation notation : kNoteNotations) {
    const QString example = DisplayText(NotationExample(NotationInUse(notation, language)));
    const QString name = DisplayText(NotationName(notation));
    const QString text = notation == NoteNotation::Auto ? tr("%1 (by language): %2").arg(name, example)
                                                        : tr("%1: %2").arg(name, example);
    notations.addItem(text, static_cast<int>(notation));
  }
  notations.setCurrentIndex(notations.findData(static_cast<int>(settings_.Notation)));
}

void TOptDialog::CmOk() {
  StoreGeneralOptions(settings_, FieldTextsOf(*this), ui_->displayIntervalsCheck->isChecked(),
                      ui_->playFullChordCheck->isChecked(),
                      static_cast<NoteSpelling>(ui_->spellingCombo->currentData().toInt()),
                      static_cast<NoteNotation>(ui_->notationCombo->currentData().toInt()));
  accept();
}

}  // namespace fretwise::gui
