#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/finder/chord_lookup.h"
#include "core/finder/chord_names.h"
#include "core/finder/pick_state.h"

namespace fretwise::cli {

class CliSession;
class JsonText;

// The chord finder after a series of clicks, and its result line.
struct Identification {
  FinderPicks picks;
  FinderResult result;
  ChordReadings readings;  // every reading of the picked notes as a catalogue chord
  NoteSpelling spelling = NoteSpelling::Classic;
  NoteNotation notation = NoteNotation::English;
  std::string writtenResult;  // the result line with its root written in notation
};

// Selects the tuning, clicks picks ("S:F", in click order, the first the root)
// as the finder window takes them and looks the chord up in the session's
// chord list, with the session's Capo, Spelling and Notation. Throws CliError(2, ...) for an unknown or undrawable tuning, a
// malformed or off-board pick, a pick the finder refuses (its own message,
// on one line) and when no pick was recorded.
Identification Identify(CliSession& session, std::string_view tuning, const std::vector<std::string>& picks);

// The object of identify --json, on one line or indented by indent spaces a
// level (see JsonText).
std::string IdentifyJson(const Identification& identification, int indent = -1);
// The same object written on json.
void WriteIdentifyJson(JsonText& json, const Identification& identification);

}  // namespace fretwise::cli
