#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "core/model/note_types.h"
#include "core/model/note_value.h"

namespace fretwise {

// A tuning: string count and the open note of strings 1..12; string 1 is the
// last note of the definition text "6 E2 A2 D3 G3 B3 E4".
class TFretboard {
 public:
  // 0 strings, every open note -1.
  TFretboard();
  // Count, then the notes of strings count..1, split at the list separators;
  // only the first kListTextChars characters are read. A bad or missing note
  // leaves its string at -1. A count above 12 keeps strings 12..1 (the last
  // twelve notes written).
  explicit TFretboard(std::string_view definition);

  // 0..12.
  std::int16_t Strings() const { return strings_; }
  // Open note of string s, -1 when none or s is outside 1..Strings().
  NoteCode OpenNote(int s) const { return s >= 1 && s <= strings_ ? open_[s - 1] : NoteCode{-1}; }
  // Lowest fret 0..11 at which string s sounds the note's pitch class (the
  // octave plays no part), or -1 for a missing open note or note.
  std::int16_t FretOf(int s, NoteCode note) const {
    const NoteCode open = OpenNote(s);
    if (!HasPitch(open) || !HasPitch(note)) return -1;
    return static_cast<std::int16_t>((NoteValue(note).PitchClass() - NoteValue(open).PitchClass() + 12) % 12);
  }
  // Note sounding on string s at fret f (frets above 11 allowed, not capped
  // at octave 9), or -1 for a negative fret or a missing open note.
  NoteCode NoteAt(int s, int f) const {
    const NoteCode open = OpenNote(s);
    if (f < 0 || !HasPitch(open)) return -1;
    // In long long: a large fret must not wrap round into a valid-looking code.
    const long long steps = static_cast<long long>(NoteValue(open).Semitones()) + f;
    const long long code = steps / 12 * 16 + steps % 12;
    return static_cast<NoteCode>(code < kNoteCodeMax ? code : kNoteCodeMax);
  }

  // The pitch of string s's open note as the definition wrote it: the letter
  // in upper case and its signs ("Eb" for "eb2"); empty when none.
  std::string_view WrittenPitch(int s) const;
  // The same tuning with a capo at fret frets (0..11): every open note raised
  // by that many semitones, so that frets count from the capo.
  TFretboard WithCapo(int frets) const;
  // Frets the open notes were raised by: 0 unless made by WithCapo.
  int Capo() const { return capo_; }

 private:
  // Inline: the voicing search asks for every string and fret.
  static constexpr long long kNoteCodeMax = 32767;
  static constexpr bool HasPitch(NoteCode code) { return NoteValue(code).Pitched(); }

  std::int16_t strings_ = 0;
  std::int16_t capo_ = 0;
  std::array<NoteCode, kMaxStrings> open_{};
  // Letter and at most two signs, as written.
  std::array<std::array<char, 4>, kMaxStrings> written_{};
};

}  // namespace fretwise
