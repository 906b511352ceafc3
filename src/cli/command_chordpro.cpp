#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>

#include "cli/cli_error.h"
#include "cli/cli_session.h"
#include "cli/commands.h"
#include "cli/song_defines.h"

namespace fretwise::cli {

namespace {

struct ChordProSongArgs {
  std::string song;
  std::string tuning;
  NoteArgs notes;
  bool noFingers = false;
};

std::string ReadSong(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw CliError(2, "cannot read song: " + path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// A ChordPro song with a {define} for each chord it uses, for the tuning.
void AddChordProCommand(CLI::App& app, const GlobalOptions& global) {
  auto args = std::make_shared<ChordProSongArgs>();
  CLI::App* command = app.add_subcommand("chordpro", "write a ChordPro song with a {define} for each of its chords");
  command->add_option("song", args->song, "the ChordPro song")->required();
  command->add_option("--tuning", args->tuning, "tuning name as listed")->required();
  command->add_flag("--no-fingers", args->noFingers, "leave the finger list out of {define} (for chordii)");
  AddNoteOptions(*command, args->notes);
  command->callback([&global, args] {
    const std::string song = ReadSong(args->song);
    CliSession session(global.ini, false);
    const NoteOverride notes(session, args->notes);
    session.SelectTuning(args->tuning);
    const DefinedSong defined = DefineSongChords(session, song, args->tuning, !args->noFingers);
    std::cout << defined.text << std::flush;
    for (const std::string& error : defined.errors) std::cerr << "fretwise-cli: " << error << '\n';
    if (!defined.errors.empty()) throw CliError(1, "");
  });
}

}  // namespace fretwise::cli
