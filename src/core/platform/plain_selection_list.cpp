#include "core/platform/plain_selection_list.h"

#include <algorithm>

namespace fretwise {

void PlainSelectionList::Clear() {
  entries_.clear();
  selected_ = -1;
  revision_ = NextListRevision();
}

void PlainSelectionList::Append(std::string_view text) {
  revision_ = NextListRevision();
  if (!sorted_) {
    entries_.emplace_back(text);
    return;
  }
  const int index = SortedPlace(*this, text);
  entries_.emplace(entries_.begin() + index, text);
  // With entry 2 selected, an insert at 1 moves it to 3; -1 is below every place and stays.
  if (selected_ >= index) ++selected_;
}

int PlainSelectionList::IndexOf(std::string_view text) const {
  const auto found = std::find(entries_.begin(), entries_.end(), text);
  return found == entries_.end() ? -1 : static_cast<int>(found - entries_.begin());
}

std::string PlainSelectionList::Text(int index) const {
  if (index < 0 || index >= Count()) return {};
  return entries_[index];
}

void PlainSelectionList::Select(int index) { selected_ = (index >= 0 && index < Count()) ? index : -1; }

}  // namespace fretwise
