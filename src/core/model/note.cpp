#include "core/model/note.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/model/ascii_case.h"
#include "core/model/tokens.h"

namespace fretwise {

namespace {

constexpr std::array<std::string_view, 12> kPitchNames = {
    "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "Bb", "B"};

// The index is the semitone count. From 12 up some names repeat, so a name need not parse back to
// its code: 16 is "3", but "3" parses to 4.
constexpr std::array<std::string_view, 23> kIntervalNames = {
    "1", "b2", "2", "b3", "3",  "4",   "b5", "5",  "#5", "6",  "b7", "7",
    "1", "b9", "9", "#9", "3", "11", "#11", "5", "#5", "13", "#13"};

// Pitch class of the note letters A..G.
constexpr std::array<int, 7> kLetterPitch = {9, 11, 0, 2, 4, 5, 7};

// Interval code of each degree 1..13, written plain, flat ("b") and sharp ("#").
struct DegreeCodes {
  std::int8_t plain, flat, sharp;
};
// The index is the degree as written; -1 marks a refused spelling: "#5" gives 8, "#2" gives -1.
constexpr std::array<DegreeCodes, 14> kDegreeCodes = {{
    {-1, -1, -1},  // no degree 0
    {0, -1, -1},    {2, 1, -1},     {4, 3, -1},     {5, -1, 6},   {7, 6, 8},
    {9, 8, -1},     {11, 10, -1},   {12, -1, -1},   {14, 13, 15}, {16, -1, -1},
    {17, -1, 18},   {19, 18, 20},   {21, 20, 22},
}};

constexpr NoteCode kNoteCodeMax = 32767;  // pitch class 15: never a note


int Octave(NoteCode code) { return NoteValue(code).Octave(); }
int PitchClass(NoteCode code) { return NoteValue(code).PitchClass(); }

// Writes the pitch name and octave digit of a valid code into out (at least 4 bytes).
std::size_t FormatNoteName(NoteCode code, char* out) {
  const std::string_view pitch = kPitchNames[PitchClass(code)];
  std::memcpy(out, pitch.data(), pitch.size());
  // One digit is enough because a valid octave is 0..9; "C#4" with its terminator fills all four
  // bytes.
  out[pitch.size()] = static_cast<char>('0' + Octave(code));
  out[pitch.size() + 1] = '\0';
  return pitch.size() + 1;
}

}  // namespace

std::string_view PitchName(int pitchClass) {
  if (pitchClass < 0 || pitchClass >= static_cast<int>(kPitchNames.size())) return {};
  return kPitchNames[pitchClass];
}

TNote::TNote() = default;

TNote::TNote(NoteCode code) { SetCode(code); }

TNote::TNote(std::string_view text) { SetText(text); }

int TNote::SetCode(NoteCode code) {
  if (!IsValidNote(code)) return 0;
  code_ = code;
  FormatNoteName(code, text_);
  return 1;
}

int TNote::SetText(std::string_view text) {
  const NoteCode code = ParseNote(text);
  // ParseNote alone does not settle it: "C10" parses to 160, which is no valid code. The size test
  // leaves room for the terminator.
  if (!IsValidNote(code) || text.size() >= sizeof text_) return 0;
  code_ = code;
  std::memcpy(text_, text.data(), text.size());
  text_[text.size()] = '\0';
  return 1;
}

int TNote::IsNote(std::string_view text) const { return ParseNote(text) >= 0 ? 1 : 0; }

NoteCode TNote::ParseNote(std::string_view text) const {
  text = text.substr(0, kNoteTextChars);
  if (text.empty()) return -1;
  const char letter = ToUpperCase(text[0]);
  if (letter < 'A' || letter > 'G') return -1;
  int pitch = kLetterPitch[letter - 'A'];
  // Holds what the sharp test looks at. After a flat it is a lower-case 'b', distinct from the
  // letter B, so "Bb#" passes and gives pitch 11 while "B#" is refused.
  char before = letter;
  std::size_t pos = 1;
  if (pos < text.size() && text[pos] == 'b') {
    // A flat on C would give pitch -1, and a sharp on B 12, both outside 0..11; "Fb" and "E#" are
    // refused too.
    if (letter == 'C' || letter == 'F') return -1;
    --pitch;
    before = 'b';
    ++pos;
  }
  if (pos < text.size() && text[pos] == '#') {
    if (before == 'E' || before == 'B') return -1;
    ++pitch;
    ++pos;
  }
  // Without digits the octave is 1, so "C" and "C1" are the same code.
  if (pos == text.size()) return static_cast<NoteCode>(16 + pitch);
  if (!IsDigit(text[pos])) return -1;
  // A huge octave must not wrap round into a valid-looking code.
  const int code = LeadingNumber(text.substr(pos)) * 16 + pitch;
  return static_cast<NoteCode>(std::min<int>(code, kNoteCodeMax));
}

std::string_view TNote::NoteName(NoteCode code) {
  if (!IsValidNote(code)) return "??";
  return {name_, FormatNoteName(code, name_)};
}

IntervalCode TNote::ParseInterval(std::string_view text) const {
  std::size_t pos = 0;
  const bool sharp = pos < text.size() && text[pos] == '#';
  if (sharp) ++pos;
  const bool flat = pos < text.size() && text[pos] == 'b';
  if (flat) ++pos;
  const int degree = LeadingNumber(text.substr(pos));
  // No digits read as degree 0, so an empty text or a lone sign fails here, before the table is
  // indexed.
  if (degree < 1 || degree > 13) return -1;
  const DegreeCodes& codes = kDegreeCodes[degree];
  // Written as "#b", the flat wins: "#b9" gives 13. Degree 11 has no flat code and gives 18
  // instead.
  if (sharp && flat) return degree == 11 ? 18 : codes.flat;
  if (flat) return codes.flat;
  if (sharp) return codes.sharp;
  return codes.plain;
}

std::string_view TNote::IntervalName(IntervalCode code) const {
  if (code < 0 || code > kMaxInterval) return {};
  return kIntervalNames[code];
}

IntervalCode TNote::IntervalDistance(NoteCode lower, NoteCode upper) const {
  if (!IsValidNote(lower) || !IsValidNote(upper)) return -1;
  while (upper < lower && Octave(upper) < kMaxOctave) upper = static_cast<NoteCode>(upper + 16);
  if (upper < lower) return 0;
  int steps = NoteValue(upper).Semitones() - NoteValue(lower).Semitones();
  while (steps > kMaxInterval) steps -= 12;
  return static_cast<IntervalCode>(steps);
}

void TNote::ChordNotes(NoteCode root, std::string_view text, NoteList& list) const {
  list.fill(-1);
  std::size_t i = 0;
  for (const std::string_view token : TokenRange(text, kListTextChars)) {
    if (i == list.size()) break;
    // A bad token still uses up its entry, which keeps list positions equal to token positions.
    // From root 36, "1 b3 5" gives 36, 39, 43.
    list[i++] = Transpose(root, ParseInterval(token), true);
  }
}

void TNote::ParseIntervalList(std::string_view text, IntervalList& list) const {
  list.fill(-1);
  std::size_t i = 0;
  for (const std::string_view token : TokenRange(text, kListTextChars)) {
    if (i == list.size()) break;
    list[i++] = ParseInterval(token);
  }
}

int TNote::FindNote(NoteCode note, const NoteList& list, bool strict) const {
  if (note < 0) return -1;
  // Every entry is examined: a -1 left by an invalid token must not hide the
  // tones written after it.
  for (int i = 0; i < kListSize; ++i) {
    const NoteCode entry = list[i];
    if (entry < 0) continue;
    // Without strict the octave is ignored: 58 matches 26, as both have pitch class 10.
    if (strict ? entry == note : PitchClass(entry) == PitchClass(note)) return i;
  }
  return -1;
}

}  // namespace fretwise
