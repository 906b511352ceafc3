#pragma once
#include <string_view>

#include "core/model/note_types.h"

namespace fretwise {

// Carrier of the note and interval operations. Callers default-construct one;
// only NoteName keeps state (its result lives in the name buffer until the
// next NoteName call on the same object).
class TNote {
 public:
  TNote();
  explicit TNote(NoteCode code);
  explicit TNote(std::string_view text);

  // 1 on success; 0 leaves the object unchanged.
  int SetCode(NoteCode code);
  int SetText(std::string_view text);
  NoteCode Code() const { return code_; }
  std::string_view Text() const { return text_; }

  int IsValidNote(NoteCode code) const;
  int IsNote(std::string_view text) const;
  // "C" is 16, "Bb3" 58, "e2" 36; -1 when the text is not a note.
  NoteCode ParseNote(std::string_view text) const;
  // Pitch name and octave digit ("Bb3"), or "??" for an invalid code.
  std::string_view NoteName(NoteCode code);
  NoteCode Transpose(NoteCode note, IntervalCode interval, bool carry) const;
  IntervalCode ParseInterval(std::string_view text) const;
  // The one name of a code 0..22; empty for any other code.
  std::string_view IntervalName(IntervalCode code) const;
  // 0..22 semitones from lower up to upper.
  IntervalCode IntervalDistance(NoteCode lower, NoteCode upper) const;
  // Notes of the interval list text built upward from root (octave carry on).
  void ChordNotes(NoteCode root, std::string_view text, NoteList& list) const;
  void ParseIntervalList(std::string_view text, IntervalList& list) const;
  // Index of the first entry matching note (same code when strict, same
  // pitch class otherwise), or -1.
  int FindNote(NoteCode note, const NoteList& list, bool strict) const;

 private:
  char name_[8] = {};
  NoteCode code_ = -1;
  char text_[8] = {};
};

// Pitch class names, index = pitch class: "C", "C#", ... "Bb", "B".
std::string_view PitchName(int pitchClass);

}  // namespace fretwise
