#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "core/model/note_types.h"

namespace fretwise {

constexpr int kIntervalColourEntries = 16;

// Entry 0..15 of IntervalColors in which the view draws an interval: the
// degree of its name less one ("b3" and "3" share entry 2); -1 outside 0..22.
int IntervalColourIndex(IntervalCode code);

// The interval names drawn in each entry, in semitone order, each name once;
// empty for an entry no interval name uses (degrees 8, 10, 12, 14 to 16).
const std::array<std::vector<std::string_view>, kIntervalColourEntries>& IntervalNamesByColour();

}  // namespace fretwise
