/*
 * Maps each interval code to a colour entry, and each entry back to its interval names, through
 * two tables built on first use and then kept. The second table is filled by asking the first
 * about every code, so the two agree on where a name belongs.
 */
#include "core/view/interval_colours.h"

#include <algorithm>

#include "core/finder/pick_labels.h"
#include "core/model/note.h"

namespace fretwise {

namespace {

constexpr int kIntervalCodes = 23;

}  // namespace

int IntervalColourIndex(IntervalCode code) {
  static const auto table = [] {
    std::array<int, kIntervalCodes> indexes{};
    const TNote note;
    for (int c = 0; c < kIntervalCodes; ++c) {
      indexes[c] = DegreeColourIndex(note.IntervalName(static_cast<IntervalCode>(c)));
    }
    return indexes;
  }();
  return code >= 0 && code < kIntervalCodes ? table[code] : -1;
}

const std::array<std::vector<std::string_view>, kIntervalColourEntries>& IntervalNamesByColour() {
  static const auto names = [] {
    std::array<std::vector<std::string_view>, kIntervalColourEntries> byColour;
    const TNote note;
    for (int c = 0; c < kIntervalCodes; ++c) {
      const int index = IntervalColourIndex(static_cast<IntervalCode>(c));
      if (index < 0) continue;
      // The view is kept after this local note is gone, so its characters must not belong to note.
      const std::string_view name = note.IntervalName(static_cast<IntervalCode>(c));
      std::vector<std::string_view>& entry = byColour[index];
      // The compound intervals repeat some names ("1", "3", "5" an octave up).
      if (std::find(entry.begin(), entry.end(), name) == entry.end()) entry.push_back(name);
    }
    return byColour;
  }();
  return names;
}

}  // namespace fretwise
