#pragma once
#include <QMetaObject>
#include <QPointer>
#include <functional>
#include <string>

#include "core/platform/selection_list.h"

class QComboBox;
class QString;

namespace fretwise::gui {

// A toolbar combo box as the core's selection list. Each item keeps the bytes
// it came with in its item data, so a name that is not UTF-8 is shown as
// Latin-1 but read back (and saved) exactly as the settings file holds it.
//
// The box is selected only through Select: filling it selects nothing, and
// the edit field counts as a selection only while it shows the selected
// entry. When editing ends (Return, or the focus leaves) the typed text
// selects the entry it names, ASCII case ignored, or none: the completer
// offers the rest of an entry while typing, and what the user deleted of it
// stays deleted.
// The entry of combo that text names (FindTyped over the shown texts); -1 for an empty text.
int FindTypedInBox(const QComboBox& combo, const QString& text, bool completing);

class ComboSelectionList : public SelectionList {
 public:
  ComboSelectionList(QComboBox& combo, bool sorted);
  ~ComboSelectionList() override;
  ComboSelectionList(const ComboSelectionList&) = delete;
  ComboSelectionList& operator=(const ComboSelectionList&) = delete;

  void Clear() override;
  void Append(std::string_view text) override;
  int Count() const override;
  std::string Text(int index) const override;
  int SelectedIndex() const override;
  void Select(int index) override;
  void CloseDropDown() override;
  void SetDropDownHeight(int lines) override;
  std::uint64_t Revision() const override { return revision_; }

  QComboBox* Combo() const { return combo_; }

  // How an entry's bytes are shown (the keys in the notation in use); set
  // again, every entry is shown anew. Unset: as DisplayText shows them. Typed
  // text selects the entry shown so, else the one whose own text it is.
  using ShownText = std::function<QString(std::string_view)>;
  void ShowEntriesAs(ShownText shown);

 private:
  void SelectTypedText();

  QString Shown(std::string_view text) const;

  QPointer<QComboBox> combo_;  // the toolbar owns it
  bool sorted_;
  ShownText shown_;
  bool typed_ = false;  // the user has typed since the last selection
  std::uint64_t revision_ = NextListRevision();
  QMetaObject::Connection typing_, editingFinished_, returned_;
};

}  // namespace fretwise::gui
