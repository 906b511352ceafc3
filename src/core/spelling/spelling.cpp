#include "core/spelling/spelling.h"

#include <array>

#include "core/model/ascii_case.h"
#include "core/model/fretboard.h"
#include "core/model/named_values.h"
#include "core/model/note.h"
#include "core/model/note_value.h"
#include "core/model/tokens.h"
#include "core/platform/translation.h"

namespace fretwise {

namespace {

// Read in both directions, by ParseSpelling and SpellingName, so a text written is one that can be
// read back.
constexpr std::array<NamedValue<NoteSpelling>, 4> kSpellings{{
    {NoteSpelling::Classic, "classic"},
    {NoteSpelling::Sharps, "sharps"},
    {NoteSpelling::Flats, "flats"},
    {NoteSpelling::Key, "key"},
}};

constexpr std::array<NamedValue<NoteSpelling>, 4> kMeanings{{
    {NoteSpelling::Classic,
     FRETWISE_TR_NOOP("Spelling",
                      "classic: one fixed name for each note, C C# D D# E F F# G G# A Bb B, as older "
                      "settings files show them")},
    {NoteSpelling::Sharps,
     FRETWISE_TR_NOOP("Spelling", "sharps: every note between the letters a sharp, C# D# F# G# A#")},
    {NoteSpelling::Flats, FRETWISE_TR_NOOP("Spelling", "flats: every note between the letters a flat, Db Eb Gb Ab Bb")},
    {NoteSpelling::Key,
     FRETWISE_TR_NOOP("Spelling",
                      "key: each chord tone named from the key by its degree, as a score writes it (the "
                      "third of C# is E#); the key list offers both names of the black keys")},
}};

using PitchNames = std::array<std::string_view, 12>;
constexpr PitchNames kSharpNames = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
constexpr PitchNames kFlatNames = {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};
constexpr PitchNames kKeyNames = {"C", "Db", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};

// Runs parallel to kLetterPitch: the letter at an index has the natural pitch at the same index.
constexpr std::string_view kLetters = "CDEFGAB";
constexpr std::array<int, 7> kLetterPitch = {0, 2, 4, 5, 7, 9, 11};

}  // namespace

std::optional<NoteSpelling> ParseSpelling(std::string_view text) { return ValueNamed(kSpellings, text); }

std::string_view SpellingName(NoteSpelling spelling) { return NameOf(kSpellings, spelling); }

std::string_view SpellingMeaning(NoteSpelling spelling) { return NameOf(kMeanings, spelling); }

std::string_view PlainPitchName(int pitchClass, NoteSpelling spelling) {
  // Guards the table lookups below, which do not check their index.
  if (pitchClass < 0 || pitchClass > 11) return {};
  switch (spelling) {
    case NoteSpelling::Sharps: return kSharpNames[pitchClass];
    case NoteSpelling::Flats: return kFlatNames[pitchClass];
    case NoteSpelling::Key: return kKeyNames[pitchClass];
    case NoteSpelling::Classic: break;
  }
  return PitchName(pitchClass);
}

int IntervalDegree(std::string_view interval) {
  if (!interval.empty() && interval.front() == '#') interval.remove_prefix(1);
  if (!interval.empty() && interval.front() == 'b') interval.remove_prefix(1);
  return LeadingNumber(interval);
}

std::string ToneName(int pitchClass, int degree, std::string_view tonic, NoteSpelling spelling) {
  const std::string plain(PlainPitchName(pitchClass, spelling));
  if (spelling != NoteSpelling::Key || degree < 1 || tonic.empty() || plain.empty()) return plain;
  const std::size_t tonicLetter = kLetters.find(ToUpperCase(tonic.front()));
  if (tonicLetter == std::string_view::npos) return plain;
  // Degree 1 adds nothing, and the remainder by 7 wraps past B. In Ab a third is A (5) + 2 = 7, so
  // letter 0, C; for pitch 11 the shift of 11 becomes -1 and the name is "Cb".
  const std::size_t letter = (tonicLetter + static_cast<std::size_t>(degree - 1)) % kLetters.size();
  // -6..5 semitones from the letter's natural pitch; keys and intervals carry
  // one sign each, so at most two are needed.
  int shift = ((pitchClass - kLetterPitch[letter]) % 12 + 12) % 12;
  if (shift > 6) shift -= 12;
  // More than two signs would be needed, so the plain name is used instead.
  if (shift < -2 || shift > 2) return plain;
  std::string name(1, kLetters[letter]);
  name.append(static_cast<std::size_t>(shift > 0 ? shift : -shift), shift > 0 ? '#' : 'b');
  return name;
}

std::string SpelledNoteName(NoteCode code, std::string_view pitchName) {
  const TNote notes;
  if (!notes.IsValidNote(code) || pitchName.empty()) return "??";
  int octave = NoteValue(code).Octave();
  const int pitch = NoteValue(code).PitchClass();
  const char letter = ToUpperCase(pitchName.front());
  // A B raised past the octave line or a C lowered below it keeps its letter's octave.
  if (letter == 'B' && pitch < 2) --octave;
  if (letter == 'C' && pitch > 9) ++octave;
  if (octave < 0 || octave > 9) return "??";
  std::string name(pitchName);
  name += static_cast<char>('0' + octave);
  return name;
}

std::string OpenNoteName(const TFretboard& fretboard, int s, NoteSpelling spelling) {
  const NoteCode open = fretboard.OpenNote(s);
  const std::string_view written = fretboard.WrittenPitch(s);
  if (fretboard.Capo() == 0 && !written.empty()) return SpelledNoteName(open, written);
  // Tested before the remainder below, which needs a valid code to be a pitch class.
  if (!TNote().IsValidNote(open)) return "??";
  // Without a key, a raised string keeps the direction its name was written in.
  if (spelling == NoteSpelling::Key) {
    // Eb raised three semitones is pitch 6 and becomes Gb, not F#. An empty written name has no
    // "b" and takes sharps.
    spelling = written.find('b') != std::string_view::npos ? NoteSpelling::Flats : NoteSpelling::Sharps;
  }
  return SpelledNoteName(open, PlainPitchName(open % 16, spelling));
}

}  // namespace fretwise
