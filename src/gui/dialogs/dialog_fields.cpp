#include "gui/dialogs/dialog_fields.h"

#include <QLineEdit>
#include <QWidget>

#include "gui/view/display_text.h"
#include "gui/view/text_length_validator.h"

namespace fretwise::gui {

QLineEdit* EditField(const QWidget& dialog, std::string_view field) {
  return dialog.findChild<QLineEdit*>(QString::fromLatin1(field.data(), static_cast<qsizetype>(field.size())));
}

void FillNumberFields(const QWidget& dialog, std::span<const NumberField> fields, const TSettings& settings) {
  for (const NumberField& field : fields) {
    QLineEdit* edit = EditField(dialog, field.field);
    if (edit == nullptr) continue;
    if (field.textLength > 0) LimitTyping(*edit, field.textLength - 1);
    edit->setText(QString::number(settings.*(field.Setting())));
  }
}

FieldTexts FieldTextsOf(const QWidget& dialog) {
  // The returned function holds the dialog by reference and reads the edits when called, so it
  // must not outlive the dialog.
  return [&dialog](std::string_view field) {
    const QLineEdit* edit = EditField(dialog, field);
    return edit ? TextBytes(edit->text()) : std::string();
  };
}

}  // namespace fretwise::gui
