// Every shape of every chord and tuning of the starter catalogue obeys the
// rules of a playable shape, each checked here from the shape alone.
#include <gtest/gtest.h>

#include <algorithm>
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

bool IsThirdOrSeventh(IntervalCode code) { return code == 3 || code == 4 || code == 16 || code == 10 || code == 11; }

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
  if (options.bass == ShapeBass::Root) {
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

  // Omissions: exactly the tones that do not sound; the root, the 3rds, the
  // 7ths and the last tone never; the 5th only from four tones up; more
  // than the 5th only when the chord has more tones than there are courses.
  std::vector<IntervalCode> missing;
  for (std::size_t t = 0; t < chord.tones.size(); ++t) {
    if (!sounded.contains(chord.pitches[t])) missing.push_back(chord.tones[t]);
  }
  EXPECT_EQ(shape.omitted, missing);
  for (const IntervalCode omitted : shape.omitted) {
    EXPECT_NE(omitted, chord.tones.front());
    EXPECT_FALSE(IsThirdOrSeventh(omitted)) << omitted;
    const bool fifth = omitted == 7 || omitted == 19;
    if (fifth) {
      EXPECT_GE(chord.tones.size(), 4u);
    } else {
      EXPECT_NE(omitted, chord.tones.back());
      EXPECT_GT(static_cast<int>(chord.tones.size()), courses) << "omits " << omitted;
    }
  }

  // Fingers: at most four, a barre across the lowest fret with no open
  // string under it, every other fretted course with a finger of its own.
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
      EXPECT_NE(shape.frets[i], 0) << "an open string under the barre";
      if (shape.frets[i] == barre.fret) {
        EXPECT_EQ(shape.fingers[i], 1);
      }
    }
    EXPECT_EQ(shape.frets[barre.from], barre.fret);
    EXPECT_EQ(shape.frets[barre.to], barre.fret);
  } else {
    // One finger per fretted course.
    std::set<int> courses1;
    for (const auto& [c, finger] : courseFinger) courses1.insert(c);
    EXPECT_EQ(courseFinger.size(), courses1.size());
    EXPECT_EQ(fingersUsed.size(), courses1.size());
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
        const auto shapes = SearchShapes(note.ParseNote(key), intervals, fretboard, options);
        std::set<std::vector<int>> distinct;
        for (const Shape& shape : shapes) {
          SCOPED_TRACE(Chart(shape));
          CheckShape(shape, fretboard, note.ParseNote(key), intervals, options);
          EXPECT_TRUE(distinct.insert(shape.frets).second) << "listed twice";
          if (::testing::Test::HasFatalFailure()) return;
        }
        EXPECT_EQ(SearchShapes(note.ParseNote(key), intervals, fretboard, options), shapes) << "not deterministic";
      }
    }
  }

  fretwise::testing::ScratchDir dir_;
  std::vector<Entry> chords_;
  std::vector<Entry> tunings_;
};

TEST_F(StarterShapes, RootInTheBass) { CheckAll("C", ShapeOptions{}); }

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
