#include "core/platform/selection_list.h"

#include <atomic>

#include "core/model/ascii_case.h"

namespace fretwise {

std::uint64_t NextListRevision() {
  static std::atomic<std::uint64_t> next{1};
  // The counter is shared by all lists and atomic, so two lists never get the same value, even
  // from different threads.
  return next++;
}

int SelectionList::IndexOf(std::string_view text) const {
  const int count = Count();
  for (int i = 0; i < count; ++i) {
    if (Text(i) == text) return i;
  }
  return -1;
}

std::string SelectedText(const SelectionList& list, std::size_t capacity) {
  const int index = list.SelectedIndex();
  if (index < 0 || index >= list.Count() || capacity == 0) return {};
  std::string text = list.Text(index);
  // The zero capacity was turned away above, so capacity - 1 cannot wrap round.
  if (text.size() > capacity - 1) text.resize(capacity - 1);
  return text;
}

std::string SelectedText(const SelectionList* list, std::size_t capacity) {
  return list != nullptr ? SelectedText(*list, capacity) : std::string();
}

// A binary search, so the list must already be in this order. Placing "B" in "a", "B", "b" moves
// low from 0 to 2 to 3, behind both equals.
int SortedPlace(const SelectionList& list, std::string_view text) {
  int low = 0;
  int high = list.Count();
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (LessIgnoringCase(text, list.Text(middle))) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return low;
}

int FindByPrefix(const SelectionList& list, std::string_view text) {
  const int count = list.Count();
  for (int i = 0; i < count; ++i) {
    if (BeginsIgnoringCase(list.Text(i), text)) return i;
  }
  return -1;
}

int FindTyped(const SelectionList& list, std::string_view text, bool completing) {
  const int count = list.Count();
  for (int i = 0; i < count; ++i) {
    if (EqualIgnoringCase(list.Text(i), text)) return i;
  }
  return completing ? FindByPrefix(list, text) : -1;
}

void SelectByText(SelectionList& list, std::string_view text) { list.Select(FindByPrefix(list, text)); }

}  // namespace fretwise
