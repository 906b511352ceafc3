#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/context.h"
#include "core/platform/plain_selection_list.h"

namespace CLI {
class App;
}

namespace fretwise::cli {

// The selection a command names on its command line.
struct SelectionArgs {
  std::string key;     // "C" .. "B" as the key list holds them ("C#", "Bb")
  std::string chord;   // a chord name as listed
  std::string tuning;  // a tuning name as listed
  int fd = 0;          // fret window half-width, 1..11
  int rs = 0;          // root strings, 1..the tuning's string count
};

// Adds the required options --key, --chord, --tuning, --fd and --rs to command.
void AddSelectionOptions(CLI::App& command, SelectionArgs& args);

// What every command shares: the settings file opened the way the window opens
// it. The constructor builds the context with its five lists (chords and
// tunings sorted as SortChordCombo and SortTuneCombo say, keys "C".."B",
// frets "1".."11"), loads [Parameter] measured with the default metrics, and
// loads the chord list (filtered when strict) and the tuning list. The root
// string list is empty until a tuning is selected. Rejected entries go to
// errors (nullptr: dropped); nothing is written to the settings file.
// Every failure throws CliError(2, message naming the thing).
class CliSession {
 public:
  // Throws when ini does not exist or cannot be read.
  CliSession(const std::filesystem::path& ini, bool strict, ErrorSink* errors = nullptr);
  CliSession(const CliSession&) = delete;
  CliSession& operator=(const CliSession&) = delete;

  Context& Ctx() { return ctx_; }
  const PlainSelectionList& Chords() const { return chords_; }
  const PlainSelectionList& Tunings() const { return tunings_; }

  // The tuning by exact name, with its root-string list (SelectTuningByName);
  // throws its failure.
  void SelectTuning(std::string_view name);
  // All five by exact name and number (SelectByName); throws its failure.
  void Select(const SelectionArgs& args);

  // Reloads the chord list with the STRICT filter on or off, when that changes.
  void SetStrict(bool strict);
  // After an edit of the settings file from outside (seen by its stamp):
  // loads [Parameter] and both lists again, as a rescan does. A session that
  // serves many requests calls it before each.
  void Refresh();

 private:
  void Load();

  Context ctx_;
  std::shared_ptr<const ProfileDocument> loaded_;  // the file the lists were loaded from
  PlainSelectionList keys_;
  PlainSelectionList chords_;
  PlainSelectionList frets_;
  PlainSelectionList rootStrings_;
  PlainSelectionList tunings_;
};

}  // namespace fretwise::cli
