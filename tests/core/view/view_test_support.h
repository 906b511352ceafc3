#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/context.h"
#include "core/model/note.h"
#include "core/model/voicing.h"
#include "core/platform/plain_selection_list.h"
#include "core/view/calculate.h"
#include "core/view/search_voicings.h"

namespace fretwise::view_test {

inline std::string Fixture(std::string_view name) { return std::string(FRETWISE_FIXTURES) + "/" + std::string(name); }

// A context on a read-only settings file whose five lists each hold just the
// entry selected.
struct ViewContext {
  explicit ViewContext(std::string_view fixture = "view_worked_examples.ini") : ctx(Fixture(fixture)) {
    ctx.Lists = {&keys, &chords, &frets, &rootStrings, &tunings};
  }
  ViewContext(const ViewContext&) = delete;
  ViewContext& operator=(const ViewContext&) = delete;

  static void Choose(PlainSelectionList& list, std::string_view text) {
    list.Clear();
    if (text.empty()) return;
    list.Append(text);
    list.Select(0);
  }
  void Select(std::string_view key, std::string_view chord, std::string_view tuning, std::string_view fd,
              std::string_view rs) {
    Choose(keys, key);
    Choose(chords, chord);
    Choose(tunings, tuning);
    Choose(frets, fd);
    Choose(rootStrings, rs);
  }
  // What the lists hold now, kept as a Calculate keeps it for the paints.
  void Keep() {
    ctx.Calculation = CalculateSelection(ctx.Profile, SearchSettingsOf(ctx), ReadSelection(ctx.Lists), false);
  }
  // The search of what the lists hold now.
  std::optional<VoicingResult> Search() const {
    return SearchVoicings(ctx.Profile, SearchSettingsOf(ctx), ReadSelection(ctx.Lists));
  }

  Context ctx;
  PlainSelectionList keys, chords, frets, rootStrings, tunings;
};

// The marks on each string 1..N in the block of root string s, as
// "fret:name" pairs: {"8:1", "8:5", ...}.
inline std::vector<std::string> Marks(const VoicingResult& result, int s) {
  std::vector<std::string> rows;
  for (int t = 1; t <= result.StringCount(); ++t) {
    FretRow row;
    result.Voicings[s - 1].GetRow(t, row);
    std::string text;
    for (int f = 0; f < static_cast<int>(row.size()); ++f) {
      if (row[f] < 0) continue;
      if (!text.empty()) text += ' ';
      text += std::to_string(f) + ":" + std::string(TNote().IntervalName(row[f]));
    }
    rows.push_back(text);
  }
  return rows;
}

}  // namespace fretwise::view_test
