#pragma once
#include <cstdint>
#include <vector>

#include "core/model/note_types.h"

namespace fretwise {

// One tone of a chord: a pitch class and the interval that names it.
struct ChordTone {
  int pitchClass = 0;
  IntervalCode interval = 0;  // the first interval of the structure with this pitch class
};

// The tones a shape of a chord must and may sound on an instrument of a given
// number of courses. Intervals that repeat a pitch class ("1 3 5 8") give one
// tone; invalid entries (-1) are skipped.
//
// Omissions, the only tones a shape may leave out:
// - the perfect 5th ("5"), in a chord of four or more tones;
// - when the chord has more tones than the instrument has courses, as many
//   further tones as it takes to fit, chosen in this order: the tones that
//   are neither the root, a 3rd ("b3", "3"), a 7th ("b7", "7") nor the
//   chord's last written tone (which names it, as the 13 of a 13th chord),
//   lowest interval first. So a 13th chord on four strings keeps 1 3 b7 13.
// The root, the 3rds, the 7ths and the last written tone are never omitted.
struct ChordTones {
  std::vector<ChordTone> tones;  // in the order written
  int root = -1;                 // index of the root: the first tone written, -1 for no tone
  std::uint16_t all = 0;         // pitch-class bit masks
  std::uint16_t omittable = 0;
  std::uint16_t required() const { return static_cast<std::uint16_t>(all & ~omittable); }
};

// key: a NoteCode (only its pitch class counts); intervals as ParseIntervalList gives them.
ChordTones ChordTonesOf(NoteCode key, const IntervalList& intervals, int courses);

}  // namespace fretwise
