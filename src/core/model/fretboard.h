#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "core/model/note_types.h"

namespace fretwise {

// A tuning: string count and the open note of strings 1..12; string 1 is the
// last note of the definition text "6 E2 A2 D3 G3 B3 E4".
class TFretboard {
 public:
  TFretboard();
  explicit TFretboard(std::string_view definition);

  // 0..12.
  std::int16_t Strings() const { return strings_; }
  // Open note of string s, -1 when none.
  NoteCode OpenNote(int s) const;
  // Lowest fret 0..11 at which string s sounds the note's pitch class, or -1.
  std::int16_t FretOf(int s, NoteCode note) const;
  // Note sounding on string s at fret f (frets above 11 allowed), or -1.
  NoteCode NoteAt(int s, int f) const;

 private:
  std::int16_t strings_ = 0;
  std::array<NoteCode, kMaxStrings> open_{};
};

}  // namespace fretwise
