// One chord lookup of the chord finder over a catalogue that fills the
// 8192-byte name list, with the candidate found last or not at all.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/finder/chord_lookup.h"
#include "core/platform/plain_selection_list.h"
#include "core/settings/private_profile.h"
#include "core/settings/text_capacities.h"

namespace {

namespace fs = std::filesystem;
using namespace fretwise;

// A catalogue of the size the 8 KB name buffer of earlier versions held.
constexpr std::size_t kNameListBytes = 8192;
// Definitions of the usual shape; none of them is the sought set.
constexpr const char* kDefinitions[] = {"1 3 5 7 9 11 13", "1 b3 5 b7 9", "1 3 #5 b7 #9", "1 4 5 b7 b9 13",
                                        "1 b3 b5 6 9 11", "1 2 3 5 6"};
constexpr const char* kLastDefinition = "1 b3 b5 b7 b9 11";

// File and selection list get the same names in the same order, so the last index in the list is
// also the last entry in the file.
class Catalogue {
 public:
  Catalogue() {
    dir_ = fs::temp_directory_path() / ("fretwise-bench-finder-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    std::ofstream out(dir_ / "FRETWISE.INI");
    out << "[Chords]\n";
    std::size_t used = 1;
    for (int i = 0;; ++i) {
      const std::string name = "type " + std::to_string(10000 + i);  // 10 characters
      // A name takes 11 bytes with its terminator, and used starts at 1 for the byte that ends the
      // list. The loop ends at the name after which no other would fit: at i = 743 used is 8174,
      // and 8174 + 22 exceeds 8192, so entry 744 gets the sought definition.
      if (used + 2 * (name.size() + 1) > kNameListBytes) {
        out << name << "=" << kLastDefinition << "\n";
        chords_.Append(name);
        break;
      }
      out << name << "=" << kDefinitions[i % std::size(kDefinitions)] << "\n";
      chords_.Append(name);
      used += name.size() + 1;
    }
  }
  ~Catalogue() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  fs::path Ini() const { return dir_ / "FRETWISE.INI"; }
  const PlainSelectionList& Chords() const { return chords_; }

 private:
  fs::path dir_;
  PlainSelectionList chords_;
};

// Overwrites the front of an empty list. std::copy checks no bounds, so the entries must not
// outnumber the list's places.
IntervalList Set(std::initializer_list<IntervalCode> entries) {
  IntervalList list = EmptyList();
  std::copy(entries.begin(), entries.end(), list.begin());
  return list;
}

void Lookup(benchmark::State& state, const IntervalList& sought, bool expectFound) {
  const Catalogue catalogue;
  PrivateProfile profile(catalogue.Ini());
  const int last = catalogue.Chords().Count() - 1;
  if ((LookUpChord(sought, catalogue.Chords(), profile) == last) != expectFound) {
    state.SkipWithError("the catalogue does not answer as intended");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(LookUpChord(sought, catalogue.Chords(), profile));
  state.counters["chords"] = catalogue.Chords().Count();
}

// In semitones 1 b3 b5 b7 b9 11 is 0 3 6 10 13 17, the definition of the last entry.
void BM_FinderLookupLastEntry(benchmark::State& state) { Lookup(state, Set({0, 3, 6, 10, 13, 17}), true); }
void BM_FinderLookupNoMatch(benchmark::State& state) { Lookup(state, Set({0, 1, 2}), false); }

BENCHMARK(BM_FinderLookupLastEntry)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FinderLookupNoMatch)->Unit(benchmark::kMicrosecond);

}  // namespace
