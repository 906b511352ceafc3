#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "cli/cli_error.h"
#include "cli/cli_session.h"
#include "cli/commands.h"
#include "cli/sheet/chord_sheet_module.h"
#include "cli/song_defines.h"
#include "core/shapes/courses.h"
#include "core/symbols/chordpro_song.h"

namespace fretwise::cli {

namespace {

struct ChordProSongArgs {
  std::string song;
  std::string tuning;
  NoteArgs notes;
  bool noFingers = false;
  std::string sheet;  // a chord sheet to write in place of the song
};

std::string ReadSong(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw CliError(2, "cannot read song: " + path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The song's chords, each with its chosen shape, in order of first use.
ChordSheet SheetOf(CliSession& session, std::string_view song, const std::string& tuning, std::vector<std::string>& errors) {
  ChosenShapes chosen = ChooseShapes(session, ChordsOfSong(song).used, tuning);
  errors = std::move(chosen.errors);
  ChordSheet sheet;
  sheet.title = SongTitle(song);
  if (sheet.title.empty()) sheet.title = "Chords";
  const int capo = session.Ctx().Settings.Capo;
  sheet.subtitle = tuning + (capo > 0 ? ", capo " + std::to_string(capo) : std::string());
  if (!chosen.chords.empty()) sheet.courses = static_cast<int>(CoursesOf(chosen.chords.front().second.Fretboard).size());
  for (auto& [name, result] : chosen.chords) sheet.chords.push_back({name, std::move(result.Shapes.front())});
  return sheet;
}

}  // namespace

// A ChordPro song with a {define} for each chord it uses, for the tuning.
void AddChordProCommand(CLI::App& app, const GlobalOptions& global) {
  auto args = std::make_shared<ChordProSongArgs>();
  CLI::App* command = app.add_subcommand(
      "chordpro", "write a ChordPro song with a {define} for each of its chords, or a sheet of their diagrams");
  command->add_option("song", args->song, "the ChordPro song")->required();
  command->add_option("--tuning", args->tuning, "tuning name as listed")->required();
  command->add_flag("--no-fingers", args->noFingers, "leave the finger list out of {define} (for chordii)");
  command->add_option("--sheet", args->sheet,
                      "write a chord sheet of the song's chords to FILE.pdf, .svg or .png (one file a page; "
                      "FILE-2.svg ...) instead of the song")
      ->type_name("FILE");
  AddNoteOptions(*command, args->notes);
  command->callback([&global, args] {
    const std::string song = ReadSong(args->song);
    CliSession session(global.ini, false);
    const NoteOverride notes(session, args->notes);
    session.SelectTuning(args->tuning);
    std::vector<std::string> errors;
    if (!args->sheet.empty()) {
      const ChordSheet sheet = SheetOf(session, song, args->tuning, errors);
      const SheetExport written = ExportChordSheet(sheet, session.Ctx().Settings, args->sheet);
      if (!written.failure.empty()) throw CliError(2, written.failure);
      std::cerr << "fretwise-cli: " << written.summary << '\n';
    } else {
      DefinedSong defined = DefineSongChords(session, song, args->tuning, !args->noFingers);
      std::cout << defined.text << std::flush;
      errors = std::move(defined.errors);
    }
    for (const std::string& error : errors) std::cerr << "fretwise-cli: " << error << '\n';
    if (!errors.empty()) throw CliError(1, "");
  });
}

}  // namespace fretwise::cli
