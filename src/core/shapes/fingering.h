#pragma once
#include <array>
#include <optional>

#include "core/model/note_types.h"

namespace fretwise {

inline constexpr int kFingers = 4;

// How a hand holds the fretted courses of a shape.
struct Fingering {
  std::array<int, kMaxStrings> fingers{};  // per course: 0 unfretted, 1..4
  bool barre = false;
  int barreFrom = 0;  // first and last course under the barre
  int barreTo = 0;
  int count = 0;      // fingers used; a barre counts as one
};

// The fingering of courses frets[0..courses) (-1 muted, 0 open, > 0 fretted),
// or none when it takes more than four fingers.
//
// The index finger lays a barre across the lowest fretted fret when two or
// more courses are fretted there, no course between the first and the last
// of them sounds open, and either more than four courses are fretted or the
// courses at that fret stand side by side. Every other fretted course gets
// its own finger, by fret and then in string order, one finger per fret
// where the hand allows it: C x32010 is fingered 0 3 2 0 1 0, G 320003 is
// 2 1 0 0 0 3, F 133211 a barre with 1 3 4 2 1 1.
std::optional<Fingering> FingeringOf(const std::array<int, kMaxStrings>& frets, int courses);

}  // namespace fretwise
