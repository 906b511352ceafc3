// One shape search, from the chord's intervals to the ordered list, on the
// instruments with the most strings and the chords with the most tones.
#include <benchmark/benchmark.h>

#include "core/model/fretboard.h"
#include "core/model/note.h"
#include "core/shapes/shape_search.h"

namespace {

using namespace fretwise;

// The octave and unison pairs of a 12-string guitar: six courses.
constexpr const char* kTwelveString = "12 E2 E3 A2 A3 D3 D4 G3 G4 B3 B3 E4 E4";
// Twelve single strings in fourths: nothing is paired, every string is free.
constexpr const char* kTwelveSingle = "12 F#0 B0 E1 A1 D2 G2 C3 F3 Bb3 Eb4 Ab4 Db5";
constexpr const char* kStandard = "6 E2 A2 D3 G3 B3 E4";

// Sixteen intervals, every pitch class.
constexpr const char* kSixteen = "1 b2 2 b3 3 4 b5 5 #5 6 b7 7 b9 9 #9 #11";
constexpr const char* kThirteenSharpEleven = "1 3 5 b7 9 #11 13";
constexpr const char* kMajor = "1 3 5";

void Search(benchmark::State& state, const char* tuning, const char* structure, ShapeBass bass) {
  const TNote note;
  IntervalList intervals;
  note.ParseIntervalList(structure, intervals);
  const TFretboard fretboard(tuning);
  ShapeOptions options;
  options.bass = bass;
  std::size_t found = 0;
  for (auto _ : state) {
    const auto shapes = SearchShapes(note.ParseNote("C"), intervals, fretboard, options);
    found = shapes.shapes.size();
    benchmark::DoNotOptimize(shapes.shapes.data());
  }
  state.counters["shapes"] = static_cast<double>(found);
}

BENCHMARK_CAPTURE(Search, twelve_string_sixteen_intervals, kTwelveString, kSixteen, ShapeBass::Root);
BENCHMARK_CAPTURE(Search, twelve_string_13sharp11_any_bass, kTwelveString, kThirteenSharpEleven, ShapeBass::Any);
BENCHMARK_CAPTURE(Search, twelve_string_major_any_bass, kTwelveString, kMajor, ShapeBass::Any);
BENCHMARK_CAPTURE(Search, twelve_single_strings_sixteen_intervals, kTwelveSingle, kSixteen, ShapeBass::Root);
BENCHMARK_CAPTURE(Search, twelve_single_strings_13sharp11_any_bass, kTwelveSingle, kThirteenSharpEleven,
                  ShapeBass::Any);
BENCHMARK_CAPTURE(Search, twelve_single_strings_major_any_bass, kTwelveSingle, kMajor, ShapeBass::Any);
BENCHMARK_CAPTURE(Search, standard_major, kStandard, kMajor, ShapeBass::Root);

}  // namespace
