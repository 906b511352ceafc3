#include "core/shapes/shape_search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <queue>

#include "core/model/note_value.h"
#include "core/shapes/bass_rule.h"
#include "core/shapes/chord_tones.h"
#include "core/shapes/courses.h"
#include "core/shapes/fingering.h"
#include "core/shapes/shape_order.h"

namespace fretwise {

namespace {

constexpr int kHighestFret = 24;
constexpr int kMinSounding = 3;
constexpr int kMinSoundingFewTones = 2;
constexpr int kFullCourses = 4;
// Muted courses in a row that no shape holds between sounding ones.
constexpr int kMostInnerMutes = 3;
constexpr int kLargestInterval = 22;
// The most choices one search makes, whatever the tuning: a guard for
// instruments of many single strings and chords of many tones, several times
// what the starter catalogue's largest search (about 14,000) takes.
constexpr long kStepBudget = 150000;

using Frets = std::array<int, kMaxStrings>;

int Semitones(NoteCode code) { return NoteValue(code).Semitones(); }

std::uint16_t Bit(int pitchClass) { return static_cast<std::uint16_t>(1u << pitchClass); }

// Set bits of every 12-bit pitch-class mask.
constexpr auto kToneCounts = [] {
  std::array<std::uint8_t, 1u << 12> counts{};
  for (unsigned mask = 0; mask < counts.size(); ++mask) counts[mask] = static_cast<std::uint8_t>(std::popcount(mask));
  return counts;
}();

struct Candidate {
  ShapeOrderKey key;  // its place in the list, its cost first
  Frets frets{};  // per course
  ShapeTraits traits;
  Fingering hand;
  int variantOf = -1;
};

// A candidate's frets packed for quick comparison: five bits a course (fret
// + 1), and the courses it sounds, one bit each, with the fields they take.
struct Packed {
  std::uint64_t frets = 0;
  std::uint16_t sounding = 0;
  std::uint64_t fields = 0;
  std::uint8_t barres = 0;  // 1: the index lays a barre, 2: another finger does
};

constexpr int kFretBits = 5;
static_assert(kMaxStrings * kFretBits <= 64 && (1 << kFretBits) > kHighestFret + 1);

Packed PackedOf(const Candidate& a, int courses) {
  Packed packed;
  packed.barres = static_cast<std::uint8_t>((a.hand.barre ? 1 : 0) | (a.hand.second ? 2 : 0));
  for (int c = 0; c < courses; ++c) {
    packed.frets |= static_cast<std::uint64_t>(a.frets[c] + 1) << (kFretBits * c);
    if (a.frets[c] < 0) continue;
    packed.sounding = static_cast<std::uint16_t>(packed.sounding | 1u << c);
    packed.fields |= std::uint64_t{(1u << kFretBits) - 1} << (kFretBits * c);
  }
  return packed;
}

// b is a with courses muted: it sounds fewer courses, each as a does, and
// is no shape of its own. Muting the strings that make a barre needed gives
// another hand: Fmaj7 xx3210 is no variant of 133210, nor Abm6 4x344x of
// 4x3444 with its ring-finger barre.
bool MutedCopy(const Packed& b, const Packed& a) {
  return (b.sounding & ~a.sounding) == 0 && b.sounding != a.sounding && ((b.frets ^ a.frets) & b.fields) == 0 &&
         (a.barres & ~b.barres) == 0;
}

// A shape that differs from a better distinct shape only by courses muted
// (MutedCopy), in either of the two, goes after the distinct ones, marked
// with the first such shape.
void FoldVariants(std::vector<Candidate>& list, int courses) {
  std::vector<Packed> packed;  // of the distinct ones
  std::vector<std::size_t> distinct;
  std::vector<std::size_t> variants;
  packed.reserve(list.size());
  distinct.reserve(list.size());
  for (std::size_t j = 0; j < list.size(); ++j) {
    Candidate& shape = list[j];
    const Packed mine = PackedOf(shape, courses);
    for (std::size_t d = 0; d < distinct.size(); ++d) {
      if (MutedCopy(mine, packed[d]) || MutedCopy(packed[d], mine)) {
        shape.variantOf = static_cast<int>(d);
        break;
      }
    }
    if (shape.variantOf < 0) {
      distinct.push_back(j);
      packed.push_back(mine);
    } else {
      variants.push_back(j);
    }
  }
  if (variants.empty()) return;
  std::vector<Candidate> ordered;
  ordered.reserve(list.size());
  for (const std::size_t i : distinct) ordered.push_back(list[i]);
  for (const std::size_t i : variants) ordered.push_back(list[i]);
  list = std::move(ordered);
}

class Search {
 public:
  Search(NoteCode key, const IntervalList& intervals, const TFretboard& tuning, const ShapeOptions& options)
      : options_(options),
        courses_(CoursesOf(tuning)),
        count_(static_cast<int>(courses_.size())),
        chord_(ChordTonesOf(key, intervals, count_)) {
    options_.maxSpan = std::clamp(options_.maxSpan, 1, kHighestFret);
    options_.maxFret = std::clamp(options_.maxFret, 1, kHighestFret);
    bound_ = options_.maxShapes == 0 ? std::numeric_limits<std::size_t>::max() : options_.maxShapes;
    if (chord_.root < 0) return;
    rootPitch_ = chord_.tones[chord_.root].pitchClass;
    anyBass_ = BassFor(options_, tuning) == ShapeBass::Any || chord_.symmetric || options_.bassPitch >= 0;
    powerChord_ = chord_.tones.size() <= 2;
    shellPossible_ = kToneCounts[chord_.all] >= kFullCourses && count_ >= kFullCourses;
    minSounding_ = powerChord_ ? kMinSoundingFewTones : kMinSounding;
    for (const IntervalCode code : intervals) {
      if (code >= 0 && code <= kLargestInterval) writtenDistances_ |= 1u << code;
    }
    const int n = tuning.Strings();
    for (int c = 0; c < count_; ++c) {
      for (int f = 0; f <= options_.maxFret; ++f) {
        const NoteCode note = tuning.NoteAt(n - courses_[c].lowest, f);
        notes_[c][f] = note;
        pitch_[c][f] = note >= 0 && note % 16 <= 11 && (chord_.all >> (note % 16) & 1) != 0 ? note % 16 : -1;
      }
    }
  }

  std::vector<Candidate> Run() {
    if (chord_.root < 0 || count_ == 0) return {};
    for (int w = 0; w <= options_.maxFret; ++w) {
      lowest_ = w;
      highest_ = w == 0 ? 0 : std::min(w + options_.maxSpan - 1, options_.maxFret);
      available_[count_] = 0;
      reachesLowest_[count_] = false;
      lowestAfter_[count_] = std::numeric_limits<NoteCode>::max();
      for (int c = count_ - 1; c >= 0; --c) {
        // Open, or at the lowest fret (the barre's): no finger of its own.
        std::uint16_t low = pitch_[c][0] >= 0 ? Bit(pitch_[c][0]) : 0;
        if (lowest_ > 0 && pitch_[c][lowest_] >= 0) low |= Bit(pitch_[c][lowest_]);
        std::uint16_t here = low;
        for (int f = lowest_ + 1; lowest_ > 0 && f <= highest_; ++f) {
          if (pitch_[c][f] >= 0) here |= Bit(pitch_[c][f]);
        }
        courseTones_[c] = here;
        NoteCode lowestHere = pitch_[c][0] >= 0 ? notes_[c][0] : std::numeric_limits<NoteCode>::max();
        for (int f = lowest_; lowest_ > 0 && f <= highest_; ++f) {
          if (pitch_[c][f] >= 0) lowestHere = std::min(lowestHere, notes_[c][f]);
        }
        lowestAfter_[c] = std::min(lowestAfter_[c + 1], lowestHere);
        available_[c] = static_cast<std::uint16_t>(available_[c + 1] | here);
        reachesLowest_[c] = reachesLowest_[c + 1] || (lowest_ > 0 && pitch_[c][lowest_] >= 0);
      }
      Step(0, Partial{});
    }
    std::sort(found_.begin(), found_.end(), [](const Candidate& a, const Candidate& b) { return a.key < b.key; });
    if (found_.size() > bound_) {
      found_.resize(bound_);
      truncated_ = true;
    }
    FoldVariants(found_, count_);
    return std::move(found_);
  }

  // More shapes lie beyond the list's bound or the step budget.
  bool Truncated() const { return truncated_ || steps_ > kStepBudget; }

  const ChordTones& Chord() const { return chord_; }
  const std::vector<Course>& Courses() const { return courses_; }
  bool Strict() const { return options_.strict; }

 private:
  // What the courses chosen so far have settled.
  struct Partial {
    std::uint16_t covered = 0;  // pitch classes sounding
    int sounding = 0;
    int above = 0;              // courses fretted above the lowest fret
    int firstAbove = -1;        // first course fretted above the lowest fret
    // Neighbouring courses at one fret in the last run above the lowest fret:
    // only the highest courses' run may take a finger's barre.
    int run = 0;
    int lowestGroups = 0;       // groups of courses at the lowest fret beyond the first
    bool gapAfterLowest = false;  // an open or muted course since the last at the lowest fret
    bool atLowest = false;      // a course is fretted at the lowest fret
    int first = -1;             // first and last sounding course
    int last = -1;
    int innerMutes = 0;         // muted courses between sounding ones
    int highest = 0;            // highest fret so far
    NoteCode low = std::numeric_limits<NoteCode>::max();  // lowest note so far
  };

  // The fewest fingers any shape completing p takes: one per group of
  // courses at the lowest fret, one per course above it but for the last
  // run of neighbours at one fret.
  int FingersAtLeast(const Partial& p) const {
    return (lowest_ > 0 ? 1 : 0) + p.lowestGroups + p.above - std::max(0, p.run - 1);
  }

  // The least cost any shape completing p can have after i courses: the
  // cost is monotone in every trait, and a muted course still open to
  // question costs at least what it would cost at the treble side.
  int CostBound(const Partial& p, int i) const {
    ShapeTraits least;
    least.fingers = FingersAtLeast(p);
    least.span = lowest_ > 0 ? std::max(p.highest, lowest_) - lowest_ + 1 : 0;
    least.usesOpen = true;
    least.innerMutes = p.innerMutes;
    least.lowestFret = lowest_;
    least.silentBass = p.first < 0 ? i : p.first;
    least.powerChord = powerChord_;
    least.full = shellPossible_;
    // Muted courses after the last sounding one end inside the shape or on its treble side.
    const ShapeWeights& w = kShapeWeights;
    const int pending = p.first < 0 ? 0 : i - 1 - p.last;
    const int treble = powerChord_ ? w.silentTreblePowerChord : shellPossible_ ? w.silentTrebleFull : w.silentTreble;
    const int pendingWeight = std::min(w.innerMute, treble);
    return ShapeCost(least) + pendingWeight * pending;
  }

  // The cost no shape beyond the bound_ best can undercut.
  int Threshold() const { return threshold_; }
  bool Beyond(int cost) {
    if (cost <= threshold_) return false;
    truncated_ = true;
    return true;
  }

  void Choose(int i, Partial p, int fret) {
    frets_[i] = fret;
    if (fret <= 0 && p.atLowest) p.gapAfterLowest = true;
    if (fret >= 0) {
      const int pitch = pitch_[i][fret];
      p.covered |= Bit(pitch);
      p.low = std::min(p.low, notes_[i][fret]);
      // No later course sounds lower: the bass is settled.
      if (p.low <= lowestAfter_[i + 1] && !BassAllowed(p.low)) return;
      ++p.sounding;
      if (p.first < 0) p.first = i;
      if (p.last >= 0) {
        // A muted course between sounding ones needs a fretted neighbour to damp it.
        const int mutes = i - 1 - p.last;
        const int fretted = (frets_[p.last] > 0 ? 1 : 0) + (fret > 0 ? 1 : 0);
        if (mutes >= kMostInnerMutes || (mutes == 2 && fretted < 2) || (mutes == 1 && fretted < 1)) return;
        p.innerMutes += mutes;
      }
      p.last = i;
      if (fret > 0) {
        if (fret > lowest_) {
          if (p.firstAbove < 0) p.firstAbove = i;
          // The fingers above the index reach over so many courses.
          if (i - p.firstAbove >= kReachCourses) return;
          ++p.above;
          p.run = i > 0 && frets_[i - 1] == fret ? p.run + 1 : 1;
        }
        if (fret == lowest_) {
          // Courses at the lowest fret with an open or muted one between are no one barre.
          if (p.gapAfterLowest) ++p.lowestGroups;
          p.gapAfterLowest = false;
          p.atLowest = true;
        }
        if (FingersAtLeast(p) > kFingers) return;
        p.highest = std::max(p.highest, fret);
      }
    }
    Step(i + 1, p);
  }

  // Chooses course i and on; lowest_ is the lowest fretted fret (0: none).
  // Sounding choices go first, so that full shapes set a tight threshold early.
  void Step(int i, const Partial& p) {
    if (++steps_ > kStepBudget) return;
    // Nothing is beyond the bound until bound_ shapes are found.
    if (threshold_ != std::numeric_limits<int>::max() && Beyond(CostBound(p, i))) return;
    if (i == count_) {
      if ((chord_.required() & ~p.covered) == 0) Leaf(p);
      return;
    }
    const int remaining = count_ - i;
    const std::uint16_t missing = chord_.required() & ~p.covered;
    if ((missing & ~available_[i]) != 0) return;
    if (kToneCounts[missing] > remaining) return;
    int helpful = 0;
    for (int c = i; c < count_; ++c) helpful += (courseTones_[c] & missing) != 0 ? 1 : 0;
    if (helpful < kToneCounts[missing]) return;
    if (p.sounding + remaining < minSounding_) return;
    if (lowest_ > 0 && !p.atLowest && !reachesLowest_[i]) return;

    // Three muted courses after a sounding one: nothing may sound again.
    if (p.last >= 0 && i - 1 - p.last >= kMostInnerMutes) {
      Choose(i, p, -1);
      return;
    }
    if (pitch_[i][0] >= 0) Choose(i, p, 0);
    if (lowest_ > 0) {
      for (int f = lowest_; f <= highest_; ++f) {
        if (pitch_[i][f] >= 0) Choose(i, p, f);
      }
    }
    Choose(i, p, -1);
  }

  void Leaf(const Partial& p) {
    if (lowest_ > 0 && !p.atLowest) return;
    if (p.sounding < minSounding_) return;
    int bass = -1;
    for (int c = 0; c < count_; ++c) {
      if (frets_[c] >= 0 && (bass < 0 || notes_[c][frets_[c]] < notes_[bass][frets_[bass]])) bass = c;
    }
    const NoteCode bassNote = notes_[bass][frets_[bass]];
    if (!BassAllowed(bassNote)) return;
    if (options_.strict && !StrictlyWritten(bassNote)) return;

    Candidate candidate;
    ShapeTraits& traits = candidate.traits;
    traits.span = lowest_ > 0 ? p.highest - lowest_ + 1 : 0;
    traits.highestFret = p.highest;
    traits.innerMutes = p.innerMutes;
    traits.lowestFret = lowest_;
    traits.silentBass = p.first;
    traits.silentTreble = count_ - 1 - p.last;
    traits.powerChord = powerChord_;
    traits.rootless = (p.covered & Bit(rootPitch_)) == 0;
    traits.full = p.covered == chord_.all && kToneCounts[chord_.all] >= kFullCourses && p.sounding >= kFullCourses;
    int firstFretted = -1;
    int lastFretted = -1;
    for (int c = p.first; c <= p.last; ++c) {
      traits.usesOpen = traits.usesOpen || frets_[c] == 0;
      traits.opens += frets_[c] == 0 ? 1 : 0;
      if (frets_[c] > 0) {
        if (firstFretted < 0) firstFretted = c;
        lastFretted = c;
      }
    }
    for (int c = firstFretted + 1; firstFretted >= 0 && c < lastFretted; ++c) traits.openInside += frets_[c] == 0 ? 1 : 0;
    // The least the hand can make of it, before the hand is worked out.
    traits.fingers = FingersAtLeast(p);
    traits.fullBarre = true;
    if (Beyond(ShapeCost(traits))) return;

    const std::optional<Fingering> hand = FingeringOf(frets_, count_);
    if (!hand) return;
    candidate.frets = frets_;
    candidate.hand = *hand;
    traits.fingers = hand->count;
    traits.fullBarre = hand->barre && hand->barre->from == p.first && hand->barre->to == p.last;
    candidate.key = ShapeOrderKeyOf(traits, frets_);
    const int cost = candidate.key.cost;
    if (Beyond(cost)) return;
    found_.push_back(candidate);
    if (bound_ == std::numeric_limits<std::size_t>::max()) return;
    worst_.push(cost);
    if (worst_.size() > bound_) worst_.pop();
    if (worst_.size() == bound_) threshold_ = worst_.top();
    // Candidates beyond the threshold are dropped once four times the bound are held.
    if (found_.size() > 4 * bound_) {
      const int threshold = Threshold();
      std::erase_if(found_, [&](const Candidate& c) { return c.key.cost > threshold; });
    }
  }

  bool BassAllowed(NoteCode bass) const {
    return (anyBass_ || bass % 16 == rootPitch_) && (options_.bassPitch < 0 || bass % 16 == options_.bassPitch);
  }

  // Every course at a distance the structure writes above the nearest root
  // at or below the bass note.
  bool StrictlyWritten(NoteCode bassNote) const {
    const int root = Semitones(bassNote) - (bassNote % 16 - rootPitch_ + 12) % 12;
    for (int c = 0; c < count_; ++c) {
      if (frets_[c] < 0) continue;
      const int distance = Semitones(notes_[c][frets_[c]]) - root;
      if (distance > kLargestInterval || (writtenDistances_ >> distance & 1) == 0) return false;
    }
    return true;
  }

  ShapeOptions options_;
  std::vector<Course> courses_;
  int count_ = 0;
  ChordTones chord_;
  int rootPitch_ = 0;
  int minSounding_ = kMinSounding;
  std::uint32_t writtenDistances_ = 0;
  std::array<std::array<NoteCode, kHighestFret + 1>, kMaxStrings> notes_{};  // per course, its lowest string
  std::array<std::array<int, kHighestFret + 1>, kMaxStrings> pitch_{};      // chord tone's pitch class or -1
  bool powerChord_ = false;
  bool shellPossible_ = false;  // a shape may be full (ShapeTraits::full)
  bool anyBass_ = false;
  bool truncated_ = false;
  int lowest_ = 0;
  int highest_ = 0;
  Frets frets_{};
  std::array<std::uint16_t, kMaxStrings + 1> available_{};  // pitch classes courses i.. can sound
  std::array<std::uint16_t, kMaxStrings> courseTones_{};         // pitch classes course c can sound
  std::array<bool, kMaxStrings + 1> reachesLowest_{};  // a course i.. can sound at the lowest fret
  std::array<NoteCode, kMaxStrings + 1> lowestAfter_{};  // the lowest chord tone courses i.. can sound
  long steps_ = 0;
  std::vector<Candidate> found_;
  std::size_t bound_ = 0;
  std::priority_queue<int> worst_;  // the costs of the bound_ best found so far
  int threshold_ = std::numeric_limits<int>::max();  // the worst of them once there are bound_
};

// The interval that names the note sounding on a string of course c.
IntervalCode IntervalOf(const ChordTones& chord, bool strict, NoteCode courseNote, NoteCode bassNote) {
  if (strict) {
    const int root = Semitones(bassNote) - (bassNote % 16 - chord.tones[chord.root].pitchClass + 12) % 12;
    return static_cast<IntervalCode>(Semitones(courseNote) - root);
  }
  for (const ChordTone& tone : chord.tones) {
    if (tone.pitchClass == courseNote % 16) return tone.interval;
  }
  return -1;
}

Shape ShapeOf(const Candidate& candidate, const Search& search, const TFretboard& tuning, bool strict) {
  const int n = tuning.Strings();
  const std::vector<Course>& courses = search.Courses();
  const ChordTones& chord = search.Chord();
  Shape shape;
  shape.frets.assign(n, -1);
  shape.fingers.assign(n, 0);
  shape.notes.assign(n, -1);
  shape.intervals.assign(n, -1);

  NoteCode bassNote = -1;
  std::uint16_t covered = 0;
  for (std::size_t c = 0; c < courses.size(); ++c) {
    const int fret = candidate.frets[c];
    if (fret < 0) continue;
    const NoteCode note = tuning.NoteAt(n - courses[c].lowest, fret);
    if (bassNote < 0 || note < bassNote) bassNote = note;
    covered = static_cast<std::uint16_t>(covered | 1u << (note % 16));
  }
  for (std::size_t c = 0; c < courses.size(); ++c) {
    const int fret = candidate.frets[c];
    if (fret < 0) continue;
    const IntervalCode interval =
        IntervalOf(chord, strict, tuning.NoteAt(n - courses[c].lowest, fret), bassNote);
    for (int k = 0; k < courses[c].count; ++k) {
      const int index = courses[c].first + k;
      shape.frets[index] = fret;
      shape.fingers[index] = candidate.hand.fingers[c];
      shape.notes[index] = tuning.NoteAt(n - index, fret);
      shape.intervals[index] = interval;
    }
  }
  auto onStrings = [&](const FingerBarre& barre) {
    return Barre{barre.fret, courses[barre.from].first, courses[barre.to].first + courses[barre.to].count - 1};
  };
  shape.courseFirst.reserve(courses.size());
  for (const Course& course : courses) shape.courseFirst.push_back(course.first);
  if (candidate.hand.barre) shape.barre = onStrings(*candidate.hand.barre);
  if (candidate.hand.second) shape.secondBarre = onStrings(*candidate.hand.second);
  shape.variantOf = candidate.variantOf;
  for (const ChordTone& tone : chord.tones) {
    if ((covered >> tone.pitchClass & 1) == 0) shape.omitted.push_back(tone.interval);
  }
  shape.lowestFret = candidate.traits.lowestFret;
  shape.span = candidate.traits.span;
  return shape;
}

}  // namespace

ShapeList SearchShapes(NoteCode key, const IntervalList& intervals, const TFretboard& tuning,
                       const ShapeOptions& options) {
  Search search(key, intervals, tuning, options);
  const std::vector<Candidate> candidates = search.Run();
  ShapeList list;
  list.truncated = search.Truncated();
  list.shapes.reserve(candidates.size());
  for (const Candidate& candidate : candidates) {
    list.shapes.push_back(ShapeOf(candidate, search, tuning, search.Strict()));
  }
  return list;
}

}  // namespace fretwise
