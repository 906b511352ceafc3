#include "core/platform/selection_list.h"

namespace fretwise {

namespace {

char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool BeginsWith(std::string_view entry, std::string_view prefix) {
  if (entry.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (FoldCase(entry[i]) != FoldCase(prefix[i])) return false;
  }
  return true;
}

}  // namespace

std::string SelectedText(const SelectionList& list, std::size_t capacity) {
  const int index = list.SelectedIndex();
  if (index < 0 || index >= list.Count() || capacity == 0) return {};
  std::string text = list.Text(index);
  if (text.size() > capacity - 1) text.resize(capacity - 1);
  return text;
}

int FindByPrefix(const SelectionList& list, std::string_view text) {
  const int count = list.Count();
  for (int i = 0; i < count; ++i) {
    if (BeginsWith(list.Text(i), text)) return i;
  }
  return -1;
}

void SelectByText(SelectionList& list, std::string_view text) { list.Select(FindByPrefix(list, text)); }

}  // namespace fretwise
