#pragma once
#include <cstddef>
#include <vector>

#include "core/model/fretboard.h"
#include "core/model/note_types.h"
#include "core/shapes/shape.h"

namespace fretwise {

// The playable shapes, at most options.maxShapes (0: all), of the chord (key: a
// NoteCode, only its pitch class counts; intervals as ParseIntervalList gives
// them) on the tuning, best first (ShapeBefore, then the variants after the
// distinct shapes): the best ones when there are more, and then truncated
// says so, as it does when the step budget (a bound on the time an instrument
// of twelve single strings with a chord of many tones can take) stops the
// search. A shape:
// - mutes each course, plays it open or frets it at one fret 1..maxFret;
// - sounds only chord tones, by pitch class; with strict, only at the
//   distances the structure writes above the bass root (the nearest root at
//   or below the lowest note), each course judged by its lowest string;
// - sounds every chord tone but those ChordTones lets it omit;
// - has the root as its lowest note (bass Root; any tone of a symmetric
//   chord) or any chord tone (Any; ByTuning: DefaultBass);
// - keeps its fretted notes within maxSpan frets;
// - is held by the hand of FingeringOf;
// - sounds at least three courses, or two for a chord of one or two tones.
// Courses (CoursesOf) are fretted as one and count as one string for the
// span, the fingers and the minimum. maxSpan and maxFret are held to 1..24.
ShapeList SearchShapes(NoteCode key, const IntervalList& intervals, const TFretboard& tuning,
                       const ShapeOptions& options);

}  // namespace fretwise
