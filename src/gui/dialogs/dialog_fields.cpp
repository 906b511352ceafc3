#include "gui/dialogs/dialog_fields.h"

#include <QLineEdit>
#include <QWidget>

#include "gui/view/display_text.h"
#include "gui/view/text_length_validator.h"

namespace fretwise::gui {

QLineEdit* EditField(const QWidget& dialog, int controlId) {
  return dialog.findChild<QLineEdit*>(QStringLiteral("edit%1").arg(controlId));
}

void FillNumberFields(const QWidget& dialog, std::span<const NumberField> fields, const TSettings& settings) {
  for (const NumberField& field : fields) {
    QLineEdit* edit = EditField(dialog, field.controlId);
    if (edit == nullptr) continue;
    if (field.textLength > 0) LimitTyping(*edit, field.textLength - 1);
    edit->setText(QString::number(settings.*(field.setting)));
  }
}

FieldTexts FieldTextsOf(const QWidget& dialog) {
  return [&dialog](int controlId) {
    const QLineEdit* edit = EditField(dialog, controlId);
    return edit ? TextBytes(edit->text()) : std::string();
  };
}

}  // namespace fretwise::gui
