#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/shapes/shape.h"

namespace fretwise {

// How a {define} directive writes a shape.
enum class DefineFingers {
  Written,  // "... fingers 0 3 2 0 1 0", as ChordPro 6 defines it
  Left,     // frets only, for readers of the older format (chordii)
};

// "{define: NAME base-fret B frets ... fingers ...}": one position per string
// in the order of the tuning (lowest string first), x for a muted string, 0
// open, else the fret counted from the base fret (1 = the base fret); the
// base fret is 1 while the shape lies within the first five frets, else its
// lowest fretted fret. Fingers 1..4, 0 for none.
std::string DefineDirective(std::string_view name, const Shape& shape, DefineFingers fingers = DefineFingers::Written);

// A {define} directive as read back: frets counted from the nut again.
struct DefinedChord {
  std::string name;
  int baseFret = 1;
  std::vector<int> frets;    // -1 muted, 0 open
  std::vector<int> fingers;  // empty when the directive gives none
  bool operator==(const DefinedChord&) const = default;
};

// The directive of a line ("{define: ...}" or "{define ...}", blanks around
// it allowed); nullopt for any other line or a directive that does not follow
// the form above (a finger list must have one entry per string).
std::optional<DefinedChord> ReadDefineDirective(std::string_view line);

}  // namespace fretwise
