#include "gui/view/combo_selection_list.h"

#include <QByteArray>
#include <QComboBox>
#include <algorithm>

#include "gui/view/display_text.h"

namespace fretwise::gui {

namespace {

constexpr int kBytesRole = Qt::UserRole;

unsigned char FoldCase(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; }

bool LessIgnoringCase(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return FoldCase(static_cast<unsigned char>(x)) < FoldCase(static_cast<unsigned char>(y));
  });
}

}  // namespace

ComboSelectionList::ComboSelectionList(QComboBox& combo, bool sorted) : combo_(&combo), sorted_(sorted) {}

void ComboSelectionList::Clear() {
  if (combo_) combo_->clear();
}

void ComboSelectionList::Append(std::string_view text) {
  if (!combo_) return;
  int place = combo_->count();
  if (sorted_) {
    // After the entries that compare equal, so equal names keep their order.
    place = 0;
    while (place < combo_->count() && !LessIgnoringCase(text, Text(place))) ++place;
  }
  const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
  combo_->insertItem(place, DisplayText(text), bytes);
}

int ComboSelectionList::Count() const { return combo_ ? combo_->count() : 0; }

std::string ComboSelectionList::Text(int index) const {
  if (!combo_ || index < 0 || index >= combo_->count()) return {};
  return combo_->itemData(index, kBytesRole).toByteArray().toStdString();
}

int ComboSelectionList::SelectedIndex() const { return combo_ ? combo_->currentIndex() : -1; }

void ComboSelectionList::Select(int index) {
  if (!combo_) return;
  combo_->setCurrentIndex(index >= 0 && index < combo_->count() ? index : -1);
}

void ComboSelectionList::CloseDropDown() {
  if (combo_) combo_->hidePopup();
}

void ComboSelectionList::SetDropDownHeight(int lines) {
  // The edit field takes one of the lines.
  if (combo_) combo_->setMaxVisibleItems(std::max(1, lines - 1));
}

}  // namespace fretwise::gui
