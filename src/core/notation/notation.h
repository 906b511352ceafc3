#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fretwise {

// How a spelled note is written for a person, once the spelling has chosen its
// letter and accidental. English is what a settings file without a Notation
// key shows; Auto stands for the notation of the desktop's language.
//
//   spelled   B   Bb   Eb  F#   Ab  E#   Cb   Bbb    F##    Ebb
//   English   B   Bb   Eb  F#   Ab  E#   Cb   Bbb    F##    Ebb
//   German    H   B    Eb  F#   Ab  E#   Cb   Heses  F##    Ebb
//   GermanIsEs H  B    Es  Fis  As  Eis  Ces  Heses  Fisis  Eses
//   Dutch     B   Bes  Es  Fis  As  Eis  Ces  Beses  Fisis  Eses
//   Solfege   Si  Sib  Mib Fa#  Lab Mi#  Dob  Sibb   Fa##   Mibb
//
// German keeps the signs of English and only renames the B's (H## for B##);
// GermanIsEs and Dutch write every sign as a syllable (is, es; twice for a
// double sign) and contract Ees, Aes to Es, As; Solfege puts the signs after
// its syllables.
enum class NoteNotation { English, German, GermanIsEs, Dutch, Solfege, Auto };
// Every notation, in the order a choice offers them.
inline constexpr std::array<NoteNotation, 6> kNoteNotations{NoteNotation::English, NoteNotation::German,
                                                            NoteNotation::GermanIsEs, NoteNotation::Dutch,
                                                            NoteNotation::Solfege, NoteNotation::Auto};

// "English", "German", "GermanIsEs", "Dutch", "Solfege" or "Auto", ASCII case
// ignored; empty otherwise.
std::optional<NoteNotation> ParseNotation(std::string_view text);
// The settings-file text of a notation.
std::string_view NotationName(NoteNotation notation);
// Three notes as the notation writes them, for the option that chooses it:
// "H - B - Fis" (B, Bb, F#); empty for Auto.
std::string NotationExample(NoteNotation notation);

// The notation of a desktop language: a code as the desktop gives it ("de",
// "de-AT", "pt_BR.UTF-8", "nb:en"), its first two or three letters counted.
// German for de cs pl sk sl hu da nb nn sv fi et, Dutch for nl, Solfege for it
// fr es pt ro ru el tr, English for every other and for none.
NoteNotation NotationOfLanguage(std::string_view language);
// The notation that is written: chosen, or with Auto the language's.
NoteNotation NotationInUse(NoteNotation chosen, std::string_view language);

// A spelled note written in notation: a letter A-G (either case), up to two
// "#" or two "b", then anything (an octave digit) kept as it stands. English
// and a text that does not start with a letter are returned unchanged.
// "Bb3" is "B3" in German, "Sib3" in Solfege.
std::string WriteNote(std::string_view spelled, NoteNotation notation);

// One way to read the start of a text as a note name.
struct NoteReading {
  std::string spelled;     // as English spells it: "Bb", "F##"
  int pitch = 0;           // its pitch class 0..11
  std::size_t length = 0;  // the characters of the text it takes
};
// Every note name the text starts with, best first: the names of notation
// (under either German notation both German notations' names), the longest
// first, then the English names that are not also read otherwise. Under
// German "B" is B flat, "H" B natural; "Bb" is still the English B flat. With
// ignoreCase the ASCII case of the text does not count.
std::vector<NoteReading> NoteReadings(std::string_view text, NoteNotation notation, bool ignoreCase);
// The reading that takes the whole text, ASCII case ignored; empty when none.
std::optional<NoteReading> ReadNote(std::string_view text, NoteNotation notation);

// The seventeen keys C C# Db ... Bb B written in notation, separated by
// spaces: what an error names as the keys it would read.
std::string NotationKeyNames(NoteNotation notation);

}  // namespace fretwise
