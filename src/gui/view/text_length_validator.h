#pragma once
#include <QValidator>

namespace fretwise::gui {

// Limits what the user types into a combo box's edit field, without cutting a
// longer name that the list itself puts there (QLineEdit::setMaxLength would).
class TextLengthValidator : public QValidator {
 public:
  TextLengthValidator(int maxLength, QObject* parent) : QValidator(parent), maxLength_(maxLength) {}

  State validate(QString& input, int&) const override {
    return input.size() <= maxLength_ ? Acceptable : Invalid;
  }
  int MaxLength() const { return maxLength_; }

 private:
  int maxLength_;
};

}  // namespace fretwise::gui
