#pragma once
#include <cstddef>
#include <vector>

#include "core/model/fretboard.h"
#include "core/model/note_types.h"
#include "core/shapes/shape.h"

namespace fretwise {

// The longest list a search gives: a bound on the answer, and on the time an
// instrument of twelve single strings with a chord of many tones can take.
inline constexpr std::size_t kMaxShapes = 256;

// The playable shapes, at most kMaxShapes, of the chord (key: a NoteCode, only its pitch class
// counts; intervals as ParseIntervalList gives them) on the tuning, best first
// (ShapeBefore): the kMaxShapes best ones when there are more. A shape:
// - mutes each course, plays it open or frets it at one fret 1..maxFret;
// - sounds only chord tones, by pitch class; with strict, only at the
//   distances the structure writes above the bass root (the nearest root at
//   or below the lowest note), each course judged by its lowest string;
// - sounds every chord tone but those ChordTones lets it omit;
// - has the root as its lowest note (bass Root) or any chord tone (Any);
// - keeps its fretted notes within maxSpan frets;
// - takes at most four fingers (FingeringOf);
// - sounds at least three courses, or two for a chord of one or two tones.
// Courses (CoursesOf) are fretted as one and count as one string for the
// span, the fingers and the minimum. maxSpan and maxFret are held to 1..24.
std::vector<Shape> SearchShapes(NoteCode key, const IntervalList& intervals, const TFretboard& tuning,
                                const ShapeOptions& options);

}  // namespace fretwise
