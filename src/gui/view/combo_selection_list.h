#pragma once
#include <QPointer>
#include <string>

#include "core/platform/selection_list.h"

class QComboBox;

namespace fretwise::gui {

// A toolbar combo box as the core's selection list. Each item keeps the bytes
// it came with in its item data, so a name that is not UTF-8 is shown as
// Latin-1 but read back (and saved) exactly as the settings file holds it.
class ComboSelectionList : public SelectionList {
 public:
  ComboSelectionList(QComboBox& combo, bool sorted);

  void Clear() override;
  void Append(std::string_view text) override;
  int Count() const override;
  std::string Text(int index) const override;
  int SelectedIndex() const override;
  void Select(int index) override;
  void CloseDropDown() override;
  void SetDropDownHeight(int lines) override;

  QComboBox* Combo() const { return combo_; }

 private:
  QPointer<QComboBox> combo_;  // the toolbar owns it
  bool sorted_;
};

}  // namespace fretwise::gui
