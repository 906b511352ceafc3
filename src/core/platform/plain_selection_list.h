#pragma once
#include <string>
#include <vector>

#include "core/platform/selection_list.h"

namespace fretwise {

// A selection list held in memory: the command line's and the tests' lists.
// A sorted list orders its entries by ASCII case-folded bytes, a new entry
// after those equal to it; the selected entry stays selected across appends.
// Text of an index outside 0..Count()-1 is empty; selecting one clears.
class PlainSelectionList : public SelectionList {
 public:
  explicit PlainSelectionList(bool sorted = false) : sorted_(sorted) {}

  void Clear() override;
  void Append(std::string_view text) override;
  int Count() const override { return static_cast<int>(entries_.size()); }
  std::string Text(int index) const override;
  int IndexOf(std::string_view text) const override;
  int SelectedIndex() const override { return selected_; }
  void Select(int index) override;
  void CloseDropDown() override { ++dropDownCloses_; }
  void SetDropDownHeight(int lines) override { dropDownLines_ = lines; }
  std::uint64_t Revision() const override { return revision_; }

  const std::vector<std::string>& Entries() const { return entries_; }
  int DropDownLines() const { return dropDownLines_; }
  int DropDownCloses() const { return dropDownCloses_; }

 private:
  bool sorted_;
  std::vector<std::string> entries_;
  int selected_ = -1;
  std::uint64_t revision_ = NextListRevision();
  int dropDownLines_ = 0;
  int dropDownCloses_ = 0;
};

}  // namespace fretwise
