#include "gui/view/combo_selection_list.h"

#include <QByteArray>
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

#include "core/platform/plain_selection_list.h"
#include "gui/view/display_text.h"

namespace fretwise::gui {

namespace {

constexpr int kBytesRole = Qt::UserRole;

}  // namespace

int FindTypedInBox(const QComboBox& combo, const QString& text, bool completing) {
  // Matched against the entries as shown, which is what the user typed over.
  PlainSelectionList shown;
  for (int i = 0; i < combo.count(); ++i) shown.Append(TextBytes(combo.itemText(i)));
  return text.isEmpty() ? -1 : FindTyped(shown, TextBytes(text), completing);
}

ComboSelectionList::ComboSelectionList(QComboBox& combo, bool sorted) : combo_(&combo), sorted_(sorted) {
  if (QLineEdit* edit = combo.lineEdit()) {
    typing_ = QObject::connect(edit, &QLineEdit::textEdited, &combo, [this] { typed_ = true; });
    // Return is given before editing ends: the typed entry must be selected
    // before a Calculate connected after this reads the selection.
    returned_ = QObject::connect(edit, &QLineEdit::returnPressed, &combo, [this] { SelectTypedText(); });
    editingFinished_ = QObject::connect(edit, &QLineEdit::editingFinished, &combo, [this] { SelectTypedText(); });
  }
}

ComboSelectionList::~ComboSelectionList() {
  // The box outlives this list while the toolbar is torn down.
  QObject::disconnect(typing_);
  QObject::disconnect(editingFinished_);
  QObject::disconnect(returned_);
}

void ComboSelectionList::Clear() {
  typed_ = false;
  revision_ = NextListRevision();
  if (combo_) combo_->clear();
}

void ComboSelectionList::Append(std::string_view text) {
  if (!combo_) return;
  revision_ = NextListRevision();
  const int place = sorted_ ? SortedPlace(*this, text) : combo_->count();
  const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
  const bool unselected = combo_->currentIndex() < 0;
  combo_->insertItem(place, Shown(text), bytes);
  // QComboBox selects the first item put into an empty box by itself.
  if (unselected) combo_->setCurrentIndex(-1);
}

QString ComboSelectionList::Shown(std::string_view text) const { return shown_ ? shown_(text) : DisplayText(text); }

void ComboSelectionList::ShowEntriesAs(ShownText shown) {
  shown_ = std::move(shown);
  if (!combo_) return;
  const int selected = SelectedIndex();
  for (int i = 0; i < combo_->count(); ++i) combo_->setItemText(i, Shown(Text(i)));
  if (selected >= 0 && combo_->lineEdit()) combo_->lineEdit()->setText(combo_->itemText(selected));
}

int ComboSelectionList::Count() const { return combo_ ? combo_->count() : 0; }

std::string ComboSelectionList::Text(int index) const {
  if (!combo_ || index < 0 || index >= combo_->count()) return {};
  return combo_->itemData(index, kBytesRole).toByteArray().toStdString();
}

int ComboSelectionList::SelectedIndex() const {
  if (!combo_) return -1;
  const int index = combo_->currentIndex();
  // Text typed over the entry and not yet applied hides it, from the commands as from the user.
  const QLineEdit* edit = combo_->lineEdit();
  if (index >= 0 && edit && edit->text() != combo_->itemText(index)) return -1;
  return index;
}

void ComboSelectionList::Select(int index) {
  typed_ = false;
  if (!combo_) return;
  combo_->setCurrentIndex(index >= 0 && index < combo_->count() ? index : -1);
}

void ComboSelectionList::SelectTypedText() {
  if (!combo_ || !typed_) return;
  typed_ = false;
  const QString typed = combo_->lineEdit()->text();
  // The completer has already put the entry the typed text begins with into
  // the field; text without one is what the user kept after deleting it.
  int index = FindTypedInBox(*combo_, typed, false);
  // An entry shown otherwise is still found by its own text (an English key under another notation).
  if (index < 0 && shown_) index = FindTyped(*this, TextBytes(typed), false);
  combo_->setCurrentIndex(index);
  // The entry's full text, or what was typed when no entry begins with it.
  combo_->setEditText(index >= 0 ? combo_->itemText(index) : typed);
}

void ComboSelectionList::CloseDropDown() {
  if (combo_) combo_->hidePopup();
}

void ComboSelectionList::SetDropDownHeight(int lines) {
  // The edit field takes one of the lines.
  if (combo_) combo_->setMaxVisibleItems(std::max(1, lines - 1));
}

}  // namespace fretwise::gui
