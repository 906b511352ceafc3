#pragma once
#include <QValidator>

class QLineEdit;

namespace fretwise::gui {

// Limits what the user types into an edit field, without cutting a longer
// text that the program puts there (QLineEdit::setMaxLength would): a combo
// box's list entry, a dialog's setting shown in full. Over such a text the
// user may delete and replace but never make it longer.
class TextLengthValidator : public QValidator {
 public:
  // parent: the line edit itself or the widget that holds it (a combo box).
  TextLengthValidator(int maxLength, QObject* parent) : QValidator(parent), maxLength_(maxLength) {}

  State validate(QString& input, int&) const override;
  int MaxLength() const { return maxLength_; }

 private:
  const QLineEdit* Field() const;

  int maxLength_;
  mutable qsizetype shownLength_ = 0;  // the length of the text last let through
};

// Lets the user type at most maxLength characters into edit.
void LimitTyping(QLineEdit& edit, int maxLength);

}  // namespace fretwise::gui
