#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

#include "core/context.h"
#include "core/platform/plain_selection_list.h"
#include "core/settings/collecting_error_sink.h"

namespace fretwise::settings_test {

inline std::filesystem::path Fixture(std::string_view name) {
  return std::filesystem::path(FRETWISE_FIXTURES) / name;
}

inline std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fresh folder for one test, removed with everything in it.
class ScratchDir {
 public:
  ScratchDir()
      : path_(std::filesystem::temp_directory_path() /
              ("fretwise-settings-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  // Writes text as FRETWISE.INI (or name) and returns its path.
  std::filesystem::path Write(std::string_view text, std::string_view name = "FRETWISE.INI") const {
    const auto file = path_ / name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return file;
  }
  // A writable copy of a fixture, as FRETWISE.INI.
  std::filesystem::path Copy(std::string_view fixture) const { return Write(ReadText(Fixture(fixture))); }

 private:
  std::filesystem::path path_;
};

// A context on a settings file with the five toolbar lists in memory (the
// key and fret lists filled) and the rejected entries collected.
struct ToolbarContext {
  explicit ToolbarContext(const std::filesystem::path& ini) : ctx(ini) {
    ctx.Lists = {&keys, &chords, &frets, &rootStrings, &tunings};
    ctx.Errors = &errors;
    for (const char* key : {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "Bb", "B"}) keys.Append(key);
    for (int fd = 1; fd <= 11; ++fd) frets.Append(std::to_string(fd));
  }
  ToolbarContext(const ToolbarContext&) = delete;
  ToolbarContext& operator=(const ToolbarContext&) = delete;

  Context ctx;
  PlainSelectionList keys, chords, frets, rootStrings, tunings;
  CollectingErrorSink errors;
};

}  // namespace fretwise::settings_test
