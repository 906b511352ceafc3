#include "core/platform/plain_selection_list.h"

#include <algorithm>

namespace fretwise {

namespace {

unsigned char FoldCase(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; }

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return FoldCase(static_cast<unsigned char>(x)) < FoldCase(static_cast<unsigned char>(y));
  });
}

}  // namespace

void PlainSelectionList::Clear() {
  entries_.clear();
  selected_ = -1;
}

void PlainSelectionList::Append(std::string_view text) {
  std::string entry(text);
  if (!sorted_) {
    entries_.push_back(std::move(entry));
    return;
  }
  // After the entries that compare equal, so equal names keep their order.
  const auto place = std::upper_bound(entries_.begin(), entries_.end(), entry, LessIgnoringCase);
  const int index = static_cast<int>(place - entries_.begin());
  entries_.insert(place, std::move(entry));
  if (selected_ >= index) ++selected_;
}

std::string PlainSelectionList::Text(int index) const {
  if (index < 0 || index >= Count()) return {};
  return entries_[index];
}

void PlainSelectionList::Select(int index) { selected_ = (index >= 0 && index < Count()) ? index : -1; }

}  // namespace fretwise
