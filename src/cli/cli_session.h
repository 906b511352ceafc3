#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "cli/cli_error.h"
#include "core/context.h"
#include "core/platform/plain_selection_list.h"

namespace CLI {
class App;
class Option;
}

namespace fretwise::cli {

// The selection a command names on its command line.
struct SelectionArgs {
  std::string key;     // one of the seventeen keys C C# Db D ... Bb B, in every spelling, English or in the notation
  std::string chord;   // a chord name as listed
  std::string symbol;  // a chord symbol in place of key and chord: "Bbmaj7/D"
  std::string tuning;  // a tuning name as listed
  int fd = 0;          // fret window half-width, 1..11
  int rs = 0;          // root strings, 1..the tuning's string count
};

// Adds the required options --tuning, --fd and --rs to command, and --key
// with --chord or --symbol in their place.
void AddSelectionOptions(CLI::App& command, SelectionArgs& args);

// Adds --symbol, excluding the command's key and chord options.
void AddSymbolOption(CLI::App& command, std::string& symbol, CLI::Option* key, CLI::Option* chord);

// How a command names notes, over the settings file's Spelling, Notation and
// Capo for this one command; empty: as the file says.
struct NoteArgs {
  std::string spelling;  // classic, sharps, flats or key
  std::string capo;      // 0..11
  std::string notation;  // English, German, GermanIsEs, Dutch, Solfege or Auto
};

// Adds --spelling, --notation and --capo to command.
void AddNoteOptions(CLI::App& command, NoteArgs& args);

// The settings file is there but cannot be used (a link that points nowhere,
// a folder, UTF-16 text, ...): every command stops with exit 2 and the
// reason, check with exit 1.
struct UnusableSettingsFile : CliError {
  explicit UnusableSettingsFile(const std::string& message) : CliError(2, message) {}
};

// What every command shares: the settings file opened the way the window opens
// it. The constructor builds the context with its five lists (chords and
// tunings sorted as SortChordCombo and SortTuneCombo say, the seventeen keys
// whatever the spelling, frets "1".."11"), takes the desktop's language from
// LANGUAGE, LC_ALL, LC_MESSAGES or LANG, loads [Parameter] measured with
// the default metrics, and
// loads the chord list (filtered when strict) and the tuning list. The root
// string list is empty until a tuning is selected. Rejected entries go to
// errors (nullptr: dropped); nothing is written to the settings file.
// Every failure throws CliError(2, message naming the thing).
class CliSession {
 public:
  // Throws when ini does not exist, or UnusableSettingsFile when it cannot be used.
  CliSession(const std::filesystem::path& ini, bool strict, ErrorSink* errors = nullptr);
  CliSession(const CliSession&) = delete;
  CliSession& operator=(const CliSession&) = delete;

  Context& Ctx() { return ctx_; }
  const PlainSelectionList& Chords() const { return chords_; }
  const PlainSelectionList& Tunings() const { return tunings_; }

  // The key --key names, in the notation in use or in English, as the key
  // list holds it ("H" under German is "B"); throws CliError(2, "unknown key:
  // ..."), under a notation other than English listing the keys as it writes them.
  std::string KeyNamed(std::string_view given) const;
  // The tuning by exact name, with its root-string list (SelectTuningByName);
  // throws its failure.
  void SelectTuning(std::string_view name);
  // All five by exact name and number (SelectByName), key and chord those of
  // the symbol when there is one; throws its failure.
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

// Puts --spelling, --notation and --capo over the session's loaded settings
// while it lives, so that a batch serves its next request as the file says.
// Throws CliError(2, "unknown spelling: S ..."), (2, "unknown notation: N ...")
// and (2, "capo out of range: N (0..11)").
class NoteOverride {
 public:
  NoteOverride(CliSession& session, const NoteArgs& args);
  ~NoteOverride();
  NoteOverride(const NoteOverride&) = delete;
  NoteOverride& operator=(const NoteOverride&) = delete;

 private:
  TSettings& settings_;
  NoteSpelling spelling_;
  NoteNotation notation_;
  std::int16_t capo_;
};

}  // namespace fretwise::cli
