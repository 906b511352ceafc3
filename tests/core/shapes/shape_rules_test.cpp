// Every shape of every chord and tuning of the starter catalogue obeys the
// rules of a playable shape, each checked here from the shape alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/model/fretboard.h"
#include "core/model/note.h"
#include "core/settings/private_profile.h"
#include "core/settings/starter_catalogue.h"
#include "shape_test_support.h"
#include "support/scratch_dir.h"
#include "support/text_file.h"

namespace fretwise {
namespace {

using namespace shape_test;

struct Entry {
  std::string name;
  std::string definition;
};

std::vector<Entry> Section(const PrivateProfile& profile, const char* section) {
  std::vector<Entry> entries;
  for (const std::string& name : profile.KeyNames(section)) {
    entries.push_back({name, profile.GetString(section, name, "", 128)});
  }
  return entries;
}

int Semitones(NoteCode note) { return note / 16 * 12 + note % 16; }

// Strings in definition order that form one course: neighbours of the same
// pitch class, on eight strings or more.
std::vector<int> CourseOfEachString(const TFretboard& tuning) {
  const int n = tuning.Strings();
  std::vector<int> course(n, 0);
  for (int i = 1; i < n; ++i) {
    const bool paired = n >= 8 && tuning.OpenNote(n - i) % 16 == tuning.OpenNote(n - i + 1) % 16;
    course[i] = course[i - 1] + (paired ? 0 : 1);
  }
  return course;
}

struct Chord {
  std::vector<IntervalCode> tones;  // one interval per pitch class, in the order written
  std::vector<int> pitches;
};

Chord ChordOf(NoteCode key, const IntervalList& intervals) {
  Chord chord;
  for (const IntervalCode code : intervals) {
    if (code < 0) continue;
    const int pitch = (key % 16 + code) % 12;
    if (std::find(chord.pitches.begin(), chord.pitches.end(), pitch) != chord.pitches.end()) continue;
    chord.pitches.push_back(pitch);
    chord.tones.push_back(code);
  }
  return chord;
}

bool IsThird(IntervalCode code) { return code == 3 || code == 4 || code == 16; }
bool IsSeventh(IntervalCode code) { return code == 10 || code == 11; }
bool Holds(const Chord& chord, std::initializer_list<IntervalCode> codes) {
  return std::any_of(chord.tones.begin(), chord.tones.end(),
                     [&](IntervalCode t) { return std::find(codes.begin(), codes.end(), t) != codes.end(); });
}

// Re-entrant, or four courses or fewer from C3 up: any bass.
bool AnyBassByTuning(const TFretboard& tuning, const std::vector<int>& course) {
  const int n = tuning.Strings();
  std::vector<int> lowest(course.back() + 1, 1 << 20);
  for (int i = 0; i < n; ++i) lowest[course[i]] = std::min(lowest[course[i]], Semitones(tuning.OpenNote(n - i)));
  for (std::size_t c = 1; c < lowest.size(); ++c) {
    if (lowest[c] < lowest[c - 1]) return true;
  }
  return lowest.size() <= 4 && *std::min_element(lowest.begin(), lowest.end()) >= 36;
}

// A chord whose tones repeat at equal steps round the octave.
bool Symmetric(const Chord& chord) {
  std::set<int> pitches(chord.pitches.begin(), chord.pitches.end());
  for (int by = 1; by < 12; ++by) {
    std::set<int> moved;
    for (const int p : pitches) moved.insert((p + by) % 12);
    if (moved == pitches && pitches.size() > 1) return true;
  }
  return false;
}

void CheckShape(const Shape& shape, const TFretboard& tuning, NoteCode key, const IntervalList& intervals,
                const ShapeOptions& options) {
  const int n = tuning.Strings();
  const Chord chord = ChordOf(key, intervals);
  const std::vector<int> course = CourseOfEachString(tuning);
  const int courses = course.back() + 1;
  ASSERT_EQ(static_cast<int>(shape.frets.size()), n);
  ASSERT_EQ(shape.fingers.size(), shape.frets.size());
  ASSERT_EQ(shape.notes.size(), shape.frets.size());
  ASSERT_EQ(shape.intervals.size(), shape.frets.size());

  // Frets, notes and courses.
  int lowest = 0;
  int highest = 0;
  std::set<int> sounding;
  std::set<int> sounded;
  NoteCode bass = -1;
  for (int i = 0; i < n; ++i) {
    const int fret = shape.frets[i];
    ASSERT_GE(fret, -1);
    ASSERT_LE(fret, options.maxFret);
    if (i > 0 && course[i] == course[i - 1]) {
      EXPECT_EQ(fret, shape.frets[i - 1]) << "a course is fretted as one";
    }
    if (fret < 0) {
      EXPECT_EQ(shape.notes[i], -1);
      EXPECT_EQ(shape.fingers[i], 0);
      continue;
    }
    const NoteCode note = tuning.NoteAt(n - i, fret);
    EXPECT_EQ(shape.notes[i], note);
    const int pitch = note % 16;
    ASSERT_NE(std::find(chord.pitches.begin(), chord.pitches.end(), pitch), chord.pitches.end())
        << "string " << i << " sounds no chord tone";
    EXPECT_EQ((key % 16 + shape.intervals[i]) % 12, pitch) << "the interval names the note";
    sounding.insert(course[i]);
    sounded.insert(pitch);
    if (bass < 0 || note < bass) bass = note;
    if (fret > 0) {
      lowest = lowest == 0 ? fret : std::min(lowest, fret);
      highest = std::max(highest, fret);
    }
  }
  const std::size_t fewest = chord.tones.size() <= 2 ? 2 : 3;
  EXPECT_GE(sounding.size(), fewest);

  // Span and position.
  EXPECT_EQ(shape.lowestFret, lowest);
  EXPECT_EQ(shape.span, lowest == 0 ? 0 : highest - lowest + 1);
  EXPECT_LE(shape.span, options.maxSpan);

  // Bass.
  const bool anyBass = options.bass == ShapeBass::Any ||
                       (options.bass == ShapeBass::ByTuning && AnyBassByTuning(tuning, course)) || Symmetric(chord);
  if (!anyBass) {
    EXPECT_EQ(bass % 16, chord.pitches.front());
  }

  // Strict: each course's lowest note lies at a written distance above the
  // nearest root at or below the bass.
  if (options.strict) {
    const int root = Semitones(bass) - (bass % 16 - chord.pitches.front() + 12) % 12;
    for (int i = 0; i < n; ++i) {
      if (shape.frets[i] < 0) continue;
      NoteCode lowestOfCourse = shape.notes[i];
      for (int j = 0; j < n; ++j) {
        if (course[j] == course[i]) lowestOfCourse = std::min(lowestOfCourse, shape.notes[j]);
      }
      const int distance = Semitones(lowestOfCourse) - root;
      EXPECT_NE(std::find(intervals.begin(), intervals.end(), distance), intervals.end())
          << "string " << i << " at distance " << distance;
    }
  }

  // Omissions: exactly the tones that do not sound; the 7ths and the last
  // tone never; the 5th only from four tones up; the 9ths and 11ths of a
  // 13th chord, the 9ths and the major 3rd of an 11th chord; anything else
  // but a 3rd only when the chord has more tones than there are courses.
  std::vector<IntervalCode> missing;
  for (std::size_t t = 0; t < chord.tones.size(); ++t) {
    if (!sounded.contains(chord.pitches[t])) missing.push_back(chord.tones[t]);
  }
  EXPECT_EQ(shape.omitted, missing);
  const bool seventh = Holds(chord, {10, 11});
  const bool thirteenth = seventh && Holds(chord, {20, 21});
  const bool eleventh = seventh && !thirteenth && Holds(chord, {17});
  const bool crowded = static_cast<int>(chord.tones.size()) > courses;
  for (const IntervalCode omitted : shape.omitted) {
    EXPECT_FALSE(IsSeventh(omitted)) << omitted;
    EXPECT_NE(omitted, chord.tones.back());
    const bool ninth = omitted >= 13 && omitted <= 15;
    const bool eleventhTone = omitted == 17 || omitted == 18;
    if (omitted == 7 || omitted == 19) {
      EXPECT_GE(chord.tones.size(), 4u);
    } else if (IsThird(omitted)) {
      EXPECT_TRUE(eleventh && omitted != 3) << "omits the 3rd " << omitted;
    } else if (!(thirteenth && (ninth || eleventhTone)) && !(eleventh && ninth)) {
      EXPECT_TRUE(crowded) << "omits " << omitted;
    }
  }

  // Fingers: at most four, a barre across the lowest fret with every string
  // under it fretted, at most one other barre above it, every other fretted
  // course with a finger of its own; a finger on a higher fret has a higher
  // number.
  std::set<int> fingersUsed;
  std::set<std::pair<int, int>> courseFinger;
  for (int i = 0; i < n; ++i) {
    if (shape.frets[i] <= 0) continue;
    EXPECT_GE(shape.fingers[i], 1);
    EXPECT_LE(shape.fingers[i], 4);
    fingersUsed.insert(shape.fingers[i]);
    courseFinger.insert({course[i], shape.fingers[i]});
  }
  EXPECT_LE(fingersUsed.size(), 4u);
  if (shape.barre) {
    const Barre& barre = *shape.barre;
    EXPECT_EQ(barre.fret, lowest);
    ASSERT_LT(barre.from, barre.to);
    for (int i = barre.from; i <= barre.to; ++i) {
      EXPECT_GT(shape.frets[i], 0) << "an open or muted string under the barre";
      if (shape.frets[i] == barre.fret) {
        EXPECT_EQ(shape.fingers[i], 1);
      }
    }
    EXPECT_EQ(shape.frets[barre.from], barre.fret);
    EXPECT_EQ(shape.frets[barre.to], barre.fret);
  }
  if (shape.secondBarre) {
    const Barre& second = *shape.secondBarre;
    if (shape.barre) {
      EXPECT_GT(second.fret, shape.barre->fret);
    }
    ASSERT_LT(second.from, second.to);
    for (int i = second.from; i <= second.to; ++i) {
      EXPECT_EQ(shape.frets[i], second.fret) << "the second barre lies across one fret";
      EXPECT_EQ(shape.fingers[i], shape.fingers[second.from]);
    }
  }
  // A finger shared by two courses lies on a barre.
  std::map<int, std::set<int>> coursesOfFinger;
  for (const auto& [c, finger] : courseFinger) coursesOfFinger[finger].insert(c);
  for (const auto& [finger, held] : coursesOfFinger) {
    if (held.size() < 2) continue;
    const bool onBarre = (shape.barre && finger == 1) ||
                         (shape.secondBarre && finger == shape.fingers[shape.secondBarre->from]);
    EXPECT_TRUE(onBarre) << "finger " << finger << " on " << held.size() << " courses";
  }
  for (int a = 0; a < n; ++a) {
    for (int b = 0; b < n; ++b) {
      if (shape.frets[a] > 0 && shape.frets[b] > shape.frets[a]) {
        EXPECT_LT(shape.fingers[a], shape.fingers[b]) << "fingers cross between strings " << a << " and " << b;
      }
    }
  }
}

// b sounds some strings fewer than a, each as a does, and needs the barres
// a needs: without one, b is another hand's shape.
bool MutedCopy(const Shape& b, const Shape& a) {
  if ((a.barre && !b.barre) || (a.secondBarre && !b.secondBarre)) return false;
  bool fewer = false;
  for (std::size_t i = 0; i < a.frets.size(); ++i) {
    if (b.frets[i] == a.frets[i]) continue;
    if (b.frets[i] != -1) return false;
    fewer = true;
  }
  return fewer;
}

// The variants follow every distinct shape, and no two shapes differ only by
// muted strings unless the later one is marked a variant.
void CheckVariants(const std::vector<Shape>& shapes) {
  bool variantSeen = false;
  for (std::size_t j = 0; j < shapes.size(); ++j) {
    const bool variant = shapes[j].variantOf >= 0;
    EXPECT_TRUE(variant || !variantSeen) << Chart(shapes[j]) << " follows a variant";
    variantSeen = variantSeen || variant;
    if (variant) {
      const Shape& of = shapes[shapes[j].variantOf];
      EXPECT_LT(shapes[j].variantOf, static_cast<int>(j));
      EXPECT_EQ(of.variantOf, -1);
      EXPECT_TRUE(MutedCopy(shapes[j], of) || MutedCopy(of, shapes[j])) << Chart(shapes[j]) << " of " << Chart(of);
    }
    for (std::size_t i = 0; i < j; ++i) {
      if (MutedCopy(shapes[j], shapes[i]) || MutedCopy(shapes[i], shapes[j])) {
        EXPECT_TRUE(variant || shapes[i].variantOf >= 0) << Chart(shapes[i]) << " and " << Chart(shapes[j]);
      }
    }
  }
}

class StarterShapes : public ::testing::Test {
 protected:
  void SetUp() override {
    fretwise::testing::WriteText(dir_ / "FRETWISE.INI", StarterCatalogue());
    const PrivateProfile profile(dir_ / "FRETWISE.INI");
    chords_ = Section(profile, "Chords");
    tunings_ = Section(profile, "Tunings");
    ASSERT_FALSE(chords_.empty());
    ASSERT_FALSE(tunings_.empty());
  }

  void CheckAll(std::string_view key, const ShapeOptions& options) {
    const TNote note;
    for (const Entry& tuning : tunings_) {
      const TFretboard fretboard(tuning.definition);
      for (const Entry& chord : chords_) {
        SCOPED_TRACE(tuning.name + " / " + chord.name);
        IntervalList intervals;
        note.ParseIntervalList(chord.definition, intervals);
        const auto shapes = SearchShapes(note.ParseNote(key), intervals, fretboard, options).shapes;
        std::set<std::vector<int>> distinct;
        for (const Shape& shape : shapes) {
          SCOPED_TRACE(Chart(shape));
          CheckShape(shape, fretboard, note.ParseNote(key), intervals, options);
          EXPECT_TRUE(distinct.insert(shape.frets).second) << "listed twice";
          if (::testing::Test::HasFatalFailure()) return;
        }
        CheckVariants(shapes);
        EXPECT_EQ(SearchShapes(note.ParseNote(key), intervals, fretboard, options).shapes, shapes)
            << "not deterministic";
      }
    }
  }

  fretwise::testing::ScratchDir dir_;
  std::vector<Entry> chords_;
  std::vector<Entry> tunings_;
};

TEST_F(StarterShapes, TheBassOfTheInstrument) { CheckAll("C", ShapeOptions{}); }

TEST_F(StarterShapes, RootInTheBass) {
  ShapeOptions options;
  options.bass = ShapeBass::Root;
  CheckAll("G", options);
}

TEST_F(StarterShapes, AnyChordToneInTheBass) {
  ShapeOptions options;
  options.bass = ShapeBass::Any;
  CheckAll("F#", options);
}

TEST_F(StarterShapes, StrictWithAWideHand) {
  ShapeOptions options;
  options.strict = true;
  options.maxSpan = 6;
  options.maxFret = 24;
  CheckAll("Bb", options);
}

}  // namespace
}  // namespace fretwise
