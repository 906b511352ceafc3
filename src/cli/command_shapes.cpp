#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>

#include "cli/cli_error.h"
#include "cli/cli_session.h"
#include "cli/commands.h"
#include "cli/shape_report.h"
#include "cli/song_defines.h"

namespace fretwise::cli {

namespace {

struct ShapesArgs {
  ShapeRequest request;
  NoteArgs notes;
  bool json = false;
  ChordProArgs chordpro;
};

void Shapes(const GlobalOptions& global, const ShapesArgs& args) {
  CliSession session(global.ini, args.request.strict);
  const NoteOverride notes(session, args.notes);
  const ShapeResult result = CalculateShapes(session, args.request);
  if (args.chordpro.on) {
    std::cout << ShapeDefines(result, args.request.symbol, args.chordpro, args.request.limit);
  } else if (args.json) {
    std::cout << ShapeJson(result, args.request.limit) << '\n';
  } else {
    std::cout << ShapeText(result, args.request.limit);
  }
}

}  // namespace

// The playable shapes of a chord on a tuning, best first.
void AddShapesCommand(CLI::App& app, const GlobalOptions& global) {
  auto args = std::make_shared<ShapesArgs>();
  CLI::App* command = app.add_subcommand("shapes", "list the playable shapes of a chord, best first");
  CLI::Option* key = command->add_option("--key", args->request.key, "key: C C# Db D D# Eb E F F# Gb G G# Ab A A# Bb B");
  CLI::Option* chord = command->add_option("--chord", args->request.chord, "chord name as listed");
  AddSymbolOption(*command, args->request.symbol, key, chord);
  command->add_option("--tuning", args->request.tuning, "tuning name as listed")->required();
  command->add_flag("--strict", args->request.strict, "chord tones only at the octave written above the bass root");
  command->add_option("--bass", args->request.bass,
                      "lowest note: root or any chord tone (default: any on a re-entrant tuning or one of four "
                      "courses from C3 up, root otherwise)")
      ->check(CLI::IsMember({"root", "any"}));
  command->add_option("--max-span", args->request.maxSpan, "frets the fretted notes may cover, 1..24 (default 4)");
  command->add_option("--max-fret", args->request.maxFret, "highest fret used, 1..24 (default 15)");
  command->add_option("--limit", args->request.limit,
                      "shapes listed, 0 for all (default 12); JSON \"truncated\" says when more exist")
      ->check([](const std::string& text) { return text.starts_with('-') ? "must be 0 or more" : std::string(); });
  command->add_flag("--json", args->json, "print one JSON object");
  AddChordProOptions(*command, args->chordpro);
  AddNoteOptions(*command, args->notes);
  command->callback([&global, args] { Shapes(global, *args); });
}

}  // namespace fretwise::cli
