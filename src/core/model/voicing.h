#pragma once
#include <array>
#include <cstdint>

#include "core/model/note_types.h"

namespace fretwise {

using FretRow = std::array<std::int16_t, kFrets>;

// One row of 12 slots (fret 0..11, -1 empty) per string 1..count.
class TVoicing {
 public:
  TVoicing();
  // n is 1..12; every slot -1.
  explicit TVoicing(int n);

  std::int16_t Strings() const { return strings_; }
  // Out-of-range strings read as all -1 and ignore writes.
  void GetRow(int s, FretRow& row) const;
  void SetRow(int s, const FretRow& row);

 private:
  std::array<FretRow, kMaxStrings> rows_{};
  std::int16_t strings_ = 0;
};

}  // namespace fretwise
