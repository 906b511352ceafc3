#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/note_types.h"

namespace fretwise {

class TFretboard;

// How note names are written. Classic is the one fixed name of each pitch
// class ("C#", "Bb"): what a settings file without a Spelling key shows.
// Key spells each chord tone from the key by its interval's degree.
enum class NoteSpelling { Classic, Sharps, Flats, Key };
// Every spelling, in the order a choice offers them.
inline constexpr std::array<NoteSpelling, 4> kNoteSpellings{NoteSpelling::Classic, NoteSpelling::Sharps,
                                                            NoteSpelling::Flats, NoteSpelling::Key};

// "classic", "sharps", "flats" or "key", ASCII case ignored; empty otherwise.
std::optional<NoteSpelling> ParseSpelling(std::string_view text);
// The settings-file text of a spelling.
std::string_view SpellingName(NoteSpelling spelling);
// What a spelling does to the names, in one sentence, for the option that chooses it.
std::string_view SpellingMeaning(NoteSpelling spelling);

// A pitch class 0..11 where no key gives the letter: the classic, sharp or
// flat name; with Key the name the key list prefers for it (C Db D Eb E F F#
// G Ab A Bb B). Empty outside 0..11.
std::string_view PlainPitchName(int pitchClass, NoteSpelling spelling);

// The degree of an interval text: the number after one optional "#" and one
// optional "b" ("#11" 11, "b9" 9); 0 when there is none.
int IntervalDegree(std::string_view interval);

// The name of pitch class 0..11 as the chord tone of that degree above tonic
// (a key text such as "Bb"). With Key the degree names the letter (degree 1
// the tonic's own, 3 two letters up, 9 as 2) and "#", "##", "b" or "bb" make
// up the pitch; without a usable degree or tonic, and in every other
// spelling, PlainPitchName.
std::string ToneName(int pitchClass, int degree, std::string_view tonic, NoteSpelling spelling);

// pitchName followed by the octave digit of code; the octave is the letter's
// own, so B# of the code C4 is "B#3" and Cb of B3 is "Cb4". "??" for a code
// that is not a note.
std::string SpelledNoteName(NoteCode code, std::string_view pitchName);

// The open note of string s with its octave digit: as the tuning definition
// wrote it (Eb2 stays Eb2); raised by a capo, the plain name in spelling,
// where Key keeps the direction of the written name (flats for a name written
// with "b", sharps otherwise). "??" without a note.
std::string OpenNoteName(const TFretboard& fretboard, int s, NoteSpelling spelling);

}  // namespace fretwise
