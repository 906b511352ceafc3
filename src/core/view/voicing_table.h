#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/note_types.h"
#include "core/model/voicing.h"
#include "core/view/search_voicings.h"

namespace fretwise {

// The fretboard view as texts, shared by the paint and the command line so
// that both say the same thing. Every note in them is written in the result's
// notation, or in the one given (JSON keeps English where a script reads it).

// The four header lines: the chord (" (strict)" appended when strict), the
// interval structure, the chord's notes in the key (each followed by one
// space, up to the first missing note), the tuning and its open notes (the
// definition after its string count; empty when it has no space). With a
// capo: "Tuning = NAME, capo N (" and the raised open notes, lowest string
// first.
std::array<std::string, 4> HeaderLines(const VoicingResult& result, bool strict, NoteNotation notation);
inline std::array<std::string, 4> HeaderLines(const VoicingResult& result, bool strict) {
  return HeaderLines(result, strict, result.Notation);
}

// The chord's notes in the key without octave, in the result's spelling (Key:
// each named by the degree of its interval as the structure writes it), up to
// the first missing note; spelled, as English writes them.
std::vector<std::string> ChordToneNames(const VoicingResult& result);

// The notes of a play list made from the result's chord notes built on the
// key (PlayList after FinishPlayList), each spelled as the chord tone of its
// interval, with octave digit, written in notation.
std::vector<std::string> PlayListNames(const VoicingResult& result, const NoteList& playList,
                                       NoteNotation notation = NoteNotation::English);

// Root strings whose blocks are shown run from N down to LastShownRootString,
// which is N - R + 1 (N + 1 when R is 0: none).
int LastShownRootString(const VoicingResult& result);

// The open note of each string, as the block titles and row labels write it
// in notation: worked out once for a whole view, whose blocks all name them.
class OpenNoteTexts {
 public:
  OpenNoteTexts(const VoicingResult& result, NoteNotation notation);
  // String s (1..N); "??" for any other.
  std::string_view Of(int s) const;

 private:
  std::vector<std::string> texts_;
};

// "Root/bass note on string %d (%s)" with s and its open note (as written in
// the tuning, or raised by the capo).
std::string BlockTitle(const VoicingResult& result, int rootString, NoteNotation notation);
inline std::string BlockTitle(const VoicingResult& result, int rootString) {
  return BlockTitle(result, rootString, result.Notation);
}
std::string BlockTitle(int rootString, const OpenNoteTexts& openNotes);

// The label left of string t (1..N) in the block of rootString: "[%2d]", the
// open note and ":", then " X " when the row is empty, "   " when only the
// open string is empty, nothing when the open string sounds.
std::string RowLabel(const VoicingResult& result, int rootString, int t, NoteNotation notation);
inline std::string RowLabel(const VoicingResult& result, int rootString, int t) {
  return RowLabel(result, rootString, t, result.Notation);
}
std::string RowLabel(const VoicingResult& result, int rootString, int t, const OpenNoteTexts& openNotes);

// The open notes of a tuning definition's text ("E2 A2 D3 G3 B3 E4"), each
// written in notation; a word that is no note stays as it stands.
std::string WrittenOpenNotes(std::string_view notes, NoteNotation notation);

// The slots of string t (1..N) in the block of rootString (all -1 outside
// 1..12).
FretRow RowOf(const VoicingResult& result, int rootString, int t);

// The interval names on string t's frets 0..11 in the block of rootString;
// empty where nothing is marked.
std::array<std::string_view, kFrets> RowCells(const VoicingResult& result, int rootString, int t);

}  // namespace fretwise
