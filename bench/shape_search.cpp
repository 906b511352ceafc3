// One shape search, from the chord's intervals to the ordered list, on the
// instruments with the most strings and the chords with the most tones.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/fretboard.h"
#include "core/model/note.h"
#include "core/settings/starter_catalogue.h"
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

// The definitions of one section of the starter catalogue.
std::vector<std::string> Definitions(std::string_view section) {
  std::vector<std::string> found;
  std::string_view text = StarterCatalogue();
  bool inside = false;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.starts_with('[')) {
      inside = line == section;
    } else if (inside && !line.empty() && line.front() != ';' && line.find('=') != std::string_view::npos) {
      found.emplace_back(line.substr(line.find('=') + 1));
    }
  }
  return found;
}

// Every chord of the starter catalogue on every tuning, in C: the median and
// the worst of the fastest time each pair's search takes.
void StarterCatalogue(benchmark::State& state) {
  const TNote note;
  std::vector<std::pair<IntervalList, TFretboard>> pairs;
  for (const std::string& tuning : Definitions("[Tunings]")) {
    for (const std::string& chord : Definitions("[Chords]")) {
      IntervalList intervals;
      note.ParseIntervalList(chord, intervals);
      pairs.emplace_back(intervals, TFretboard(tuning));
    }
  }
  std::vector<double> fastest(pairs.size(), 1e30);
  for (auto _ : state) {
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      const auto start = std::chrono::steady_clock::now();
      const auto shapes = SearchShapes(note.ParseNote("C"), pairs[i].first, pairs[i].second, ShapeOptions{});
      benchmark::DoNotOptimize(shapes.shapes.data());
      const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
      fastest[i] = std::min(fastest[i], took.count());
    }
  }
  std::sort(fastest.begin(), fastest.end());
  state.counters["pairs"] = static_cast<double>(pairs.size());
  state.counters["median_us"] = fastest.empty() ? 0 : fastest[fastest.size() / 2];
  state.counters["worst_us"] = fastest.empty() ? 0 : fastest.back();
}
BENCHMARK(StarterCatalogue)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
