#include "cli/identify_report.h"

#include <algorithm>
#include <charconv>

#include "cli/cli_error.h"
#include "cli/cli_session.h"
#include "cli/json_text.h"
#include "core/finder/finder_actions.h"
#include "core/finder/finder_tuning.h"
#include "core/finder/pick_labels.h"
#include "core/model/note.h"

namespace fretwise::cli {

namespace {

struct PickArg {
  int string = 0;
  int position = 0;
};

// The number must fill the whole text: "3x" leaves a rest and is refused, as is an empty text.
bool ParseNumber(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() && !text.empty();
}

// "5:3" gives string 5, position 3. "5:3:1" splits at the first colon and fails on "3:1". Ranges
// are left to Identify, which knows the board: "0:3" parses here and is refused there.
PickArg ParsePick(const std::string& text) {
  const auto colon = text.find(':');
  PickArg pick;
  if (colon == std::string::npos || !ParseNumber(std::string_view(text).substr(0, colon), pick.string) ||
      !ParseNumber(std::string_view(text).substr(colon + 1), pick.position)) {
    throw CliError(2, "bad pick: " + text + " (expected STRING:FRET)");
  }
  return pick;
}

}  // namespace

Identification Identify(CliSession& session, std::string_view tuning, const std::vector<std::string>& picks) {
  session.SelectTuning(tuning);
  Context& ctx = session.Ctx();
  const PrivateProfile::ReadScope oneLook(ctx.Profile);
  const NoteSpelling spelling = ctx.Settings.Spelling;
  Identification found{
      FinderPicks(FinderTuningText(ctx.Profile, ctx.Lists.TuningCombo), ctx.Settings.Capo), {}, {}, spelling,
      NotationOf(ctx), {}};
  FinderPicks& board = found.picks;
  if (!board.Drawable()) {
    throw CliError(2, "tuning " + std::string(tuning) + " has " + std::to_string(board.StringCount()) +
                          " strings; the chord finder draws 4 to 12");
  }

  for (const std::string& text : picks) {
    const PickArg pick = ParsePick(text);
    if (pick.string < 1 || pick.string > board.Rows() || pick.position < 0 || pick.position >= kFrets) {
      throw CliError(2, "pick " + text + " is off the fretboard (strings 1.." + std::to_string(board.Rows()) +
                            ", fret positions 0..11)");
    }
    // The window's text asks to clear the board; on the command line the
    // picks themselves are the problem.
    if (LeftClick(board, pick.string, pick.position).action == LeftClickAction::RefuseRootMove) {
      throw CliError(2, "pick " + text + " would move the root: the first pick, on string " +
                            std::to_string(pick.string) + ", is the root and stays where it is");
    }
  }

  auto result = ResultText(board, session.Chords(), ctx.Profile, spelling);
  if (!result) throw CliError(2, "no pick was recorded");
  found.result = std::move(*result);
  found.writtenResult = found.notation == NoteNotation::English
                            ? found.result.text
                            : ResultText(board, session.Chords(), ctx.Profile, spelling, found.notation)->text;
  found.readings = ReadChords(board, session.Chords(), ctx.Profile, spelling);
  return found;
}

std::string IdentifyJson(const Identification& identification, int indent) {
  JsonText json(1024, indent);
  WriteIdentifyJson(json, identification);
  return json.Text();
}

void WriteIdentifyJson(JsonText& json, const Identification& identification) {
  const FinderPicks& picks = identification.picks;
  const FinderResult& result = identification.result;
  const TNote notes;
  const NoteNotation notation = identification.notation;
  const bool written = notation != NoteNotation::English;
  json.BeginObject().Key("result").String(result.text);
  if (written) {
    json.Key("notation").String(NotationName(notation)).Key("result_written").String(identification.writtenResult);
  }
  json.Key("intervals").BeginArray();
  for (const IntervalCode v : picks.Intervals()) {
    if (v < 0) break;
    json.String(notes.IntervalName(v));
  }
  json.EndArray().Key("chord").StringOrNull(result.chord).Key("labels").BeginArray();
  for (int s = 1; s <= picks.Rows(); ++s) {
    const auto pick = picks.PickOf(s);
    if (!pick) continue;
    json.BeginObject().Key("string").Int(s).Key("fret").Int(pick->position);
    json.Key("interval").String(PickLabelOf(picks, s, true).text);
    json.Key("note").String(PickLabelOf(picks, s, false, identification.spelling).text);
    if (written) json.Key("note_written").String(PickLabelOf(picks, s, false, identification.spelling, notation).text);
    json.EndObject();
  }
  json.EndArray().Key("names").BeginArray();
  for (const ChordReading& reading : identification.readings.names) {
    json.BeginObject().Key("name").String(reading.name);
    if (written) json.Key("name_written").String(WrittenChordName(reading, notation));
    json.Key("root").String(reading.root);
    json.Key("chord").String(reading.chord).Key("bass").String(reading.bass).Key("omitted").BeginArray();
    for (const IntervalCode code : reading.omitted) json.String(notes.IntervalName(code));
    json.EndArray().EndObject();
  }
  json.EndArray().EndObject();
}

}  // namespace fretwise::cli
