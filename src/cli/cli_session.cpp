#include "cli/cli_session.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iostream>

#include "cli/cli_error.h"
#include "cli/symbol_selection.h"
#include "core/model/note.h"
#include "core/platform/fixed_metrics_canvas.h"
#include "core/settings/catalogue.h"
#include "core/settings/load_settings.h"
#include "core/settings/named_selection.h"
#include "core/settings/parameter_values.h"
#include "core/settings/profile_document.h"
#include "core/settings/section_names.h"
#include "core/settings/settings_file_problem.h"
#include "core/settings/settings_location.h"
#include "core/settings/starter_catalogue.h"
#include "core/spelling/key_list.h"

namespace fretwise::cli {

namespace {

// A settings file that is not there is most likely a mistyped --ini, so the
// command line refuses it where the window would start empty; one that is
// there but cannot be used is refused with the reason.
const std::filesystem::path& Readable(const std::filesystem::path& ini) {
  std::error_code error;
  const bool there = std::filesystem::exists(ini, error);
  // A name too long for the system, or a folder on the way we may not enter,
  // is not the same as a file that is not there.
  if (error) throw CliError(2, "cannot look at settings file " + ini.string() + ": " + error.message());
  if (!there && !std::filesystem::is_symlink(ini, error)) throw CliError(2, "settings file not found: " + ini.string());
  if (auto problem = SettingsFileProblem(ini)) throw UnusableSettingsFile("settings file " + ini.string() + " " + *problem);
  return ini;
}

// The file --ini names, else the one the lookup finds; finding none, the
// built-in starter catalogue, read in memory: the command line writes nothing.
PrivateProfile OpenSettings(const std::filesystem::path& ini) {
  if (!ini.empty()) return PrivateProfile(Readable(ini));
  const SettingsLocation location = LocateSettingsFile();
  if (!location.distrusted.empty()) std::cerr << "fretwise-cli: " << DistrustNotice(location) << '\n';
  if (location.found) return PrivateProfile(Readable(location.file));
  std::cerr << "fretwise-cli: no settings file (looked at " << SettingsSearchText(location)
            << "): using the built-in starter catalogue\n";
  return PrivateProfile::FromText(location.file, std::string(StarterCatalogue()));
}

// The desktop's language as a program without a window finds it, for Auto
// notation: the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG set.
std::string LanguageOfEnvironment() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): read before any thread starts
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

bool SortOption(const Context& ctx, const ParameterKey& key) { return ReadParameterNumber(ctx.Profile, key) != 0; }

void ThrowIfFailed(const SelectionFailure& failed) {
  if (failed) throw CliError(2, *failed);
}

}  // namespace

void AddSelectionOptions(CLI::App& command, SelectionArgs& args) {
  CLI::Option* key = command.add_option("--key", args.key, "key: C C# Db D D# Eb E F F# Gb G G# Ab A A# Bb B");
  CLI::Option* chord = command.add_option("--chord", args.chord, "chord name as listed");
  AddSymbolOption(command, args.symbol, key, chord);
  command.add_option("--tuning", args.tuning, "tuning name as listed")->required();
  command.add_option("--fd", args.fd, "fret window half-width, 1..11")->required();
  command.add_option("--rs", args.rs, "number of root strings, 1..string count")->required();
}

void AddSymbolOption(CLI::App& command, std::string& symbol, CLI::Option* key, CLI::Option* chord) {
  command.add_option("--symbol", symbol, "chord symbol in place of --key and --chord: Bbm7, D/F#, C7(b9)")
      ->excludes(key)
      ->excludes(chord);
}

void AddNoteOptions(CLI::App& command, NoteArgs& args) {
  command.add_option("--spelling", args.spelling, "note names: classic, sharps, flats or key (default: the settings file's)");
  command.add_option("--notation", args.notation,
                     "how notes are written: English, German, GermanIsEs, Dutch, Solfege or Auto (default: the settings "
                     "file's)");
  command.add_option("--capo", args.capo, "capo at fret 0..11: every open string raised (default: the settings file's)");
}

CliSession::CliSession(const std::filesystem::path& ini, bool strict, ErrorSink* errors)
    : ctx_(std::filesystem::path()),
      chords_(false),
      tunings_(false) {
  ctx_.Profile = OpenSettings(ini);
  chords_ = PlainSelectionList(SortOption(ctx_, ParameterKeyNamed("SortChordCombo")));
  tunings_ = PlainSelectionList(SortOption(ctx_, ParameterKeyNamed("SortTuneCombo")));
  ctx_.Lists = {&keys_, &chords_, &frets_, &rootStrings_, &tunings_};
  ctx_.Errors = errors;
  for (const std::string_view key : KeyNames(NoteSpelling::Key)) keys_.Append(key);
  FillFretWindows(frets_);

  ctx_.Run.StrictMode = strict;
  ctx_.Run.Language = LanguageOfEnvironment();
  Load();
}

void CliSession::Load() {
  const PrivateProfile::ReadScope oneLook(ctx_.Profile);
  loaded_ = ctx_.Profile.Document();
  FixedMetricsCanvas measure;
  LoadSettings(ctx_.Profile, ctx_.Settings, measure, ctx_.Messages);
  LoadChords(ctx_.Profile, ctx_.Lists.ChordCombo, ctx_.Run.StrictMode, ctx_.Errors);
  LoadTunings(ctx_.Profile, ctx_.Lists.TuningCombo, ctx_.Errors);
}

std::string CliSession::KeyNamed(std::string_view given) const {
  const NoteNotation notation = NotationOf(ctx_);
  // A key written as English writes it reads as itself: a batch names one on every line.
  if (notation == NoteNotation::English && IsKeyName(given)) return std::string(given);
  const std::optional<NoteReading> key = ReadNote(given, notation);
  if (!key || !IsKeyName(key->spelled)) {
    // English says what it always said; another notation names the keys it reads.
    const std::string keys = notation == NoteNotation::English ? "" : " (keys: " + NotationKeyNames(notation) + ")";
    throw CliError(2, "unknown key: " + QuotedName(given) + keys);
  }
  return key->spelled;
}

void CliSession::SelectTuning(std::string_view name) {
  ThrowIfFailed(SelectTuningByName(ctx_.Profile, ctx_.Lists, name));
}

void CliSession::SetStrict(bool strict) {
  if (ctx_.Run.StrictMode == strict) return;
  ctx_.Run.StrictMode = strict;
  LoadChords(ctx_.Profile, ctx_.Lists.ChordCombo, strict, ctx_.Errors);
}

void CliSession::Refresh() {
  // Compares pointers, not contents: a new document counts as an edit even if its text is the
  // same. Since loaded_ keeps the old document alive, a new one cannot turn up at its address.
  if (ctx_.Profile.Document() != loaded_) Load();
}

NoteOverride::NoteOverride(CliSession& session, const NoteArgs& args)
    : settings_(session.Ctx().Settings), spelling_(settings_.Spelling), notation_(settings_.Notation), capo_(settings_.Capo) {
  TSettings& settings = settings_;
  if (!args.spelling.empty()) {
    const auto spelling = ParseSpelling(args.spelling);
    if (!spelling) throw CliError(2, "unknown spelling: " + args.spelling + " (classic, sharps, flats or key)");
    settings.Spelling = *spelling;
  }
  if (!args.notation.empty()) {
    const auto notation = ParseNotation(args.notation);
    if (!notation) {
      throw CliError(2, "unknown notation: " + args.notation + " (English, German, GermanIsEs, Dutch, Solfege or Auto)");
    }
    settings.Notation = *notation;
  }
  if (!args.capo.empty()) {
    int capo = -1;
    const auto [end, error] = std::from_chars(args.capo.data(), args.capo.data() + args.capo.size(), capo);
    const AcceptedRange range = *ParameterKeyOf(&TSettings::Capo).range;
    if (error != std::errc{} || end != args.capo.data() + args.capo.size() || capo < range.low || capo > range.high) {
      throw CliError(2, "capo out of range: " + args.capo + " (" + std::to_string(range.low) + ".." +
                            std::to_string(range.high) + ")");
    }
    settings.Capo = static_cast<std::int16_t>(capo);
  }
}

NoteOverride::~NoteOverride() {
  settings_.Spelling = spelling_;
  settings_.Notation = notation_;
  settings_.Capo = capo_;
}

void CliSession::Select(const SelectionArgs& args) {
  SymbolSelection named{args.key, args.chord};
  if (!args.symbol.empty()) {
    named = SelectSymbol(*this, args.symbol);
  } else if (args.key.empty() || args.chord.empty()) {
    throw CliError(2, "--key and --chord, or --symbol, are required");
  } else {
    named.key = KeyNamed(args.key);
  }
  // A chord the file holds is never "unknown": it is named for why it is not listed.
  const auto listed = [this, &named] {
    return std::find(chords_.Entries().begin(), chords_.Entries().end(), named.chord) != chords_.Entries().end();
  };
  const auto inFile = [this, &named] {
    const auto document = ctx_.Profile.Document();
    const auto* names = document->Keys(kChordsSection);
    return names != nullptr && std::find(names->begin(), names->end(), named.chord) != names->end();
  };
  if (!listed() && inFile()) {
    if (ctx_.Run.StrictMode) {
      SetStrict(false);
      const bool listedWithoutStrict = listed();
      SetStrict(true);
      if (listedWithoutStrict)
        throw CliError(2, "chord " + QuotedName(named.chord) + " has no root interval 1, so --strict leaves it out");
    }
    throw CliError(2, "chord " + QuotedName(named.chord) + " is in the settings file but its entry is rejected (check says why)");
  }
  ThrowIfFailed(SelectByName(ctx_.Profile, ctx_.Lists,
                             {named.key, named.chord, args.tuning, std::to_string(args.fd), std::to_string(args.rs)}));
}

}  // namespace fretwise::cli
