#include "core/view/voicing_table.h"

#include <algorithm>

#include "core/model/note.h"
#include "core/model/tokens.h"
#include "core/model/voicing.h"
#include "core/notation/notation.h"
#include "core/platform/translation.h"
#include "core/spelling/spelling.h"

namespace fretwise {

namespace {

// The open notes of a tuning definition: from its first space on, the run of
// spaces there skipped.
std::string_view OpenNotesText(std::string_view definition) {
  const std::size_t space = definition.find(' ');
  if (space == std::string_view::npos) return {};
  // For "6  E A" the first space is at 1 and the notes start at 3; only spaces after the count
  // give an empty view.
  const std::size_t notes = definition.find_first_not_of(' ', space);
  return notes == std::string_view::npos ? std::string_view{} : definition.substr(notes);
}

}  // namespace

// Neither number needs a check by the caller: out of range, either one gives an empty row.
FretRow RowOf(const VoicingResult& result, int rootString, int t) {
  FretRow row;
  result.Voicings[rootString - 1].GetRow(t, row);
  return row;
}

std::string WrittenOpenNotes(std::string_view notes, NoteNotation notation) {
  if (notation == NoteNotation::English) return std::string(notes);
  std::string written;
  const TNote note;
  std::size_t at = 0;
  while (at < notes.size()) {
    const std::size_t end = std::min(notes.find(' ', at), notes.size());
    const std::string_view word = notes.substr(at, end - at);
    written += note.IsNote(word) ? WriteNote(word, notation) : std::string(word);
    if (end < notes.size()) written += ' ';
    at = end + 1;
  }
  return written;
}

std::array<std::string, 4> HeaderLines(const VoicingResult& result, bool strict, NoteNotation notation) {
  std::array<std::string, 4> lines;
  const std::string key = WriteNote(result.KeyText, notation);
  const std::string chord = key + " " + std::string(result.ChordName.View());
  lines[0] = strict ? FillArgs(Translated("View", "* Fretboard view for: %1 (strict)"), {chord})
                    : FillArgs(Translated("View", "* Fretboard view for: %1"), {chord});
  lines[1] = FillArgs(Translated("View", "Interval structure: %1"), {result.StructureText});
  std::string tones;
  for (const std::string& name : ChordToneNames(result)) {
    tones += WriteNote(name, notation);
    tones += ' ';
  }
  lines[2] = FillArgs(Translated("View", "For key %1: %2"), {key, tones});
  const int capo = result.Fretboard.Capo();
  if (capo == 0) {
    lines[3] = FillArgs(Translated("View", "Tuning = %1 (%2)"),
                        {result.TuningName, WrittenOpenNotes(OpenNotesText(result.TuningText), notation)});
  } else {
    std::string open;
    for (int s = result.StringCount(); s >= 1; --s) {
      open += WriteNote(OpenNoteName(result.Fretboard, s, result.Spelling), notation);
      if (s > 1) open += ' ';
    }
    lines[3] =
        FillArgs(Translated("View", "Tuning = %1, capo %2 (%3)"), {result.TuningName, std::to_string(capo), open});
  }
  return lines;
}

namespace {

// The pitch names of notes up to the first missing one, entry i spelled as
// the chord tone of the structure's interval i.
std::vector<std::string> ToneNames(const VoicingResult& result, const NoteList& notes) {
  const TokenRange tokens(result.StructureText, kListTextChars);
  auto token = tokens.begin();
  std::vector<std::string> names;
  names.reserve(kListSize);
  for (int i = 0; i < kListSize && notes[i] >= 0; ++i) {
    const int degree = token != tokens.end() ? IntervalDegree(*token++) : 0;
    names.push_back(ToneName(notes[i] % 16, degree, result.KeyText, result.Spelling));
  }
  return names;
}

}  // namespace

std::vector<std::string> ChordToneNames(const VoicingResult& result) { return ToneNames(result, result.ChordNotes); }

std::vector<std::string> PlayListNames(const VoicingResult& result, const NoteList& playList, NoteNotation notation) {
  // Named from the notes that sound, not from the chord notes the root
  // strings left: the two differ when the structure does not start at 1.
  const std::vector<std::string> tones = ToneNames(result, playList);
  std::vector<std::string> names;
  names.reserve(tones.size());
  for (std::size_t i = 0; i < tones.size(); ++i) names.push_back(WriteNote(SpelledNoteName(playList[i], tones[i]), notation));
  return names;
}

// With 6 strings and a count of 2 this is 5, so strings 6 and 5 have blocks.
int LastShownRootString(const VoicingResult& result) { return result.StringCount() - result.RootStringCount + 1; }

namespace {

std::string WrittenOpenNote(const VoicingResult& result, int s, NoteNotation notation) {
  return WriteNote(OpenNoteName(result.Fretboard, s, result.Spelling), notation);
}

std::string TitleOf(int rootString, std::string_view openNote) {
  return FillArgs(Translated("View", "Root/bass note on string %1 (%2)"), {std::to_string(rootString), openNote});
}

std::string LabelOf(const VoicingResult& result, int rootString, int t, std::string_view openNote) {
  // "[%2d]" by hand: this runs for every string of every block of a paint.
  std::string label = "[";
  label += t >= 0 && t < 10 ? ' ' : static_cast<char>('0' + (t / 10) % 10);
  label += static_cast<char>('0' + (t < 0 ? 0 : t % 10));
  label += ']';
  label += openNote;
  label += ':';
  const FretRow row = RowOf(result, rootString, t);
  if (row[0] < 0) {
    const bool empty = std::all_of(row.begin(), row.end(), [](std::int16_t slot) { return slot < 0; });
    label += empty ? " X " : "   ";
  }
  return label;
}

}  // namespace

OpenNoteTexts::OpenNoteTexts(const VoicingResult& result, NoteNotation notation) {
  texts_.reserve(static_cast<std::size_t>(std::max<int>(result.StringCount(), 0)));
  for (int s = 1; s <= result.StringCount(); ++s) texts_.push_back(WrittenOpenNote(result, s, notation));
}

std::string_view OpenNoteTexts::Of(int s) const {
  if (s < 1 || static_cast<std::size_t>(s) > texts_.size()) return "??";
  return texts_[static_cast<std::size_t>(s - 1)];
}

std::string BlockTitle(const VoicingResult& result, int rootString, NoteNotation notation) {
  return TitleOf(rootString, WrittenOpenNote(result, rootString, notation));
}

std::string BlockTitle(int rootString, const OpenNoteTexts& openNotes) {
  return TitleOf(rootString, openNotes.Of(rootString));
}

std::string RowLabel(const VoicingResult& result, int rootString, int t, NoteNotation notation) {
  return LabelOf(result, rootString, t, WrittenOpenNote(result, t, notation));
}

std::string RowLabel(const VoicingResult& result, int rootString, int t, const OpenNoteTexts& openNotes) {
  return LabelOf(result, rootString, t, openNotes.Of(t));
}

std::array<std::string_view, kFrets> RowCells(const VoicingResult& result, int rootString, int t) {
  const TNote note;
  const FretRow row = RowOf(result, rootString, t);
  std::array<std::string_view, kFrets> cells;
  for (int f = 0; f < kFrets; ++f) cells[f] = note.IntervalName(row[f]);
  return cells;
}

}  // namespace fretwise
