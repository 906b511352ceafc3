// Reading the settings file through the parse cache: a catalogue that fills
// the 8192-byte name list (700 chords) and 100 tunings.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/settings/private_profile.h"

namespace {

namespace fs = std::filesystem;

class LargeCatalogue {
 public:
  LargeCatalogue() {
    dir_ = fs::temp_directory_path() / ("fretwise-bench-profile-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    std::string text = "[Parameter]\nFontName=Courier\nFontSize=-12\nFontColor=0 0 0\n";
    for (int i = 0; i < 16; ++i) text += "DefColor" + std::to_string(i) + "=200 0 0\n";
    text += "\n[Chords]\n";
    const char* definitions[] = {"1 3 5", "1 b3 5 b7", "1 3 5 7 9 #11 13", "3 5 1 b7"};
    for (int i = 0; i < 700; ++i) {
      char name[24];
      std::snprintf(name, sizeof name, "Chord%05d", i);
      text += std::string(name) + "=" + definitions[i % 4] + "\n";
    }
    text += "\n[Tunings]\n";
    for (int i = 0; i < 100; ++i) {
      text += "Tuning" + std::to_string(i) + "=6 E2 A2 D3 G3 B3 E4\n";
    }
    std::ofstream(File(), std::ios::binary) << text;
  }
  ~LargeCatalogue() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path File() const { return dir_ / "FRETWISE.INI"; }

 private:
  fs::path dir_;
};

const LargeCatalogue& Catalogue() {
  static const LargeCatalogue catalogue;
  return catalogue;
}

// What loading both lists asks of the file: every name, every definition.
void BM_ReadEveryCatalogueValue(benchmark::State& state) {
  const fretwise::PrivateProfile profile(Catalogue().File());
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (const char* section : {"Chords", "Tunings"}) {
      for (const auto& name : profile.KeyNames(section)) {
        bytes += profile.GetString(section, name, "", 128).size();
      }
    }
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["values"] = 800;
}
BENCHMARK(BM_ReadEveryCatalogueValue)->Unit(benchmark::kMicrosecond);

void BM_OneCachedLookup(benchmark::State& state) {
  const fretwise::PrivateProfile profile(Catalogue().File());
  for (auto _ : state) {
    benchmark::DoNotOptimize(profile.GetString("Chords", "Chord00699", "", 128));
  }
}
BENCHMARK(BM_OneCachedLookup);

// The cost the cache saves: reading and parsing the whole file.
void BM_FirstReadParsesTheFile(benchmark::State& state) {
  const fs::path file = Catalogue().File();
  for (auto _ : state) {
    const fretwise::PrivateProfile profile(file);
    benchmark::DoNotOptimize(profile.GetString("Chords", "Chord00699", "", 128));
  }
}
BENCHMARK(BM_FirstReadParsesTheFile)->Unit(benchmark::kMicrosecond);

// One atomic write (temporary file, flush to disk, rename), then the read
// that follows it.
void BM_WriteOneKey(benchmark::State& state) {
  fretwise::PrivateProfile profile(Catalogue().File());
  int n = 0;
  for (auto _ : state) {
    profile.WriteString("ErrorMsg", "LastError", (n++ % 2) ? "None." : "invalid note in x");
    benchmark::DoNotOptimize(profile.GetString("ErrorMsg", "LastError", "", 128));
  }
}
BENCHMARK(BM_WriteOneKey)->Unit(benchmark::kMicrosecond);

}  // namespace
