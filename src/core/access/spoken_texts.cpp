#include "core/access/spoken_texts.h"

#include <algorithm>
#include <array>

#include "core/finder/pick_labels.h"
#include "core/finder/pick_state.h"
#include "core/model/note.h"
#include "core/platform/translation.h"
#include "core/shapes/selection_shapes.h"
#include "core/shapes/shape_diagram.h"
#include "core/view/voicing_table.h"

namespace fretwise {

namespace {

// The degrees a chord's intervals name, as spoken: a language names them
// (Terz, tercera) where English counts.
constexpr std::array<const char*, 14> kDegreeNames{
    nullptr,
    FRETWISE_TR_NOOP("Spoken", "1st"),
    FRETWISE_TR_NOOP("Spoken", "2nd"),
    FRETWISE_TR_NOOP("Spoken", "3rd"),
    FRETWISE_TR_NOOP("Spoken", "4th"),
    FRETWISE_TR_NOOP("Spoken", "5th"),
    FRETWISE_TR_NOOP("Spoken", "6th"),
    FRETWISE_TR_NOOP("Spoken", "7th"),
    FRETWISE_TR_NOOP("Spoken", "8th"),
    FRETWISE_TR_NOOP("Spoken", "9th"),
    FRETWISE_TR_NOOP("Spoken", "10th"),
    FRETWISE_TR_NOOP("Spoken", "11th"),
    FRETWISE_TR_NOOP("Spoken", "12th"),
    FRETWISE_TR_NOOP("Spoken", "13th"),
};

std::string Ordinal(int n) {
  if (n > 0 && static_cast<std::size_t>(n) < kDegreeNames.size()) return Translated("Spoken", kDegreeNames[n]);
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
  if (intervalName == "1") return Translated("Spoken", "root");
  if (intervalName.starts_with('#')) return FillArgs(Translated("Spoken", "sharp %1"), {Ordinal(degree)});
  if (intervalName.starts_with('b')) return FillArgs(Translated("Spoken", "flat %1"), {Ordinal(degree)});
  return Ordinal(degree);
}

std::string SpokenString(const VoicingResult& result, int t) {
  return FillArgs(Translated("Spoken", "string %1 %2"),
                  {std::to_string(t), WriteNote(OpenNoteName(result.Fretboard, t, result.Spelling), result.Notation)});
}

std::string SpokenFret(int fret) {
  return fret == 0 ? Translated("Spoken", "open") : FillArgs(Translated("Spoken", "fret %1"), {std::to_string(fret)});
}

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
  const std::string string = std::to_string(rootString);
  const std::string open = WriteNote(OpenNoteName(result.Fretboard, rootString, result.Spelling), result.Notation);
  if (highest < 0) return FillArgs(Translated("Spoken", "Root on string %1, %2, no chord tones"), {string, open});
  if (lowest == 0 && highest == 0) {
    return FillArgs(Translated("Spoken", "Root on string %1, %2, open strings"), {string, open});
  }
  if (lowest == 0) {
    return FillArgs(Translated("Spoken", "Root on string %1, %2, open string to fret %3"),
                    {string, open, std::to_string(highest)});
  }
  return FillArgs(Translated("Spoken", "Root on string %1, %2, frets %3 to %4"),
                  {string, open, std::to_string(lowest), std::to_string(highest)});
}

std::string SpokenCell(const VoicingResult& result, int rootString, int t, int fret) {
  const std::string string = SpokenString(result, t);
  const FretRow row = RowOf(result, rootString, t);
  if (fret < 0 || fret >= kFrets || row[fret] < 0) {
    return FillArgs(Translated("Spoken", "%1, %2: no chord tone"), {string, SpokenFret(fret)});
  }
  const NoteCode note = result.Fretboard.NoteAt(t, fret);
  return FillArgs(Translated("Spoken", "%1, %2: %3, %4"),
                  {string, SpokenFret(fret), TonePitch(note, row[fret], result.KeyText, result.Spelling, result.Notation),
                   SpokenInterval(TNote().IntervalName(row[fret]))});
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
  const std::string chart = ChordChart(shape);
  if (fingers.empty()) {
    return FillArgs(Translated("Spoken", "%1: %2, %3, open strings only"), {chart, notes, intervals});
  }
  return FillArgs(Translated("Spoken", "%1: %2, %3, fingers %4"), {chart, notes, intervals, fingers});
}

std::string SpokenPick(const FinderPicks& picks, int s, NoteSpelling spelling, NoteNotation notation) {
  const std::string string = FillArgs(Translated("Spoken", "string %1 %2"),
                                      {std::to_string(s), WriteNote(OpenNoteName(picks.Fretboard(), s, spelling), notation)});
  const auto pick = picks.PickOf(s);
  if (!pick) return FillArgs(Translated("Spoken", "%1: no pick"), {string});
  const PickLabel note = PickLabelOf(picks, s, false, spelling, notation);
  const std::string interval = SpokenInterval(TNote().IntervalName(pick->value));
  return FillArgs(Translated("Spoken", "%1: %2, %3, %4"), {string, SpokenFret(pick->position), note.text, interval});
}

std::string SpokenFinderCursor(const FinderPicks& picks, int s, int fret, NoteSpelling spelling,
                               NoteNotation notation) {
  const NoteCode note = picks.Fretboard().NoteAt(s, fret);
  const std::string pitch = note < 0 ? std::string("?") : WriteNote(PlainPitchName(note % 16, spelling), notation);
  return FillArgs(Translated("Spoken", "cursor at %1: %2"), {SpokenFret(fret), pitch});
}

}  // namespace fretwise
