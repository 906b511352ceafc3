#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "core/model/note_types.h"
#include "core/shapes/shape_bass.h"

namespace fretwise {

// The limits of one shape search.
struct ShapeOptions {
  bool strict = false;  // chord tones only at the octave written above the bass root
  ShapeBass bass = ShapeBass::ByTuning;
  int maxSpan = 4;   // frets the fretted notes may cover, 1..24
  int maxFret = 15;  // highest fret used, 1..24
  // A slash chord's bass ("G/B"): only shapes whose lowest note has this
  // pitch class, whatever bass says; -1 for none.
  int bassPitch = -1;
  // The longest list: the best ones when there are more; 0 for every shape
  // within the step budget.
  std::size_t maxShapes = 256;
};

// A finger laid across neighbouring strings at one fret; from and to index
// the per-string arrays of Shape, from < to.
struct Barre {
  int fret = 0;
  int from = 0;
  int to = 0;
  bool operator==(const Barre&) const = default;
};

// One playable shape. Every per-string vector is in the order of the tuning
// definition's notes (for "6 E2 A2 D3 G3 B3 E4", E2 first).
struct Shape {
  std::vector<int> frets;                // -1 muted, 0 open, 1..maxFret fretted
  std::vector<int> fingers;              // 0 for muted and open strings, 1..4 (1 = index)
  std::optional<Barre> barre;            // the strings the index finger holds down
  std::optional<Barre> secondBarre;      // another finger's barre, above the index
  std::vector<NoteCode> notes;           // -1 for a muted string
  std::vector<IntervalCode> intervals;   // the chord tone each string sounds, -1 muted
  std::vector<IntervalCode> omitted;     // chord tones left out, in the structure's order
  int lowestFret = 0;                    // lowest fretted fret, 0 when nothing is fretted
  int span = 0;                          // highest - lowest fretted fret + 1, 0 when nothing is fretted
  // Per course, in tuning order: the index of its first string (a 12-string's
  // pairs are one course each).
  std::vector<int> courseFirst;
  // Index in its list of the shape this one is with strings muted: it then
  // follows every distinct shape. -1 for a distinct shape.
  int variantOf = -1;
  bool operator==(const Shape&) const = default;
};

// A search's answer: the shapes, best first, and whether more shapes were
// left out (by maxShapes or by the search's step budget).
struct ShapeList {
  std::vector<Shape> shapes;
  bool truncated = false;
  bool operator==(const ShapeList&) const = default;
};

}  // namespace fretwise
