// The chord finder driven by fuzzed clicks and menu commands on a fuzzed or
// catalogue tuning, over the starter catalogue with fuzzed chords added.
// Checks the picks' invariants after every step, that each pick is its
// string's interval above the root, that refused clicks change nothing, and
// that the result line names the first listed chord with exactly the picked
// intervals, or none when no chord has them.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/finder/chord_lookup.h"
#include "core/finder/finder_actions.h"
#include "core/finder/pick_state.h"
#include "core/model/note.h"
#include "core/platform/plain_selection_list.h"
#include "core/settings/catalogue.h"
#include "core/settings/starter_catalogue.h"
#include "core/settings/text_capacities.h"
#include "fuzz/fuzz_support.h"

namespace fretwise::fuzz {
namespace {

// Copies the row of each string, with string s at index s - 1. Taken before and after an action,
// two copies show which strings it changed.
std::vector<FretRow> Rows(const FinderPicks& picks) {
  std::vector<FretRow> rows;
  for (int s = 1; s <= picks.Rows(); ++s) {
    FretRow row;
    picks.Picks().GetRow(s, row);
    rows.push_back(row);
  }
  return rows;
}

// Rebuilds the interval list from the single picks and compares it with the one FinderPicks keeps,
// so the two cannot drift apart. While no root is set, no string may hold a pick and the kept list
// has to be empty.
void CheckPicks(const FinderPicks& picks) {
  const TNote note;
  const int root = picks.RootString();
  std::vector<IntervalCode> present;
  for (int s = 1; s <= picks.Rows(); ++s) {
    FretRow row;
    picks.Picks().GetRow(s, row);
    FUZZ_CHECK(std::count_if(row.begin(), row.end(), [](std::int16_t v) { return v >= 0; }) <= 1);
    const auto pick = picks.PickOf(s);
    if (root == 0) {
      FUZZ_CHECK(!pick);
      continue;
    }
    if (s == root) {
      FUZZ_CHECK(pick && pick->position == picks.RootFret() && pick->value == 0);
    } else if (pick) {
      // Measured from the root; a compound interval may keep its name or fold.
      const IntervalCode raw = note.IntervalDistance(picks.RootNote(), picks.Fretboard().NoteAt(s, pick->position));
      FUZZ_CHECK(raw >= 0);
      // D4 over a C3 root has a raw distance of 14 and may be held as 14 or as 2; a raw 7 has to
      // stay 7.
      FUZZ_CHECK(pick->value == raw || (raw >= 12 && pick->value == raw - 12));
    }
    if (pick) present.push_back(pick->value);
  }
  std::sort(present.begin(), present.end());
  // unique removes only equal neighbours, hence the sort before it. Picks of 0, 7, 4, 7 become 0,
  // 4, 7 and count as three intervals.
  present.erase(std::unique(present.begin(), present.end()), present.end());
  FUZZ_CHECK(picks.IntervalCount() == static_cast<int>(present.size()));
  const IntervalList& intervals = picks.Intervals();
  FUZZ_CHECK(std::equal(present.begin(), present.end(), intervals.begin()));
  // The tail matters because CheckResult compares whole lists with ==, unused slots included.
  FUZZ_CHECK(std::all_of(intervals.begin() + static_cast<std::ptrdiff_t>(present.size()), intervals.end(),
                         [](IntervalCode v) { return v == -1; }));
}

// Works out the expected result with a plain scan of the chord list and compares it with what
// ResultText returns.
void CheckResult(const FinderPicks& picks, const PlainSelectionList& chords, const PrivateProfile& profile) {
  const auto result = ResultText(picks, chords, profile);
  if (picks.IntervalCount() == 0) {
    FUZZ_CHECK(!result);
    return;
  }
  FUZZ_CHECK(result.has_value());
  TNote note;
  std::string names = "Intervals: ";
  for (int i = 0; i < picks.IntervalCount(); ++i) names += std::string(note.IntervalName(picks.Intervals()[i])) + " ";

  // The first listed chord whose definition names exactly these intervals.
  std::string expected;
  // A root alone still gives the line of intervals, but no chord name.
  if (picks.IntervalCount() >= 2) {
    for (const std::string& name : chords.Entries()) {
      if (DefinitionIntervals(profile.GetString("Chords", name, "", kDefinitionCapacity)) == picks.Intervals()) {
        std::string root(note.NoteName(picks.RootNote()));
        // Drops the octave digit, so a C3 root with the chord "maj" reads "Cmaj".
        root.pop_back();
        expected = root + name;
        // List order decides between two names with the same intervals.
        break;
      }
    }
  }
  FUZZ_CHECK(result->chord == expected);
  // names already ends in a space, giving "Intervals: 1 3 5 (Cmaj)".
  FUZZ_CHECK(result->text == (expected.empty() ? names : names + "(" + expected + ")"));
}

}  // namespace
}  // namespace fretwise::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace fretwise;
  using namespace fretwise::fuzz;
  FuzzedDataProvider data(bytes, size);
  const std::filesystem::path file = ScratchFolder() / "FRETWISE.INI";
  std::string text(StarterCatalogue());
  text += "\n[Chords]\n" + data.ConsumeRandomLengthString(256) + "\n";
  PutBytes(file, text);

  Context ctx(file);
  PlainSelectionList chords(true), tunings;
  ctx.Lists.ChordCombo = &chords;
  ctx.Lists.TuningCombo = &tunings;
  LoadChords(ctx.Profile, ctx.Lists.ChordCombo, ctx.Run.StrictMode, ctx.Errors);
  LoadTunings(ctx.Profile, ctx.Lists.TuningCombo, ctx.Errors);

  std::string tuning;
  const int choice = data.ConsumeIntegralInRange(0, tunings.Count());
  tuning = choice < tunings.Count() ? ctx.Profile.GetString("Tunings", tunings.Text(choice), "", kDefinitionCapacity)
                                    : data.ConsumeRandomLengthString(80);
  FinderPicks picks(tuning);
  if (!picks.Drawable()) return 0;

  for (int step = 0; step < 40 && data.remaining_bytes() > 0; ++step) {
    const auto before = Rows(picks);
    const int s = data.ConsumeIntegralInRange(-1, picks.Rows() + 1);
    switch (data.ConsumeIntegralInRange(0, 5)) {
      case 0:
        picks.ClearAllPicks();
        FUZZ_CHECK(picks.RootString() == 0);
        break;
      case 1: {
        const ClearStringOutcome outcome = ClearString(picks, s);
        if (outcome.action != ClearStringAction::Cleared) {
          FUZZ_CHECK(Rows(picks) == before);
        } else {
          FUZZ_CHECK(!picks.PickOf(s) && outcome.repaint.front() == s);
        }
        break;
      }
      default: {
        const int f = data.ConsumeIntegralInRange(-1, kFrets);
        const bool hadRoot = picks.RootString() != 0;
        const LeftClickOutcome outcome = LeftClick(picks, s, f);
        if (outcome.action != LeftClickAction::Picked) {
          FUZZ_CHECK(Rows(picks) == before);
        } else {
          FUZZ_CHECK(outcome.repaint.back() == s);
          FUZZ_CHECK(outcome.note == picks.Fretboard().NoteAt(s, f));
          if (!hadRoot) FUZZ_CHECK(picks.RootString() == s && picks.RootFret() == f);
          const auto pick = picks.PickOf(s);
          FUZZ_CHECK(!pick || pick->position == f);
          // Every string whose pick changed is in the repaint list.
          const auto after = Rows(picks);
          for (int t = 1; t <= picks.Rows(); ++t) {
            if (after[t - 1] != before[t - 1]) {
              FUZZ_CHECK(std::find(outcome.repaint.begin(), outcome.repaint.end(), t) != outcome.repaint.end());
            }
          }
        }
        break;
      }
    }
    CheckPicks(picks);
    CheckResult(picks, chords, ctx.Profile);
  }
  return 0;
}
