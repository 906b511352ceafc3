#include "core/shapes/chord_tones.h"

#include <algorithm>
#include <array>
#include <bit>

namespace fretwise {

namespace {

constexpr int kMinToneCountForNoFifth = 4;

bool IsPerfectFifth(IntervalCode code) { return code == 7 || code == 19; }
bool IsThird(IntervalCode code) { return code == 3 || code == 4 || code == 16; }
bool IsMajorThird(IntervalCode code) { return code == 4 || code == 16; }
bool IsSeventh(IntervalCode code) { return code == 10 || code == 11; }
bool IsNinth(IntervalCode code) { return code >= 13 && code <= 15; }
bool IsEleventh(IntervalCode code) { return code == 17 || code == 18; }
bool IsThirteenth(IntervalCode code) { return code == 20 || code == 21; }

std::uint16_t Bit(int pitchClass) { return static_cast<std::uint16_t>(1u << pitchClass); }

std::uint16_t Rotated(std::uint16_t mask, int by) {
  return static_cast<std::uint16_t>(((mask << by) | (mask >> (12 - by))) & 0xfff);
}

}  // namespace

ChordTones ChordTonesOf(NoteCode key, const IntervalList& intervals, int courses) {
  ChordTones chord;
  const int keyPitch = key >= 0 ? key % 16 : 0;
  for (const IntervalCode code : intervals) {
    if (code < 0) continue;
    const int pitch = (keyPitch + code) % 12;
    if ((chord.all & Bit(pitch)) != 0) continue;
    chord.all |= Bit(pitch);
    chord.tones.push_back({pitch, code});
  }
  if (chord.tones.empty()) return chord;
  chord.root = 0;
  const int count = static_cast<int>(chord.tones.size());
  for (int by = 1; by < 12 && count > 1; ++by) chord.symmetric = chord.symmetric || Rotated(chord.all, by) == chord.all;

  auto has = [&](bool (*kind)(IntervalCode)) {
    return std::any_of(chord.tones.begin(), chord.tones.end(), [&](const ChordTone& t) { return kind(t.interval); });
  };
  const bool seventh = has(IsSeventh);
  const bool thirteenth = seventh && has(IsThirteenth);
  const bool eleventh = seventh && !thirteenth && std::any_of(chord.tones.begin(), chord.tones.end(),
                                                              [](const ChordTone& t) { return t.interval == 17; });
  for (int i = 1; i < count; ++i) {
    const IntervalCode code = chord.tones[i].interval;
    const bool last = i == count - 1;
    const bool omit = (IsPerfectFifth(code) && count >= kMinToneCountForNoFifth) ||
                      (thirteenth && !last && (IsNinth(code) || IsEleventh(code))) ||
                      (eleventh && !last && (IsNinth(code) || IsMajorThird(code)));
    if (omit) chord.omittable |= Bit(chord.tones[i].pitchClass);
  }
  if (count <= courses) return chord;

  const int required = std::popcount(static_cast<unsigned>(chord.required()));
  if (required - 1 <= courses) chord.omittable |= Bit(chord.tones[chord.root].pitchClass);
  const int further = required - courses;
  std::vector<int> candidates;
  for (int i = 1; i < count - 1; ++i) {
    const IntervalCode code = chord.tones[i].interval;
    if ((chord.omittable & Bit(chord.tones[i].pitchClass)) == 0 && !IsThird(code) && !IsSeventh(code)) {
      candidates.push_back(i);
    }
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [&](int a, int b) { return chord.tones[a].interval < chord.tones[b].interval; });
  for (int i = 0; i < further && i < static_cast<int>(candidates.size()); ++i) {
    chord.omittable |= Bit(chord.tones[candidates[i]].pitchClass);
  }
  return chord;
}

}  // namespace fretwise
