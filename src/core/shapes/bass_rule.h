#pragma once
#include "core/model/fretboard.h"
#include "core/shapes/shape.h"

namespace fretwise {

// The bass a tuning's chord books ask for. Books for the small chordal
// instruments let any chord tone stand lowest: Any on a re-entrant tuning
// (a course's open note below the one before it, as G4 C4 E4 A4), and on
// one of four courses or fewer whose lowest open note is C3 or above
// (mandolin, baritone ukulele). Root on every other tuning: guitars and
// basses keep the root in the bass.
ShapeBass DefaultBass(const TFretboard& tuning);

// The bass the options ask for, ByTuning taken from the tuning.
ShapeBass BassFor(const ShapeOptions& options, const TFretboard& tuning);

}  // namespace fretwise
