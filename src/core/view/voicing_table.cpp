#include "core/view/voicing_table.h"

#include <algorithm>

#include "core/model/note.h"
#include "core/model/voicing.h"

namespace fretwise {

namespace {

// The open notes of a tuning definition: from its first space on, the run of
// spaces there skipped.
std::string_view OpenNotesText(std::string_view definition) {
  const std::size_t space = definition.find(' ');
  if (space == std::string_view::npos) return {};
  const std::size_t notes = definition.find_first_not_of(' ', space);
  return notes == std::string_view::npos ? std::string_view{} : definition.substr(notes);
}

}  // namespace

FretRow RowOf(const VoicingResult& result, int rootString, int t) {
  FretRow row;
  row.fill(-1);
  if (rootString >= 1 && rootString <= kMaxStrings) result.Voicings[rootString - 1].GetRow(t, row);
  return row;
}

std::array<std::string, 4> HeaderLines(const VoicingResult& result, bool strict) {
  std::array<std::string, 4> lines;
  lines[0] = "* Fretboard view for: " + result.KeyText + " " + result.ChordName;
  if (strict) lines[0] += " (strict)";
  lines[1] = "Interval structure: " + result.StructureText;
  lines[2] = "For key " + result.KeyText + ": ";
  TNote note;
  for (int i = 0; i < kListSize && result.ChordNotes[i] >= 0; ++i) {
    std::string_view name = note.NoteName(result.ChordNotes[i]);
    name.remove_suffix(1);  // the octave digit
    lines[2] += name;
    lines[2] += ' ';
  }
  lines[3] = "Tuning = " + result.TuningName + " (" + std::string(OpenNotesText(result.TuningText)) + ")";
  return lines;
}

int LastShownRootString(const VoicingResult& result) { return result.StringCount() - result.RootStringCount + 1; }

std::string BlockTitle(const VoicingResult& result, int rootString) {
  TNote note;
  return "Root/bass note on string " + std::to_string(rootString) + " (" +
         std::string(note.NoteName(result.Fretboard.OpenNote(rootString))) + ")";
}

std::string RowLabel(const VoicingResult& result, int rootString, int t) {
  // "[%2d]" by hand: this runs for every string of every block of a paint.
  std::string label = "[";
  label += t >= 0 && t < 10 ? ' ' : static_cast<char>('0' + (t / 10) % 10);
  label += static_cast<char>('0' + (t < 0 ? 0 : t % 10));
  label += ']';
  TNote note;
  label += note.NoteName(result.Fretboard.OpenNote(t));
  label += ':';
  const FretRow row = RowOf(result, rootString, t);
  if (row[0] < 0) {
    const bool empty = std::all_of(row.begin(), row.end(), [](std::int16_t slot) { return slot < 0; });
    label += empty ? " X " : "   ";
  }
  return label;
}

std::array<std::string_view, kFrets> RowCells(const VoicingResult& result, int rootString, int t) {
  const TNote note;
  const FretRow row = RowOf(result, rootString, t);
  std::array<std::string_view, kFrets> cells;
  for (int f = 0; f < kFrets; ++f) cells[f] = note.IntervalName(row[f]);
  return cells;
}

}  // namespace fretwise
