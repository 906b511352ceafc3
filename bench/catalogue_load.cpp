// Loading a catalogue that fills the 8192-byte name list (about 700 chords)
// and 100 tunings onto in-memory lists. Budget: under 10 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/context.h"
#include "core/platform/plain_selection_list.h"
#include "core/settings/catalogue.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kIntervals[] = {"1", "b3", "3", "5", "b7", "7", "9", "b9", "#11", "13", "6", "b5"};
constexpr const char* kTuningNotes[] = {"B1", "E2", "A2", "D3", "G3", "B3", "E4", "A4", "D5", "G5", "B5", "E6"};

// 10-character names: 11 bytes each in the name list, so about 744 fit; the
// rest stand in the file unseen, as in a catalogue that overflows the list.
fs::path WriteCatalogue() {
  const fs::path file = fs::temp_directory_path() / ("fretwise-bench-" + std::to_string(::getpid()) + ".ini");
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << "[Parameter]\nSortChordCombo=0\n\n[Chords]\n";
  char name[16];
  for (int i = 0; i < 800; ++i) {
    std::snprintf(name, sizeof name, "chord-%04d", i);
    out << name << '=';
    const int length = 3 + i % 6;
    for (int k = 0; k < length; ++k) out << (k ? " " : "") << kIntervals[(i + k * 5) % 12];
    out << '\n';
  }
  out << "\n[Tunings]\n";
  for (int i = 0; i < 100; ++i) {
    const int strings = 4 + i % 9;
    out << "tuning " << i << '=' << strings;
    for (int s = 0; s < strings; ++s) out << ' ' << kTuningNotes[s];
    out << '\n';
  }
  return file;
}

struct Toolbar {
  explicit Toolbar(const fs::path& ini) : ctx(ini) { ctx.Lists = {nullptr, &chords, nullptr, nullptr, &tunings}; }
  fretwise::Context ctx;
  fretwise::PlainSelectionList chords, tunings;
};

// A fresh settings-file reader every time: the file is parsed as after an edit.
void BM_LoadCatalogueCold(benchmark::State& state) {
  const fs::path ini = WriteCatalogue();
  for (auto _ : state) {
    Toolbar toolbar(ini);
    fretwise::LoadChords(toolbar.ctx.Profile, &toolbar.chords, false, toolbar.ctx.Errors);
    fretwise::LoadTunings(toolbar.ctx.Profile, &toolbar.tunings, toolbar.ctx.Errors);
    benchmark::DoNotOptimize(toolbar.chords.Count() + toolbar.tunings.Count());
  }
  Toolbar toolbar(ini);
  fretwise::LoadChords(toolbar.ctx.Profile, &toolbar.chords, false, toolbar.ctx.Errors);
  fretwise::LoadTunings(toolbar.ctx.Profile, &toolbar.tunings, toolbar.ctx.Errors);
  state.counters["chords"] = toolbar.chords.Count();
  state.counters["tunings"] = toolbar.tunings.Count();
  fs::remove(ini);
}
BENCHMARK(BM_LoadCatalogueCold)->Unit(benchmark::kMillisecond);

// The same reader again: a STRICT change or a rescan without an edit.
void BM_LoadCatalogueWarm(benchmark::State& state) {
  const fs::path ini = WriteCatalogue();
  Toolbar toolbar(ini);
  fretwise::LoadChords(toolbar.ctx.Profile, &toolbar.chords, false, toolbar.ctx.Errors);
  for (auto _ : state) {
    fretwise::LoadChords(toolbar.ctx.Profile, &toolbar.chords, false, toolbar.ctx.Errors);
    fretwise::LoadTunings(toolbar.ctx.Profile, &toolbar.tunings, toolbar.ctx.Errors);
    benchmark::DoNotOptimize(toolbar.chords.Count() + toolbar.tunings.Count());
  }
  fs::remove(ini);
}
BENCHMARK(BM_LoadCatalogueWarm)->Unit(benchmark::kMillisecond);

}  // namespace
