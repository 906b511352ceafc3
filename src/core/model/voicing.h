#pragma once
#include <array>
#include <cstdint>

#include "core/model/note_types.h"

namespace fretwise {

using FretRow = std::array<std::int16_t, kFrets>;

// One row of 12 slots (fret 0..11, -1 empty) per string 1..count.
class TVoicing {
 public:
  // No rows, 0 strings.
  TVoicing();
  // Rows for strings 1..n, every slot -1; n is clamped to 0..12.
  explicit TVoicing(int n);

  std::int16_t Strings() const { return strings_; }
  // Copy the whole row of string s (1..Strings()); a string outside that
  // range reads as all -1 and ignores writes.
  void GetRow(int s, FretRow& row) const;
  void SetRow(int s, const FretRow& row);

 private:
  std::array<FretRow, kMaxStrings> rows_{};
  std::int16_t strings_ = 0;
};

}  // namespace fretwise
