#include "core/access/spoken_texts.h"

#include <algorithm>
#include <array>

#include "core/finder/pick_labels.h"
#include "core/finder/pick_state.h"
#include "core/model/note.h"
#include "core/shapes/selection_shapes.h"
#include "core/shapes/shape_diagram.h"
#include "core/view/voicing_table.h"

namespace fretwise {

namespace {

std::string Ordinal(int n) {
  const int tens = n % 100;
  const char* suffix = "th";
  if (tens < 11 || tens > 13) {
    constexpr std::array<const char*, 4> kSuffixes{"th", "st", "nd", "rd"};
    if (n % 10 >= 1 && n % 10 <= 3) suffix = kSuffixes[n % 10];
  }
  return std::to_string(n) + suffix;
}

// The pitch (no octave) of note as the chord tone of interval, spelled from
// tonic and written in notation.
std::string TonePitch(NoteCode note, IntervalCode interval, std::string_view tonic, NoteSpelling spelling,
                      NoteNotation notation) {
  if (note < 0) return "?";
  const int degree = IntervalDegree(TNote().IntervalName(interval));
  return WriteNote(ToneName(note % 16, degree, tonic, spelling), notation);
}

}  // namespace

std::string SpokenInterval(std::string_view intervalName) {
  const int degree = IntervalDegree(intervalName);
  if (degree == 0) return std::string(intervalName);
  if (intervalName == "1") return "root";
  std::string spoken;
  if (intervalName.starts_with('#')) spoken = "sharp ";
  if (intervalName.starts_with('b')) spoken = "flat ";
  return spoken + Ordinal(degree);
}

std::string SpokenString(const VoicingResult& result, int t) {
  return "string " + std::to_string(t) + ' ' + WriteNote(OpenNoteName(result.Fretboard, t, result.Spelling), result.Notation);
}

std::string SpokenFret(int fret) { return fret == 0 ? "open" : "fret " + std::to_string(fret); }

std::string SpokenBlock(const VoicingResult& result, int rootString) {
  int lowest = kFrets;
  int highest = -1;
  for (int t = 1; t <= result.StringCount(); ++t) {
    const FretRow row = RowOf(result, rootString, t);
    for (int f = 0; f < kFrets; ++f) {
      if (row[f] < 0) continue;
      lowest = std::min(lowest, f);
      highest = std::max(highest, f);
    }
  }
  std::string text = "Root on string " + std::to_string(rootString) + ", " +
                     WriteNote(OpenNoteName(result.Fretboard, rootString, result.Spelling), result.Notation) + ", ";
  if (highest < 0) return text + "no chord tones";
  if (lowest == 0) return text + (highest == 0 ? "open strings" : "open string to fret " + std::to_string(highest));
  return text + "frets " + std::to_string(lowest) + " to " + std::to_string(highest);
}

std::string SpokenCell(const VoicingResult& result, int rootString, int t, int fret) {
  std::string text = SpokenString(result, t) + ", " + SpokenFret(fret) + ": ";
  const FretRow row = RowOf(result, rootString, t);
  if (fret < 0 || fret >= kFrets || row[fret] < 0) return text + "no chord tone";
  const NoteCode note = result.Fretboard.NoteAt(t, fret);
  return text + TonePitch(note, row[fret], result.KeyText, result.Spelling, result.Notation) + ", " +
         SpokenInterval(TNote().IntervalName(row[fret]));
}

std::string SpokenShape(const ShapeResult& result, const Shape& shape) {
  const TNote names;
  std::string notes;
  std::string intervals;
  std::string fingers;
  for (std::size_t s = 0; s < shape.frets.size(); ++s) {
    if (shape.frets[s] < 0) continue;
    const auto join = [](std::string& list, std::string_view item) { list.append(list.empty() ? "" : " ").append(item); };
    join(notes, TonePitch(shape.notes[s], shape.intervals[s], result.KeyText, result.Spelling, result.Notation));
    join(intervals, names.IntervalName(shape.intervals[s]));
    if (s < shape.fingers.size() && shape.fingers[s] > 0) join(fingers, std::to_string(shape.fingers[s]));
  }
  std::string text = ChordChart(shape) + ": " + notes + ", " + intervals;
  return fingers.empty() ? text + ", open strings only" : text + ", fingers " + fingers;
}

std::string SpokenPick(const FinderPicks& picks, int s, NoteSpelling spelling, NoteNotation notation) {
  std::string text =
      "string " + std::to_string(s) + ' ' + WriteNote(OpenNoteName(picks.Fretboard(), s, spelling), notation) + ": ";
  const auto pick = picks.PickOf(s);
  if (!pick) return text + "no pick";
  const PickLabel note = PickLabelOf(picks, s, false, spelling, notation);
  const std::string interval = SpokenInterval(TNote().IntervalName(pick->value));
  return text + SpokenFret(pick->position) + ", " + note.text + ", " + interval;
}

std::string SpokenFinderCursor(const FinderPicks& picks, int s, int fret, NoteSpelling spelling,
                               NoteNotation notation) {
  const NoteCode note = picks.Fretboard().NoteAt(s, fret);
  const std::string pitch = note < 0 ? std::string("?") : WriteNote(PlainPitchName(note % 16, spelling), notation);
  return "cursor at " + SpokenFret(fret) + ": " + pitch;
}

}  // namespace fretwise
