#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/shapes/selection_shapes.h"

namespace CLI {
class App;
}

namespace fretwise::cli {

class CliSession;

struct ChordProArgs {
  bool on = false;         // shapes --chordpro
  bool noFingers = false;  // --no-fingers: frets only, for readers of the older format
};

// Adds --chordpro and --no-fingers to the shapes command.
void AddChordProOptions(CLI::App& command, ChordProArgs& args);

// The first limit shapes (0: all) as {define} lines, named symbol, or when
// that is empty the key and the chord's written quality.
std::string ShapeDefines(const ShapeResult& result, std::string_view symbol, const ChordProArgs& args,
                         std::size_t limit);

// A song with a {define} for each chord it uses and does not define itself.
struct DefinedSong {
  std::string text;                 // the song, the defines after its header
  std::vector<std::string> errors;  // one a chord that could not be read or placed
};

// The best shape of each of chords on tuning (selected on the session): with
// the slash bass when there is one, else with the bass the tuning's chord
// books use (shapes' default), else with any bass.
struct ChosenShapes {
  std::vector<std::pair<std::string, ShapeResult>> chords;  // each with its best shape first
  std::vector<std::string> errors;  // one a chord that could not be read or placed
};
ChosenShapes ChooseShapes(CliSession& session, const std::vector<std::string>& chords, std::string_view tuning);

// The song with a {define} of the chosen shape of each chord it uses and
// does not define itself.
DefinedSong DefineSongChords(CliSession& session, std::string_view song, std::string_view tuning,
                             bool fingers);

}  // namespace fretwise::cli
