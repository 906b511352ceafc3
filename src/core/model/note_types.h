#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace fretwise {

// octave x 16 + pitch class (C = 0); valid 0..155 with pitch class <= 11; -1 = no note.
using NoteCode = std::int16_t;
// Semitones 0..22; -1 = invalid.
using IntervalCode = std::int16_t;

inline constexpr int kListSize = 16;
// Fixed lists of 16 entries; entries past the last one hold -1.
using NoteList = std::array<NoteCode, kListSize>;
using IntervalList = std::array<IntervalCode, kListSize>;

inline constexpr NoteList EmptyList() {
  NoteList list{};
  list.fill(-1);
  return list;
}

// Working limits on texts: longer texts are cut to these many characters.
inline constexpr std::size_t kNoteTextChars = 9;   // one note text ("Bb3")
inline constexpr std::size_t kListTextChars = 79;  // an interval list or a tuning definition

inline constexpr int kMaxStrings = 12;
inline constexpr int kFrets = 12;  // slots 0 (open) .. 11

}  // namespace fretwise
