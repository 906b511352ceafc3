#pragma once
#include <string>
#include <string_view>

#include "core/model/note_types.h"
#include "core/notation/notation.h"
#include "core/spelling/spelling.h"

namespace fretwise {

class FinderPicks;
struct Shape;
struct ShapeResult;
struct VoicingResult;

// What a screen reader says of the painted diagrams, built from what they
// show: the same cells, labels and shapes as the paint and the command line.

// An interval name as a player says it: "1" root, "3" 3rd, "b7" flat 7th,
// "#11" sharp 11th; a name without a degree as it stands.
std::string SpokenInterval(std::string_view intervalName);

// "string 5 A2": string t and its open note, as the view's row label names them.
std::string SpokenString(const VoicingResult& result, int t);

// "Root on string 5, A2, frets 1 to 5": a block and the frets its chord
// tones lie on ("open string to fret 3" when one lies on the open string);
// "Root on string 5, A2, no chord tones" for an empty block.
std::string SpokenBlock(const VoicingResult& result, int rootString);

// "string 5 A2, fret 3: C, root", the tone in the result's spelling; "string
// 5 A2, open: E, 3rd" for the open string; "string 5 A2, fret 2: no chord
// tone" where nothing is marked.
std::string SpokenCell(const VoicingResult& result, int rootString, int t, int fret);

// "open" for fret 0, "fret N" otherwise: a column of the view's table.
std::string SpokenFret(int fret);

// "x32010: C E G C E, 1 3 5 1 3, fingers 3 2 1": the chart, the sounding
// notes and their intervals from the lowest string, the fretting fingers.
std::string SpokenShape(const ShapeResult& result, const Shape& shape);

// "string 5 A2: fret 3, C, root" for string s of the finder, "string 5 A2:
// open, E, 3rd" for an open pick, "string 5 A2: no pick" without one.
std::string SpokenPick(const FinderPicks& picks, int s, NoteSpelling spelling,
                       NoteNotation notation = NoteNotation::English);
// "cursor at fret 4: D": where the finder's keyboard cursor stands on string s.
std::string SpokenFinderCursor(const FinderPicks& picks, int s, int fret, NoteSpelling spelling,
                               NoteNotation notation = NoteNotation::English);

}  // namespace fretwise
