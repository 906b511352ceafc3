#pragma once
#include <algorithm>
#include <array>

#include "core/model/note_types.h"

namespace fretwise {

// What the ordering of shapes looks at, counted on courses.
struct ShapeTraits {
  int fingers = 0;       // 0..4, a barre counting as one
  int span = 0;          // frets covered by the fretted notes, 0 when none
  bool usesOpen = false;  // an open course sounds between the first and the last sounding one
  bool fullBarre = false;  // the index barre lies across every sounding course
  int highestFret = 0;
  int openInside = 0;    // open courses between fretted ones
  int innerMutes = 0;    // muted courses between the first and the last sounding one
  int lowestFret = 0;    // 0 when nothing is fretted
  int silentBass = 0;    // courses left out before the first sounding one, in tuning order
  int silentTreble = 0;  // courses left out after the last sounding one
  bool powerChord = false;  // a chord of one or two tones
  bool rootless = false;
  int opens = 0;         // open courses sounding
  // Every tone of a chord of four tones or more sounds, on four courses or
  // more: the shell voicings, whose left-out strings make no fragment.
  bool full = false;
};

// The cost of a shape: the lower, the earlier a player wants it. One weighted
// sum, so that the shapes of the chord books come first:
//   3 per finger;
//   2 per fret of stretch (the span beyond its first fret);
//   3 when no open string sounds and no index barre lies across the whole
//     shape (the barre stands for the nut: E- and A-shape barres);
//   open strings earn nothing in a shape fretted above the 3rd fret, and cost
//     5 each there, 3 more between fretted strings (Bm x24432 before x20402;
//     C#m7b5 x4545x before x45000);
//   6 for a muted string between sounding ones, as on the treble side: one
//   muted inner string is an ordinary voicing (Ab dim 42x43x); 8 for each further
//   one;
//   2 per fret of position above the first fret;
//   6 per string left out on the bass side, 8 on the treble side (1 for a
//     power chord): a full chord beats its fragments (G7 320001 before
//     xxx001, Am 2000 before x000 on ukulele); but 1 and 2 in a shell, a
//     shape that sounds every tone of a chord of four tones or more on four
//     courses or more (Fmaj7 xx3210, C#m7b5 x4545x);
//   5 for a rootless voicing, so that shapes with their root lead.
// The list then puts every shape that differs from a better shape only by
// strings muted (in either of the two) after the distinct shapes, each
// marked as that shape's variant (A xxx220 follows the full shapes of A, as
// C x3x010 follows x32010 and x50232 follows D xx0232), unless the muted
// strings are what needs a barre: Fmaj7 xx3210 is a shape of its own beside
// 133210, Abm6 4x344x beside 4x3444 and its ring-finger barre.
// The search prunes with this cost, so it must stay monotone: no negative
// weight and no credit a later course can take back, but for the open-string
// credit, which the bound grants in advance.
struct ShapeWeights {
  int finger = 3;
  int stretchFret = 2;
  int noOpen = 3;
  int openCreditHighestFret = 3;
  int openInsideHigh = 3;
  int innerMute = 6;
  int furtherInnerMute = 8;
  int positionFret = 2;
  int silentBass = 6;
  int silentTreble = 8;
  int silentTreblePowerChord = 1;
  int rootless = 5;
  int openHigh = 5;
  int silentBassFull = 1;
  int silentTrebleFull = 2;
};
inline constexpr ShapeWeights kShapeWeights;

constexpr int ShapeCost(const ShapeTraits& t) {
  const ShapeWeights& w = kShapeWeights;
  const int stretch = std::max(0, t.span - 1);
  const int position = std::max(0, t.lowestFret - 1);
  const int treble = t.powerChord ? w.silentTreblePowerChord : t.full ? w.silentTrebleFull : w.silentTreble;
  const int bass = t.full ? w.silentBassFull : w.silentBass;
  const bool high = t.highestFret > w.openCreditHighestFret;
  const bool nut = (t.usesOpen && !high) || t.fullBarre;
  return w.finger * t.fingers + w.stretchFret * stretch + (nut ? 0 : w.noOpen) +
         (high ? w.openInsideHigh * t.openInside : 0) +
         (t.innerMutes > 0 ? w.innerMute + w.furtherInnerMute * (t.innerMutes - 1) : 0) + w.positionFret * position +
         bass * t.silentBass + treble * t.silentTreble + (t.rootless ? w.rootless : 0) +
         (high ? w.openHigh * t.opens : 0);
}

// The order of the list: the lower cost first; at equal cost fewer fingers,
// then the lower position, then the frets course by course in the order of
// the tuning definition (muted before open before fretted, lower first).
// A strict total order on distinct shapes, so the list is deterministic.
struct ShapeOrderKey {
  int cost = 0;
  int fingers = 0;
  int lowestFret = 0;
  std::array<int, kMaxStrings> frets{};
  auto operator<=>(const ShapeOrderKey&) const = default;
};
ShapeOrderKey ShapeOrderKeyOf(const ShapeTraits& traits, const std::array<int, kMaxStrings>& frets);

bool ShapeBefore(const ShapeTraits& a, const std::array<int, kMaxStrings>& aFrets, const ShapeTraits& b,
                 const std::array<int, kMaxStrings>& bFrets);

}  // namespace fretwise
