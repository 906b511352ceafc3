/*
 * Stores fret slots by string, with string s at index s - 1.
 */
#include "core/model/voicing.h"

#include <algorithm>

namespace fretwise {

namespace {

constexpr FretRow EmptyRow() {
  FretRow row{};
  row.fill(-1);
  return row;
}

}  // namespace

TVoicing::TVoicing() { rows_.fill(EmptyRow()); }

TVoicing::TVoicing(int n) : TVoicing() {
  // The clamp keeps s - 1 inside rows_ for each s up to strings_.
  strings_ = static_cast<std::int16_t>(std::clamp(n, 0, kMaxStrings));
}

void TVoicing::GetRow(int s, FretRow& row) const {
  row = (s >= 1 && s <= strings_) ? rows_[s - 1] : EmptyRow();
}

void TVoicing::SetRow(int s, const FretRow& row) {
  if (s >= 1 && s <= strings_) rows_[s - 1] = row;
}

}  // namespace fretwise
