/*
 * Lists a chord's distinct pitch classes, then marks which of them a shape may leave out: first
 * the perfect fifth, then further tones if the courses are still too few.
 */
#include "core/shapes/chord_tones.h"

#include <algorithm>
#include <array>

namespace fretwise {

namespace {

constexpr int kMinToneCountForNoFifth = 4;

// Intervals count semitones, so 19 is the fifth an octave up (7 + 12), as 16 is the major third
// below.
bool IsPerfectFifth(IntervalCode code) { return code == 7 || code == 19; }
bool IsThird(IntervalCode code) { return code == 3 || code == 4 || code == 16; }
bool IsSeventh(IntervalCode code) { return code == 10 || code == 11; }

std::uint16_t Bit(int pitchClass) { return static_cast<std::uint16_t>(1u << pitchClass); }

}  // namespace

ChordTones ChordTonesOf(NoteCode key, const IntervalList& intervals, int courses) {
  ChordTones chord;
  const int keyPitch = key >= 0 ? key % 16 : 0;
  for (const IntervalCode code : intervals) {
    if (code < 0) continue;
    const int pitch = (keyPitch + code) % 12;
    // In "1 3 5 8" the 8 is 12 semitones, the root's pitch class again, and is dropped.
    if ((chord.all & Bit(pitch)) != 0) continue;
    chord.all |= Bit(pitch);
    chord.tones.push_back({pitch, code});
  }
  if (chord.tones.empty()) return chord;
  chord.root = 0;
  const int count = static_cast<int>(chord.tones.size());

  int fifth = -1;
  if (count >= kMinToneCountForNoFifth) {
    for (int i = 1; i < count; ++i) {
      if (IsPerfectFifth(chord.tones[i].interval)) fifth = i;
    }
  }
  if (fifth >= 0) chord.omittable |= Bit(chord.tones[fifth].pitchClass);

  // A 13th chord written 1 3 5 b7 9 13 on four courses gives 6 - 4 - 1 = 1 further tone, and the 9
  // is the only candidate.
  int further = count - courses - (fifth >= 0 ? 1 : 0);
  if (further <= 0) return chord;
  std::vector<int> candidates;
  // The bounds leave out the root at 0 and the last written tone.
  for (int i = 1; i < count - 1; ++i) {
    const IntervalCode code = chord.tones[i].interval;
    if (i != fifth && !IsThird(code) && !IsSeventh(code)) candidates.push_back(i);
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [&](int a, int b) { return chord.tones[a].interval < chord.tones[b].interval; });
  for (int i = 0; i < further && i < static_cast<int>(candidates.size()); ++i) {
    chord.omittable |= Bit(chord.tones[candidates[i]].pitchClass);
  }
  return chord;
}

}  // namespace fretwise
