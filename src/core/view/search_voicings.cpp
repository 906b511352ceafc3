#include "core/view/search_voicings.h"

#include <algorithm>
#include <array>

#include "core/context.h"
#include "core/model/note.h"
#include "core/model/tokens.h"
#include "core/platform/selection_list.h"
#include "core/settings/chord_definitions.h"
#include "core/settings/profile_document.h"
#include "core/settings/tuning_definitions.h"

namespace fretwise {

namespace {

// FindNote of every note against the chord notes of one root string, as a
// table: the interval of the first chord note that matches, by note code when
// strict, else by pitch class; -1 where none does. A note is looked up by its
// slot, worked out once per search.
class ChordTones {
 public:
  static constexpr int kNoteCodes = 10 * 16;  // octaves 0..9
  static constexpr int kNoSlot = kNoteCodes;  // never a chord tone

  static std::uint8_t Slot(NoteCode note, bool strict) {
    if (note < 0 || (strict && note >= kNoteCodes)) return kNoSlot;
    return static_cast<std::uint8_t>(strict ? note : note % 16);
  }

  ChordTones(const NoteList& chordNotes, const IntervalList& intervals, int used, bool strict) {
    byNote_.fill(-1);
    for (int i = used - 1; i >= 0; --i) {
      const NoteCode entry = chordNotes[i];
      if (entry < 0 || entry >= kNoteCodes) continue;
      byNote_[Slot(entry, strict)] = intervals[i];
    }
  }
  IntervalCode At(std::uint8_t slot) const { return byNote_[slot]; }

 private:
  std::array<IntervalCode, kNoteCodes + 1> byNote_;
};

// The slot of the note on every string 1..N and fret 0..11: the same for
// every root string.
using SlotGrid = std::array<std::array<std::uint8_t, kFrets>, kMaxStrings + 1>;

SlotGrid SlotsOf(const TFretboard& fretboard, bool strict) {
  SlotGrid grid{};
  for (int t = 1; t <= fretboard.Strings(); ++t) {
    for (int f = 0; f < kFrets; ++f) grid[t][f] = ChordTones::Slot(fretboard.NoteAt(t, f), strict);
  }
  return grid;
}

// The chord tones string t sounds inside frets from..to; nothing outside.
FretRow WindowRow(const ChordTones& tones, const SlotGrid& slots, int t, int from, int to) {
  FretRow row = kEmptyRow;
  for (int f = from; f <= to; ++f) row[f] = tones.At(slots[t][f]);
  return row;
}

// Intervals past the last valid one give no chord note whatever the root.
int UsedIntervals(const IntervalList& intervals) {
  int used = kListSize;
  while (used > 0 && intervals[used - 1] < 0) --used;
  return used;
}

// ChordNotes of a root, from the structure's intervals parsed once.
void ChordNotesOf(const TNote& note, NoteCode root, const IntervalList& intervals, int used, NoteList& list) {
  list = EmptyList();
  for (int i = 0; i < used; ++i) list[i] = note.Transpose(root, intervals[i], true);
}

// The voicing of root string s; the chord notes are rebuilt from the root
// found there. A string where the root cannot be placed (no first chord note,
// or no open note) keeps an empty voicing and leaves the chord notes alone.
void SearchRootString(const TNote& note, VoicingResult& result, const SlotGrid& slots, int used, int s,
                      bool strict) {
  const int n = result.StringCount();
  const int e = result.Fretboard.FretOf(s, result.ChordNotes[0]);
  if (e < 0) return;
  ChordNotesOf(note, result.Fretboard.NoteAt(s, e), result.Intervals, used, result.ChordNotes);
  const ChordTones tones(result.ChordNotes, result.Intervals, used, strict);
  const int from = std::max(e - result.FretHalfWidth, 0);
  const int to = std::min(e + result.FretHalfWidth, kFrets - 1);
  TVoicing& voicing = result.Voicings[s - 1];

  // The root string shows its root, and with an underscore the rest of its
  // window too; there the root's cell shows the chord tone it sounds, if any.
  const bool underscore = result.ChordName.starts_with('_');
  FretRow row = underscore ? WindowRow(tones, slots, s, from, to) : kEmptyRow;
  if (!underscore || row[e] < 0) row[e] = result.Intervals[0];
  voicing.SetRow(s, row);

  for (int t = 1; t <= n; ++t) {
    if (t != s) voicing.SetRow(t, WindowRow(tones, slots, t, from, to));
  }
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
  // Built in place: the result is a few kilobytes.
  std::optional<VoicingResult> found(std::in_place);
  VoicingResult& result = *found;
  const TNote note;
  result.KeyText = selection.Key;
  const NoteCode key = note.ParseNote(result.KeyText);
  result.ChordName = selection.Chord;
  result.TuningName = selection.Tuning;
  // One look at the file for both definitions, each parsed since the file's last change.
  const PrivateProfile::ReadScope oneLook(ctx.Profile);
  const std::shared_ptr<const ProfileDocument> document = ctx.Profile.Document();
  const ChordDefinition& chord = document->Derived<ChordDefinitions>().Of(result.ChordName);
  const TuningDefinition& tuning = document->Derived<TuningDefinitions>().Of(result.TuningName);

  result.StructureText = std::string(chord.text);
  result.Intervals = chord.intervals;
  const int used = UsedIntervals(result.Intervals);
  ChordNotesOf(note, key, result.Intervals, used, result.ChordNotes);
  result.KeyNotes = result.ChordNotes;

  result.TuningText = std::string(tuning.text);
  result.Fretboard = tuning.fretboard.WithCapo(ctx.Settings.Capo);
  result.Spelling = ctx.Settings.Spelling;
  const int n = result.StringCount();
  result.RootStringCount = static_cast<std::int16_t>(std::clamp<int>(LeadingNumber(selection.RootStrings), 0, n));
  result.FretHalfWidth = static_cast<std::int16_t>(std::clamp<int>(LeadingNumber(selection.FretWindow), 0, kFrets - 1));

  for (int s = 1; s <= n; ++s) result.Voicings[s - 1] = TVoicing(n);
  const bool strict = ctx.Run.StrictMode;
  const SlotGrid slots = SlotsOf(result.Fretboard, strict);
  for (int s = n; s >= 1; --s) SearchRootString(note, result, slots, used, s, strict);
  return found;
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
