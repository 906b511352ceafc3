#include "core/view/search_voicings.h"

#include <algorithm>
#include <array>

#include "core/context.h"
#include "core/model/note.h"
#include "core/model/tokens.h"
#include "core/platform/selection_list.h"
#include "core/settings/chord_definitions.h"
#include "core/settings/profile_document.h"

namespace fretwise {

namespace {

// The note on every string 1..N and fret 0..11: the same for every root string.
using NoteGrid = std::array<std::array<NoteCode, kFrets>, kMaxStrings + 1>;

NoteGrid NotesOf(const TFretboard& fretboard) {
  NoteGrid grid{};
  for (int t = 1; t <= fretboard.Strings(); ++t) {
    for (int f = 0; f < kFrets; ++f) grid[t][f] = fretboard.NoteAt(t, f);
  }
  return grid;
}

// FindNote of every note against the chord notes of one root string, as a
// table: the interval of the first chord note that matches, by note code when
// strict, else by pitch class; -1 where none does.
class ChordTones {
 public:
  ChordTones(const NoteList& chordNotes, const IntervalList& intervals, bool strict) : strict_(strict) {
    byNote_.fill(-1);
    for (int i = kListSize - 1; i >= 0; --i) {
      const NoteCode entry = chordNotes[i];
      if (entry < 0 || entry >= kNoteCodes) continue;
      byNote_[strict ? entry : entry % 16] = intervals[i];
    }
  }
  IntervalCode At(NoteCode note) const {
    if (note < 0) return -1;
    if (strict_) return note < kNoteCodes ? byNote_[note] : -1;
    return byNote_[note % 16];
  }

 private:
  static constexpr int kNoteCodes = 10 * 16;  // octaves 0..9
  bool strict_;
  std::array<IntervalCode, kNoteCodes> byNote_;
};

void FillWindow(const ChordTones& tones, const NoteGrid& notes, int t, int from, int to, FretRow& row) {
  for (int f = from; f <= to; ++f) {
    const IntervalCode v = tones.At(notes[t][f]);
    if (v >= 0) row[f] = v;
  }
}

// ChordNotes of a root, from the structure's intervals parsed once.
void ChordNotesOf(const TNote& note, NoteCode root, const IntervalList& intervals, NoteList& list) {
  for (int i = 0; i < kListSize; ++i) list[i] = note.Transpose(root, intervals[i], true);
}

// The voicing of root string s; the chord notes are rebuilt from the root
// found there. A string where the root cannot be placed (no first chord note,
// or no open note) keeps an empty voicing and leaves the chord notes alone.
void SearchRootString(const TNote& note, VoicingResult& result, const NoteGrid& notes, int s, bool strict) {
  const int n = result.StringCount();
  const int e = result.Fretboard.FretOf(s, result.ChordNotes[0]);
  if (e < 0) return;
  ChordNotesOf(note, notes[s][e], result.Intervals, result.ChordNotes);
  const ChordTones tones(result.ChordNotes, result.Intervals, strict);
  const int from = std::max(e - result.FretHalfWidth, 0);
  const int to = std::min(e + result.FretHalfWidth, kFrets - 1);
  TVoicing& voicing = result.Voicings[s - 1];

  FretRow row;
  voicing.GetRow(s, row);
  row[e] = result.Intervals[0];
  if (result.ChordName.starts_with('_')) FillWindow(tones, notes, s, from, to, row);
  voicing.SetRow(s, row);

  auto other = [&](int t) {
    voicing.GetRow(t, row);
    FillWindow(tones, notes, t, from, to, row);
    voicing.SetRow(t, row);
  };
  for (int t = s + 1; t <= n; ++t) other(t);
  for (int t = s - 1; t >= 1; --t) other(t);
}

}  // namespace

SelectionTexts ReadSelection(const Selection& lists) {
  SelectionTexts texts;
  texts.Key = SelectedText(lists.KeyCombo, kKeyTextCapacity);
  texts.Chord = SelectedText(lists.ChordCombo, kChordNameCapacity);
  texts.FretWindow = SelectedText(lists.FretCombo, kNumberTextCapacity);
  texts.RootStrings = SelectedText(lists.RootStringCombo, kNumberTextCapacity);
  texts.Tuning = SelectedText(lists.TuningCombo, kSelectionTextCapacity);
  return texts;
}

std::optional<VoicingResult> SearchVoicings(const Context& ctx, const SelectionTexts& selection) {
  if (selection.Key.empty() || selection.Chord.empty() || selection.FretWindow.empty() ||
      selection.RootStrings.empty() || selection.Tuning.empty()) {
    return std::nullopt;
  }
  const TNote note;
  VoicingResult result;
  result.KeyText = selection.Key;
  const NoteCode key = note.ParseNote(result.KeyText);
  result.ChordName = selection.Chord;
  // One look at the file for both definitions; the chord's comes parsed.
  const PrivateProfile::ReadScope oneLook(ctx.Profile);
  const std::shared_ptr<const ProfileDocument> document = ctx.Profile.Document();
  const ChordDefinitions::Definition* chord = document->Derived<ChordDefinitions>().Find(result.ChordName);
  if (chord == nullptr) chord = &ChordDefinitions::Empty();
  result.StructureText = std::string(chord->text);
  result.Intervals = chord->intervals;
  ChordNotesOf(note, key, result.Intervals, result.ChordNotes);
  result.KeyNotes = result.ChordNotes;

  result.TuningName = selection.Tuning;
  result.TuningText = ctx.Profile.GetString("Tunings", result.TuningName, "", kDefinitionCapacity);
  result.Fretboard = TFretboard(result.TuningText).WithCapo(ctx.Settings.Capo);
  result.Spelling = ctx.Settings.Spelling;
  const int n = result.StringCount();
  result.RootStringCount = static_cast<std::int16_t>(std::clamp<int>(LeadingNumber(selection.RootStrings), 0, n));
  result.FretHalfWidth = static_cast<std::int16_t>(std::clamp<int>(LeadingNumber(selection.FretWindow), 0, kFrets - 1));

  for (int s = 1; s <= n; ++s) result.Voicings[s - 1] = TVoicing(n);
  const NoteGrid notes = NotesOf(result.Fretboard);
  for (int s = n; s >= 1; --s) SearchRootString(note, result, notes, s, ctx.Run.StrictMode);
  return result;
}

NoteList FinishPlayList(const NoteList& chordNotes) {
  NoteList list = EmptyList();
  int octaveOffset = 0;
  int previous = 0;
  for (int i = 0; i < kListSize && chordNotes[i] >= 0; ++i) {
    const int pitch = chordNotes[i] % 16;
    if (pitch < previous) ++octaveOffset;
    list[i] = static_cast<NoteCode>((4 + octaveOffset) * 16 + pitch);
    previous = pitch;
  }
  return list;
}

}  // namespace fretwise
