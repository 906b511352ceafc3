#pragma once
#include <span>
#include <string_view>

#include "core/settings/option_rules.h"

class QLineEdit;
class QWidget;

namespace fretwise::gui {

// The dialog's edit control of this name.
QLineEdit* EditField(const QWidget& dialog, std::string_view field);

// Limits typing in each field to its text length less one character (no limit
// for 0) and shows its setting as decimal text, in full however long.
void FillNumberFields(const QWidget& dialog, std::span<const NumberField> fields, const TSettings& settings);

// The dialog's field texts by edit name, as bytes; empty for a missing field.
FieldTexts FieldTextsOf(const QWidget& dialog);

}  // namespace fretwise::gui
