#pragma once
#include <algorithm>
#include <array>

#include "core/model/note_types.h"

namespace fretwise {

// What the ordering of shapes looks at, counted on courses.
struct ShapeTraits {
  int fingers = 0;       // 0..4, a barre counting as one
  int span = 0;          // frets covered by the fretted notes, 0 when none
  bool usesOpen = false;
  int innerMutes = 0;    // muted courses between the first and the last sounding one
  int lowestFret = 0;    // 0 when nothing is fretted
  int silentBass = 0;    // courses left out before the first sounding one, in tuning order
  int silentTreble = 0;  // courses left out after the last sounding one
  bool powerChord = false;  // a chord of one or two tones
};

// The cost of a shape: the lower, the earlier a player wants it. One weighted
// sum, so that chord-book shapes come first:
//   3 per finger;
//   2 per fret of stretch (the span beyond its first fret);
//   3 when no open string sounds;
//   8 per muted string between sounding ones;
//   2 per fret of position above the first fret;
//   2 per string left out on the bass side;
//   8 per string left out on the treble side, 1 for a power chord.
// So the open shapes lead (C x32010 before the barre x35553), a muted string
// inside a shape costs more than a finger (x32010 before x3x010), a full
// chord beats its fragments (G 320003 before 32000x, C x32010 before x320xx)
// while a string below the root may go (the bass must be the root), and a
// power chord keeps to the strings it needs (drop D 000xxx).
// The search prunes with this cost, so it must stay monotone: no negative
// weight, and a muted string inside a shape costs at least as much as one
// left out on the treble side.
struct ShapeWeights {
  int finger = 3;
  int stretchFret = 2;
  int noOpen = 3;
  int innerMute = 8;
  int positionFret = 2;
  int silentBass = 2;
  int silentTreble = 8;
  int silentTreblePowerChord = 1;
};
inline constexpr ShapeWeights kShapeWeights;

constexpr int ShapeCost(const ShapeTraits& t) {
  const ShapeWeights& w = kShapeWeights;
  const int stretch = std::max(0, t.span - 1);
  const int position = std::max(0, t.lowestFret - 1);
  const int treble = t.powerChord ? w.silentTreblePowerChord : w.silentTreble;
  return w.finger * t.fingers + w.stretchFret * stretch + (t.usesOpen ? 0 : w.noOpen) + w.innerMute * t.innerMutes +
         w.positionFret * position + w.silentBass * t.silentBass + treble * t.silentTreble;
}

// The order of the list: the lower cost first; at equal cost fewer fingers,
// then the lower position, then the frets course by course in the order of
// the tuning definition (muted before open before fretted, lower first).
// A strict total order on distinct shapes, so the list is deterministic.
bool ShapeBefore(const ShapeTraits& a, const std::array<int, kMaxStrings>& aFrets, const ShapeTraits& b,
                 const std::array<int, kMaxStrings>& bFrets);

}  // namespace fretwise
