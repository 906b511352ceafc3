#include "core/view/search_voicings.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "core/model/note.h"
#include "core/model/note_value.h"
#include "core/model/tokens.h"
#include "core/platform/selection_list.h"
#include "core/settings/chord_definitions.h"
#include "core/settings/private_profile.h"
#include "core/settings/profile_document.h"
#include "core/settings/tuning_definitions.h"

namespace fretwise {

namespace {

// The structure's valid intervals, last written first, each with its step
// in pitch class: the order in which a chord-tone table is written, so that
// the first interval written wins. Worked out once a search.
struct ChordSteps {
  explicit ChordSteps(const IntervalList& intervals, int used) {
    for (int i = used - 1; i >= 0; --i) {
      const IntervalCode value = intervals[i];
      if (value < 0 || value > TNote::kMaxInterval) continue;
      interval[count] = value;
      pitchStep[count] = static_cast<std::int8_t>(value >= 12 ? value - 12 : value);
      ++count;
    }
  }
  int count = 0;
  std::array<IntervalCode, kListSize> interval{};
  std::array<std::int8_t, kListSize> pitchStep{};
};

class ChordTones {
 public:
  static constexpr int kBelow = 12;  // strict: semitones below the root kept
  static constexpr int kEntries = 48;
  static constexpr int kNoPitch = kEntries - kFrets;  // no open note, without strict

  // The chord notes are the root raised by each interval; one past octave 9
  // does not exist. Only a root high enough to lose some asks for each.
  ChordTones(const TNote& note, NoteCode root, const ChordSteps& steps, bool strict) {
    byOffset_.fill(-1);
    const bool allExist = note.Transpose(root, TNote::kMaxInterval, true) >= 0;
    const int pitch = root % 16;
    for (int k = 0; k < steps.count; ++k) {
      const IntervalCode interval = steps.interval[k];
      if (!allExist && note.Transpose(root, interval, true) < 0) continue;
      if (strict) {
        byOffset_[kBelow + interval] = interval;
      } else {
        const int sum = pitch + steps.pitchStep[k];
        const int p = sum >= 12 ? sum - 12 : sum;
        byOffset_[p] = interval;
        byOffset_[p + 12] = interval;
      }
    }
  }

  // Frets from..to of a string read from offset, -1 elsewhere: 24 bytes as
  // three words, so that no loop is left to the compiler.
  FretRow Row(int offset, const FretRow& outside) const {
    std::array<std::uint64_t, 3> words;
    std::array<std::uint64_t, 3> mask;
    static_assert(sizeof words == sizeof(FretRow));
    std::memcpy(words.data(), &byOffset_[offset], sizeof words);
    std::memcpy(mask.data(), outside.data(), sizeof mask);
    for (int k = 0; k < 3; ++k) words[k] |= mask[k];
    FretRow row;
    std::memcpy(row.data(), words.data(), sizeof row);
    return row;
  }

  static int Semitones(NoteCode note) { return NoteValue(note).Semitones(); }

 private:
  std::array<IntervalCode, kEntries> byOffset_;
};

// Where each string's fret 0 reads in the chord tones: by pitch class, or by
// semitones from the root held to the range that still reads -1 past every
// chord tone. Worked out once a search.
class StringOffsets {
 public:
  StringOffsets(const TFretboard& fretboard, bool strict) : strict_(strict) {
    for (int t = 1; t <= fretboard.Strings(); ++t) {
      const NoteCode open = fretboard.OpenNote(t);
      const bool pitched = NoteValue(open).Pitched();
      byString_[t - 1] = strict ? (pitched ? ChordTones::Semitones(open) : kUnpitched)
                                : (pitched ? open % 16 : ChordTones::kNoPitch);
    }
  }
  int Of(int t, NoteCode root) const {
    if (!strict_) return byString_[t - 1];
    constexpr int kAbove = ChordTones::kEntries - ChordTones::kBelow - kFrets;
    const int above = byString_[t - 1] - ChordTones::Semitones(root);
    return ChordTones::kBelow + std::clamp(above, -ChordTones::kBelow, kAbove);
  }

 private:
  static constexpr int kUnpitched = -1000;  // far enough below any root to read only -1
  bool strict_;
  std::array<int, kMaxStrings> byString_{};
};

// -1 outside frets from..to, 0 inside: or-ed into a row, it empties the
// slots outside the window. Two slices of fixed masks, so no branch per fret.
FretRow OutsideWindow(int from, int to) {
  static constexpr std::array<std::int16_t, 2 * kFrets> kBelowFrom = [] {
    std::array<std::int16_t, 2 * kFrets> mask{};
    for (int i = 0; i < kFrets; ++i) mask[i] = -1;
    return mask;
  }();
  static constexpr std::array<std::int16_t, 2 * kFrets> kAboveTo = [] {
    std::array<std::int16_t, 2 * kFrets> mask{};
    for (int i = kFrets; i < 2 * kFrets; ++i) mask[i] = -1;
    return mask;
  }();
  const int below = kFrets - from;  // f < from reads below + f < kFrets
  const int above = kFrets - 1 - to;  // f > to reads above + f >= kFrets
  FretRow mask;
  for (int f = 0; f < kFrets; ++f) mask[f] = static_cast<std::int16_t>(kBelowFrom[below + f] | kAboveTo[above + f]);
  return mask;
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

// The voicing of root string s, its root the lowest fret that sounds the
// pitch of first (the first chord note of the root string before). A string
// where the root cannot be placed (no such note, or no open note) keeps an
// empty voicing; the root placed otherwise.
std::optional<NoteCode> SearchRootString(const TNote& note, VoicingResult& result, const StringOffsets& offsets,
                                         const ChordSteps& steps, NoteCode first, int s, bool strict, bool underscore) {
  const int n = result.StringCount();
  FretRow* rows = result.Voicings.RowsOf(s);
  const int e = result.Fretboard.FretOf(s, first);
  if (e < 0) {
    std::fill_n(rows, n, kEmptyRow);
    return std::nullopt;
  }
  const NoteCode root = result.Fretboard.NoteAt(s, e);
  const ChordTones tones(note, root, steps, strict);
  const int w = result.FretHalfWidth;
  const FretRow outside = OutsideWindow(std::max(e - w, 0), std::min(e + w, kFrets - 1));
  for (int t = 1; t <= n; ++t) rows[t - 1] = tones.Row(offsets.Of(t, root), outside);

  // The root string shows its root, and with an underscore the rest of its
  // window too; there the root's cell shows the chord tone it sounds, if any.
  FretRow& row = rows[s - 1];
  if (!underscore) row = kEmptyRow;
  if (!underscore || row[e] < 0) row[e] = result.Intervals[0];
  return root;
}

}  // namespace

SelectionTexts ReadSelection(const Selection& lists) {
  // Each text made in its place, not assigned.
  return {SelectedText(lists.KeyCombo, kKeyTextCapacity), SelectedText(lists.ChordCombo, kChordNameCapacity),
          SelectedText(lists.FretCombo, kNumberTextCapacity), SelectedText(lists.RootStringCombo, kNumberTextCapacity),
          SelectedText(lists.TuningCombo, kSelectionTextCapacity)};
}

std::optional<VoicingResult> SearchVoicings(const PrivateProfile& profile, const SearchSettings& with,
                                           const SelectionTexts& selection) {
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
  const PrivateProfile::ReadScope oneLook(profile);
  result.Definitions = profile.Document();
  const ChordDefinition& chord = result.Definitions->Derived<ChordDefinitions>().Of(result.ChordName);
  const TuningDefinition& tuning = result.Definitions->Derived<TuningDefinitions>().Of(result.TuningName);

  result.StructureText = chord.text;
  result.Intervals = chord.intervals;
  const int used = UsedIntervals(result.Intervals);
  ChordNotesOf(note, key, result.Intervals, used, result.ChordNotes);
  result.KeyNotes = result.ChordNotes;

  result.TuningText = tuning.text;
  result.Fretboard = tuning.fretboard.WithCapo(with.capo);
  result.Spelling = with.spelling;
  result.Notation = with.notation;
  const int n = result.StringCount();
  result.RootStringCount = static_cast<std::int16_t>(std::clamp<int>(LeadingNumber(selection.RootStrings), 0, n));
  result.FretHalfWidth = static_cast<std::int16_t>(std::clamp<int>(LeadingNumber(selection.FretWindow), 0, kFrets - 1));

  result.Voicings.Reset(n);
  const bool strict = with.strict;
  const bool underscore = result.ChordName.View().starts_with('_');
  const StringOffsets offsets(result.Fretboard, strict);
  const ChordSteps steps(result.Intervals, used);
  // Each root string starts from the chord as the one before built it; the
  // chord notes are left as the last one placed built them.
  NoteCode first = result.ChordNotes[0];
  std::optional<NoteCode> lastRoot;
  for (int s = n; s >= 1; --s) {
    const std::optional<NoteCode> root = SearchRootString(note, result, offsets, steps, first, s, strict, underscore);
    if (!root) continue;
    lastRoot = root;
    first = note.Transpose(*root, result.Intervals[0], true);
  }
  if (lastRoot) ChordNotesOf(note, *lastRoot, result.Intervals, used, result.ChordNotes);
  return found;
}

NoteList FinishPlayList(const NoteList& chordNotes) {
  NoteList list = EmptyList();
  int octaveOffset = 0;
  int previous = 0;
  for (int i = 0; i < kListSize && chordNotes[i] >= 0; ++i) {
    const int pitch = NoteValue(chordNotes[i]).PitchClass();
    if (pitch < previous) ++octaveOffset;
    list[i] = NoteValue::Of(4 + octaveOffset, pitch).Code();
    previous = pitch;
  }
  return list;
}

}  // namespace fretwise
