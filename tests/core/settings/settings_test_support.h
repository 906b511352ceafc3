#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "core/context.h"
#include "core/platform/plain_selection_list.h"
#include "core/settings/collecting_error_sink.h"
#include "core/spelling/key_list.h"
#include "support/scratch_dir.h"
#include "support/text_file.h"

namespace fretwise::settings_test {

inline std::filesystem::path Fixture(std::string_view name) {
  return std::filesystem::path(FRETWISE_FIXTURES) / name;
}

using testing::ReadText;

// The shared scratch folder, writing settings files into itself.
class ScratchDir : public testing::ScratchDir {
 public:
  // Writes text as FRETWISE.INI (or name) and returns its path.
  std::filesystem::path Write(std::string_view text, std::string_view name = "FRETWISE.INI") const {
    const auto file = *this / name;
    testing::WriteText(file, text);
    return file;
  }
  // A writable copy of a fixture, as FRETWISE.INI.
  std::filesystem::path Copy(std::string_view fixture) const { return Write(ReadText(Fixture(fixture))); }
};

// A context on a settings file with the five toolbar lists in memory (the
// key and fret lists filled) and the rejected entries collected.
struct ToolbarContext {
  explicit ToolbarContext(const std::filesystem::path& ini) : ctx(ini) {
    ctx.Lists = {&keys, &chords, &frets, &rootStrings, &tunings};
    ctx.Errors = &errors;
    for (const std::string_view key : KeyNames(NoteSpelling::Classic)) keys.Append(key);
    for (int fd = 1; fd <= 11; ++fd) frets.Append(std::to_string(fd));
  }
  ToolbarContext(const ToolbarContext&) = delete;
  ToolbarContext& operator=(const ToolbarContext&) = delete;

  Context ctx;
  PlainSelectionList keys, chords, frets, rootStrings, tunings;
  CollectingErrorSink errors;
};

}  // namespace fretwise::settings_test
