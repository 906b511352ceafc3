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
// Omissions, the tones a shape may leave out, as players leave them out:
// - the perfect 5th ("5"), in a chord of four or more tones;
// - in a 13th chord (a 7th and a 13th or b13): its 9ths and 11ths, so C13
//   plays as 1 3 b7 13;
// - in an 11th chord (a 7th and an 11th, no 13th): its 9ths and its major
//   3rd, which clashes with the 11th;
// - when the chord has more tones than the instrument has courses: the root,
//   when that is enough to fit the tones the rules above keep (a rootless
//   voicing, A9 on ukulele as b7 3 5 9), and as many further tones as it
//   takes to fit with the root, chosen among those that are neither a 3rd
//   ("b3", "3"), a 7th ("b7", "7") nor the chord's last written tone, lowest
//   interval first.
// Never a 3rd but the major 3rd of an 11th chord, never a 7th, never the
// chord's last written tone (which names it: the 13 of a 13th chord), and
// the root only as said; the order of the list puts a shape with its root
// before a rootless one.
struct ChordTones {
  std::vector<ChordTone> tones;  // in the order written
  int root = -1;                 // index of the root: the first tone written, -1 for no tone
  std::uint16_t all = 0;         // pitch-class bit masks
  std::uint16_t omittable = 0;
  // Each of its tones may stand in the bass as the root does: a chord whose
  // tones repeat at equal distances round the octave (dim7, aug).
  bool symmetric = false;
  std::uint16_t required() const { return static_cast<std::uint16_t>(all & ~omittable); }
};

// key: a NoteCode (only its pitch class counts); intervals as ParseIntervalList gives them.
ChordTones ChordTonesOf(NoteCode key, const IntervalList& intervals, int courses);

}  // namespace fretwise
