// One calculated paint of the fretboard view in the worst case: a 12-string
// tuning, all 12 root strings, a fret window of 11 and a 16-interval chord,
// onto a canvas that only measures, right- and left-handed, and in columns
// on a screen 1920 wide. Budget: under 50 microseconds.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/context.h"
#include "core/platform/fixed_metrics_canvas.h"
#include "core/platform/plain_selection_list.h"
#include "core/view/calculate.h"
#include "core/view/fretboard_paint.h"

namespace {

namespace fs = std::filesystem;

// The names sixteen and Twelve must match the texts chosen in WorstCaseView. The 12 before the
// notes is the number of strings.
constexpr const char* kWorstCase =
    "[Chords]\n"
    "sixteen=1 b2 2 b3 3 4 b5 5 #5 6 b7 7 b9 9 #9 11\n"
    "[Tunings]\n"
    "Twelve=12 E2 E3 A2 A3 D3 D4 G3 G4 B3 B3 E4 E4\n";

// Prepares everything a paint needs once, up to the calculated voicings, so that the timed loop
// does nothing but paint. The context holds pointers to the lists of this same object, so a copy
// would still point at the lists of the first.
class WorstCaseView {
 public:
  WorstCaseView()
      : dir_(fs::temp_directory_path() / ("fretwise-paint-bench-" + std::to_string(::getpid()))),
        ctx_((fs::create_directories(dir_), Write(dir_ / "FRETWISE.INI"))) {
    ctx_.Lists = {&keys_, &chords_, &frets_, &rootStrings_, &tunings_};
    Choose(keys_, "C");
    Choose(chords_, "sixteen");
    Choose(frets_, "11");
    Choose(rootStrings_, "12");
    Choose(tunings_, "Twelve");
    ctx_.Settings.DisplayFont = fretwise::FontDescription{"DejaVu Sans Mono", -14};
    fretwise::CalculateVoicings(ctx_, false);
  }
  ~WorstCaseView() {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  fretwise::Context& Ctx() { return ctx_; }

 private:
  static fs::path Write(const fs::path& file) {
    std::ofstream(file) << kWorstCase;
    return file;
  }
  // Selects index 0, which is the text just added only while the list was empty before: call it
  // once per list.
  static void Choose(fretwise::PlainSelectionList& list, const char* text) {
    list.Append(text);
    list.Select(0);
  }

  fs::path dir_;
  fretwise::Context ctx_;
  fretwise::PlainSelectionList keys_, chords_, frets_, rootStrings_, tunings_;
};

void BM_WorstCasePaint(benchmark::State& state) {
  WorstCaseView view;
  view.Ctx().Settings.LeftHanded = static_cast<std::int16_t>(state.range(0));
  const bool columns = state.range(1) != 0;
  view.Ctx().Settings.Columns = columns ? fretwise::ViewColumns::Auto : fretwise::ViewColumns::One;
  const int screenWidth = columns ? 1920 : 0;
  fretwise::FixedMetricsCanvas canvas({16, 0, 0, 8, 8});
  fretwise::Context& ctx = view.Ctx();
  for (auto _ : state) {
    // As the window paints: the look at the settings file, then the kept result drawn.
    benchmark::DoNotOptimize(fretwise::KeepCurrent(ctx.Calculation, ctx.Profile, fretwise::SearchSettingsOf(ctx)));
    const fretwise::PaintOutcome outcome =
        fretwise::PaintFretboardView(ctx.Calculation, ctx.Settings, canvas, screenWidth);
    benchmark::DoNotOptimize(outcome);
  }
  if (!fretwise::PaintFretboardView(ctx.Calculation, ctx.Settings, canvas, screenWidth).complete) {
    state.SkipWithError("the paint did not complete");
  }
}
BENCHMARK(BM_WorstCasePaint)
    ->ArgNames({"left_handed", "columns"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
