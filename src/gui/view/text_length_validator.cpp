#include "gui/view/text_length_validator.h"

#include <QLineEdit>

namespace fretwise::gui {

const QLineEdit* TextLengthValidator::Field() const {
  if (parent() == nullptr) return nullptr;
  if (const auto* edit = qobject_cast<const QLineEdit*>(parent()); edit && edit->validator() == this) return edit;
  for (const QLineEdit* edit : parent()->findChildren<const QLineEdit*>()) {
    if (edit->validator() == this) return edit;
  }
  return nullptr;
}

QValidator::State TextLengthValidator::validate(QString& input, int&) const {
  // setText clears the undo history, so a text that comes with none is the
  // program's own; everything the user types or deletes leaves a step in it.
  const QLineEdit* field = Field();
  const bool programText = field != nullptr && !field->isUndoAvailable();
  if (input.size() > maxLength_ && input.size() > shownLength_ && !programText) return Invalid;
  shownLength_ = input.size();
  return Acceptable;
}

void LimitTyping(QLineEdit& edit, int maxLength) { edit.setValidator(new TextLengthValidator(maxLength, &edit)); }

}  // namespace fretwise::gui
