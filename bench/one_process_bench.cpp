// Voicing searches and chord identifications as one long-running process
// (a batch, the window) does them: many in a row over the starter
// catalogue, varied selections and picks. Budgets: a search at most 6 us,
// an identification at most 2 us on average, each with its one stat() of the
// settings file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/finder/chord_lookup.h"
#include "core/finder/chord_names.h"
#include "core/finder/pick_state.h"
#include "core/model/note.h"
#include "core/platform/plain_selection_list.h"
#include "core/settings/catalogue.h"
#include "core/settings/starter_catalogue.h"
#include "core/view/calculate.h"
#include "core/view/search_voicings.h"

namespace {

namespace fs = std::filesystem;
using namespace fretwise;

class StarterRun {
 public:
  StarterRun()
      : dir_(fs::temp_directory_path() / ("fretwise-one-process-bench-" + std::to_string(::getpid()))),
        ctx_((fs::create_directories(dir_), Write(dir_ / "FRETWISE.INI"))) {
    ctx_.Lists = {&keys_, &chords_, &frets_, &rootStrings_, &tunings_};
    for (int pitch = 0; pitch < 12; ++pitch) keys_.Append(PitchName(pitch));
    for (int fd = 1; fd <= 11; ++fd) frets_.Append(std::to_string(fd));
    LoadChords(ctx_.Profile, ctx_.Lists.ChordCombo, ctx_.Run.StrictMode, ctx_.Errors);
    LoadTunings(ctx_.Profile, ctx_.Lists.TuningCombo, ctx_.Errors);
    ctx_.Run.Calculated = true;
  }
  ~StarterRun() {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  Context& Ctx() { return ctx_; }
  PlainSelectionList& Keys() { return keys_; }
  PlainSelectionList& Chords() { return chords_; }
  PlainSelectionList& Frets() { return frets_; }
  PlainSelectionList& RootStrings() { return rootStrings_; }
  PlainSelectionList& Tunings() { return tunings_; }

 private:
  static fs::path Write(const fs::path& file) {
    std::ofstream(file) << StarterCatalogue();
    return file;
  }

  fs::path dir_;
  Context ctx_;
  PlainSelectionList keys_, chords_, frets_, rootStrings_, tunings_;
};

constexpr int kRounds = 10'000;

// One search per selection: key, chord and tuning walk their lists at
// different paces, so that consecutive searches share little.
// Selects the round's key, chord, tuning (refilling the root strings when it
// changes), fret window and root strings.
void SelectRound(StarterRun& run, int round) {
  run.Keys().Select(round % run.Keys().Count());
  run.Chords().Select((round * 7) % run.Chords().Count());
  const int tuning = (round / 3) % run.Tunings().Count();
  if (run.Tunings().SelectedIndex() != tuning) {
    run.Tunings().Select(tuning);
    FillRootStringsForTuning(run.Ctx().Profile, run.Ctx().Lists.RootStringCombo, run.Tunings().Text(tuning), 36);
  }
  run.Frets().Select(round % 11);
  run.RootStrings().Select(round % run.RootStrings().Count());
}

void BM_VoicingSearch(benchmark::State& state) {
  StarterRun run;
  int round = 0;
  for (auto _ : state) {
    for (int i = 0; i < kRounds; ++i, ++round) {
      SelectRound(run, round);
      const SelectionTexts selection = ReadSelection(run.Ctx().Lists);
      benchmark::DoNotOptimize(SearchVoicings(run.Ctx().Profile, SearchSettingsOf(run.Ctx()), selection));
    }
  }
  state.SetItemsProcessed(state.iterations() * kRounds);
}
BENCHMARK(BM_VoicingSearch)->Unit(benchmark::kMillisecond);

// The search alone, on the selections the walk above reads (read once
// beforehand): what is left of a round without the list reads and the
// root-string list rebuilt on a tuning change.
void BM_VoicingSearchOfReadSelections(benchmark::State& state) {
  StarterRun run;
  std::vector<SelectionTexts> selections;
  for (int round = 0; round < kRounds; ++round) {
    SelectRound(run, round);
    selections.push_back(ReadSelection(run.Ctx().Lists));
  }
  for (auto _ : state) {
    for (const SelectionTexts& selection : selections) {
      benchmark::DoNotOptimize(SearchVoicings(run.Ctx().Profile, SearchSettingsOf(run.Ctx()), selection));
    }
  }
  state.SetItemsProcessed(state.iterations() * kRounds);
}
BENCHMARK(BM_VoicingSearchOfReadSelections)->Unit(benchmark::kMillisecond);

struct PickSet {
  std::vector<std::pair<int, int>> picks;  // string, fret position; the first is the root
};

std::vector<PickSet> VariedPicks(int count) {
  std::mt19937 random(12);
  std::vector<PickSet> sets;
  for (int i = 0; i < count; ++i) {
    PickSet set;
    const int root = 4 + static_cast<int>(random() % 3);  // strings 4..6
    set.picks.emplace_back(root, static_cast<int>(random() % 12));
    for (int s = root - 1; s >= 1; --s) {
      if (random() % 4 != 0) set.picks.emplace_back(s, static_cast<int>(random() % 12));
    }
    sets.push_back(std::move(set));
  }
  return sets;
}

// The finder naming what is picked: the result line, the chord looked up in
// the starter list.
void BM_ChordIdentification(benchmark::State& state) {
  StarterRun run;
  const std::string standard = run.Ctx().Profile.GetString("Tunings", "Standard", "", 80);
  std::vector<FinderPicks> boards;
  for (const PickSet& set : VariedPicks(kRounds)) {
    FinderPicks& picks = boards.emplace_back(standard);
    for (const auto& [s, f] : set.picks) picks.RecordPick(s, f);
  }
  int matched = 0;
  for (auto _ : state) {
    for (const FinderPicks& picks : boards) {
      const std::optional<FinderResult> result = ResultText(picks, run.Chords(), run.Ctx().Profile);
      matched += result && !result->chord.empty() ? 1 : 0;
      benchmark::DoNotOptimize(result);
    }
  }
  state.SetItemsProcessed(state.iterations() * kRounds);
  state.counters["matched"] = static_cast<double>(matched) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ChordIdentification)->Unit(benchmark::kMillisecond);

// The same from the clicks: a new root, the picks one by one as the finder
// records and renormalises them, then the result line.
void BM_ClicksToIdentification(benchmark::State& state) {
  StarterRun run;
  const std::string standard = run.Ctx().Profile.GetString("Tunings", "Standard", "", 80);
  const std::vector<PickSet> sets = VariedPicks(kRounds);
  for (auto _ : state) {
    for (const PickSet& set : sets) {
      FinderPicks picks(standard);
      for (const auto& [s, f] : set.picks) picks.RecordPick(s, f);
      benchmark::DoNotOptimize(ResultText(picks, run.Chords(), run.Ctx().Profile));
    }
  }
  state.SetItemsProcessed(state.iterations() * kRounds);
}
BENCHMARK(BM_ClicksToIdentification)->Unit(benchmark::kMillisecond);

// What an identify request of a batch works out: the clicks, the result
// line and every reading of the picks as a catalogue chord.
void BM_ClicksToReadings(benchmark::State& state) {
  StarterRun run;
  const std::string standard = run.Ctx().Profile.GetString("Tunings", "Standard", "", 80);
  const std::vector<PickSet> sets = VariedPicks(kRounds);
  for (auto _ : state) {
    for (const PickSet& set : sets) {
      FinderPicks picks(standard);
      for (const auto& [s, f] : set.picks) picks.RecordPick(s, f);
      benchmark::DoNotOptimize(ResultText(picks, run.Chords(), run.Ctx().Profile));
      benchmark::DoNotOptimize(ReadChords(picks, run.Chords(), run.Ctx().Profile, NoteSpelling::Classic));
    }
  }
  state.SetItemsProcessed(state.iterations() * kRounds);
}
BENCHMARK(BM_ClicksToReadings)->Unit(benchmark::kMillisecond);

}  // namespace
