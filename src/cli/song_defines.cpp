#include "cli/song_defines.h"

#include <CLI/CLI.hpp>

#include "cli/cli_error.h"
#include "cli/cli_session.h"
#include "cli/shape_report.h"
#include "core/model/note.h"
#include "core/symbols/chord_symbol.h"
#include "core/symbols/chordpro_define.h"
#include "core/symbols/chordpro_song.h"

namespace fretwise::cli {

void AddChordProOptions(CLI::App& command, ChordProArgs& args) {
  command.add_flag("--chordpro", args.on, "print each shape as a ChordPro {define} line");
  command.add_flag("--no-fingers", args.noFingers, "leave the finger list out of {define} (for chordii)");
}

std::string ShapeDefines(const ShapeResult& result, std::string_view symbol, const ChordProArgs& args,
                         std::size_t limit) {
  std::string name(symbol);
  if (name.empty()) {
    IntervalList intervals{};
    TNote().ParseIntervalList(result.StructureText, intervals);
    name = ChordSymbolName(WriteNote(result.KeyText, result.Notation), intervals, result.ChordName);
  }
  const std::size_t shown = limit == 0 ? result.Shapes.size() : std::min(limit, result.Shapes.size());
  std::string text;
  for (std::size_t i = 0; i < shown; ++i) {
    text += DefineDirective(name, result.Shapes[i], args.noFingers ? DefineFingers::Left : DefineFingers::Written);
    text += '\n';
  }
  return text;
}

ChosenShapes ChooseShapes(CliSession& session, const std::vector<std::string>& chords, std::string_view tuning) {
  ChosenShapes chosen;
  for (const std::string& chord : chords) {
    ShapeRequest request;
    request.symbol = chord;
    request.tuning = std::string(tuning);
    // The song's own names are kept: a chord is read in the notation in use.
    const SymbolReading read = ParseChordSymbol(chord, NotationOf(session.Ctx()));
    const bool slash = read.symbol && read.symbol->bassPitch >= 0 && read.symbol->bassPitch != read.symbol->rootPitch;
    try {
      ShapeResult result = CalculateShapes(session, request);
      if (!slash && result.Shapes.empty()) {
        request.bass = "any";
        result = CalculateShapes(session, request);
      }
      if (result.Shapes.empty()) {
        chosen.errors.push_back("no shape of " + chord + " on " + std::string(tuning));
        continue;
      }
      chosen.chords.emplace_back(chord, std::move(result));
    } catch (const CliError& error) {
      chosen.errors.emplace_back(error.what());
    }
  }
  return chosen;
}

DefinedSong DefineSongChords(CliSession& session, std::string_view song, std::string_view tuning, bool fingers) {
  const SongChords chords = ChordsOfSong(song);
  std::vector<std::string> undefined;
  for (const std::string& chord : chords.used) {
    if (std::find(chords.defined.begin(), chords.defined.end(), chord) == chords.defined.end()) {
      undefined.push_back(chord);
    }
  }
  ChosenShapes chosen = ChooseShapes(session, undefined, tuning);
  std::vector<std::string> defines;
  for (const auto& [chord, result] : chosen.chords) {
    defines.push_back(
        DefineDirective(chord, result.Shapes.front(), fingers ? DefineFingers::Written : DefineFingers::Left));
  }
  return {WithLinesAfterHeader(song, defines), std::move(chosen.errors)};
}

}  // namespace fretwise::cli
