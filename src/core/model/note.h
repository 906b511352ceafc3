#pragma once
#include <string_view>

#include "core/model/note_types.h"
#include "core/model/note_value.h"

namespace fretwise {

// Carrier of the note and interval operations. Callers default-construct one;
// only NoteName keeps state (its result lives in the name buffer until the
// next NoteName call on the same object).
class TNote {
 public:
  static constexpr int kMaxOctave = 9;
  static constexpr int kMaxInterval = 22;

  TNote();
  explicit TNote(NoteCode code);
  explicit TNote(std::string_view text);

  // 1 on success; 0 leaves the object unchanged. SetCode takes a valid code
  // and stores its name as the text; SetText takes a text of at most 7
  // characters that parses to a valid code and stores it as it stands.
  int SetCode(NoteCode code);
  int SetText(std::string_view text);
  NoteCode Code() const { return code_; }
  std::string_view Text() const { return text_; }

  // 1 for 0..155 with pitch class <= 11, else 0.
  int IsValidNote(NoteCode code) const { return code >= 0 && code <= kMaxOctave * 16 + 11 && code % 16 <= 11 ? 1 : 0; }
  // 1 when ParseNote gives a code >= 0 (which may still be above octave 9).
  int IsNote(std::string_view text) const;
  // "C" is 16, "Bb3" 58, "e2" 36; -1 when the text is not a note. Reads at
  // most kNoteTextChars characters. The octave is not range-checked: "C10"
  // gives 160; a huge octave gives 32767, never a wrapped valid code.
  NoteCode ParseNote(std::string_view text) const;
  // Pitch name and octave digit ("Bb3"), or "??" for an invalid code.
  std::string_view NoteName(NoteCode code);
  // note raised by interval 0..22; with carry the real note (-1 past octave
  // 9), without it only the pitch class moves. -1 for invalid inputs. Inline:
  // the voicing search transposes the chord for every root string.
  NoteCode Transpose(NoteCode note, IntervalCode interval, bool carry) const {
    if (!IsValidNote(note) || interval < 0 || interval > kMaxInterval) return -1;
    const NoteValue from(note);
    const int steps = from.PitchClass() + interval;
    const int octave = from.Octave() + (carry ? steps / 12 : 0);
    return octave > kMaxOctave ? NoteCode{-1} : NoteValue::Of(octave, steps % 12).Code();
  }
  // "b9" 13, "#11" 18, "8" 12; -1 when the text is no interval name.
  IntervalCode ParseInterval(std::string_view text) const;
  // The one name of a code 0..22; empty for any other code.
  std::string_view IntervalName(IntervalCode code) const;
  // 0..22 semitones from lower up to upper (upper raised by octaves, at most
  // to octave 9, when it lies below; 0 when it stays below); compound
  // distances above 22 lose octaves. -1 when either note is not valid.
  IntervalCode IntervalDistance(NoteCode lower, NoteCode upper) const;
  // Notes of the interval list text built upward from root (octave carry on).
  // Token i fills entry i (-1 for a bad token or a note past octave 9); at
  // most 16 tokens of the first kListTextChars characters; the rest is -1.
  void ChordNotes(NoteCode root, std::string_view text, NoteList& list) const;
  // As ChordNotes, storing the interval codes themselves.
  void ParseIntervalList(std::string_view text, IntervalList& list) const;
  // Index 0..15 of the first entry matching note (same code when strict,
  // same pitch class otherwise), or -1. Negative entries are skipped, not
  // taken as the end of the list; a negative note finds nothing.
  int FindNote(NoteCode note, const NoteList& list, bool strict) const;

 private:
  char name_[8] = {};
  NoteCode code_ = -1;
  char text_[8] = {};
};

// Pitch class names, index = pitch class: "C", "C#", ... "Bb", "B".
std::string_view PitchName(int pitchClass);

}  // namespace fretwise
