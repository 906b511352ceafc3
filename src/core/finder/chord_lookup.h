#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <vector>

#include "core/model/note_types.h"
#include "core/notation/notation.h"
#include "core/spelling/spelling.h"

namespace fretwise {

class FinderPicks;
class PrivateProfile;
class SelectionList;

// The intervals of a [Chords] definition as the lookup compares them: the
// first 16 tokens of its first 79 characters parsed in place (-1 for a token
// that is no interval), then the part in front of the first -1 sorted.
IntervalList DefinitionIntervals(std::string_view definition);

// The chord names a lookup examines, in list order, up to the first empty
// one; however many there are.
std::vector<std::string> CandidateNames(const SelectionList& chords);

// Index in chords of the first entry whose [Chords] definition names exactly
// the intervals of `intervals` (16 entries, ascending, -1 after the last),
// each once, in any order; -1 when none does. Only the names that fit the
// 8192-byte section name list, in list order, are candidates. The
// definitions are read from the settings file as it stands now.
int LookUpChord(const IntervalList& intervals, const SelectionList& chords, const PrivateProfile& profile);

// What the finder's result line shows.
struct FinderResult {
  std::string text;   // "Intervals: 1 b3 5 (Em)": each name followed by a space
  std::string chord;  // root pitch name and chord name ("Em"); empty when none matched
};

// The result line for the picks; empty while IntervalCount is 0 (the line
// then keeps its text). With two or more intervals the chord is looked up in
// chords (the chord list as it shows) with the definitions of profile. The
// root is named in spelling; the text writes it in notation, chord keeps English.
std::optional<FinderResult> ResultText(const FinderPicks& picks, const SelectionList& chords,
                                       const PrivateProfile& profile,
                                       NoteSpelling spelling = NoteSpelling::Classic,
                                       NoteNotation notation = NoteNotation::English);

}  // namespace fretwise
