#pragma once
#include <array>
#include <cstdint>

#include "core/model/note_types.h"

namespace fretwise {

using FretRow = std::array<std::int16_t, kFrets>;

// A row with every slot empty.
inline constexpr FretRow kEmptyRow = [] {
  FretRow row{};
  row.fill(-1);
  return row;
}();

// One row of 12 slots (fret 0..11, -1 empty) per string 1..count.
class TVoicing {
 public:
  // No rows, 0 strings.
  TVoicing() = default;
  // Rows for strings 1..n, every slot -1; n is clamped to 0..12.
  explicit TVoicing(int n) : strings_(static_cast<std::int16_t>(n < 0 ? 0 : n > kMaxStrings ? kMaxStrings : n)) {}

  std::int16_t Strings() const { return strings_; }
  // Copy the whole row of string s (1..Strings()); a string outside that
  // range reads as all -1 and ignores writes. Inline: the search copies
  // rows for every string of every block.
  void GetRow(int s, FretRow& row) const { row = InRange(s) ? rows_[s - 1] : kEmptyRow; }
  void SetRow(int s, const FretRow& row) {
    if (InRange(s)) rows_[s - 1] = row;
  }

 private:
  bool InRange(int s) const { return s >= 1 && s <= strings_; }

  std::array<FretRow, kMaxStrings> rows_ = [] {
    std::array<FretRow, kMaxStrings> rows{};
    rows.fill(kEmptyRow);
    return rows;
  }();
  std::int16_t strings_ = 0;
};

}  // namespace fretwise
