#pragma once
#include <array>
#include <optional>

#include "core/model/note_types.h"

namespace fretwise {

inline constexpr int kFingers = 4;
// The fingers but the index barre reach over at most this many neighbouring courses.
inline constexpr int kReachCourses = 6;

// One finger's place: a course, or neighbouring courses at one fret.
struct FingerBarre {
  int fret = 0;
  int from = 0;  // first and last course under it
  int to = 0;
};

// How a hand holds the fretted courses of a shape.
struct Fingering {
  std::array<int, kMaxStrings> fingers{};  // per course: 0 unfretted, 1..4
  std::optional<FingerBarre> barre;        // the index finger's, at the lowest fret
  std::optional<FingerBarre> second;       // another finger's, above it
  int count = 0;                           // fingers used; a barre counts as one
};

// The fingering of courses frets[0..courses) (-1 muted, 0 open, > 0 fretted),
// or none when the hand cannot hold them. The hand model:
// - The index lays a barre across the lowest fretted fret when two or more
//   courses are fretted there and every course between the first and the
//   last of them is fretted (none open or muted under it), and either the
//   courses at that fret stand side by side or the shape takes more than
//   four fingers without it.
// - When four fingers still do not do, one other finger lays a barre across
//   the highest-pitched fretted courses when they are neighbours fretted at
//   one fret (a ring-finger barre above the index: C6 x35555, Cm9 x31333,
//   E6/9 022122). At most one such barre.
// - Every other fretted course takes a finger of its own, by fret and then
//   in string order, one finger per fret where the hand allows it, so that
//   fingers never cross along the neck: C x32010 is fingered 0 3 2 0 1 0,
//   G 320003 2 1 0 0 0 3, F 133211 a barre with 1 3 4 2 1 1.
// - Two fingers at one fret hold at most one finger of a higher fret between
//   them, and then lie at most two courses apart (D xx0232 is held; Fmaj7
//   102210 and 10x210 would cross).
// - Apart from the index barre, the fingers reach over at most kReachCourses
//   neighbouring courses.
// - A muted course between sounding ones borders a fretted course, whose
//   finger damps it (C x3x010; not Bm x20x02).
// - At most four fingers, a barre counting as one.
std::optional<Fingering> FingeringOf(const std::array<int, kMaxStrings>& frets, int courses);

}  // namespace fretwise
