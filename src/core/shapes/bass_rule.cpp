#include "core/shapes/bass_rule.h"

#include <vector>

#include "core/model/note_value.h"
#include "core/shapes/courses.h"

namespace fretwise {

namespace {

constexpr int kFewCourses = 4;
constexpr int kHighBassSemitones = NoteValue::Of(3, 0).Semitones();  // C3

int Semitones(NoteCode code) { return NoteValue(code).Semitones(); }

}  // namespace

ShapeBass DefaultBass(const TFretboard& tuning) {
  const int n = tuning.Strings();
  const std::vector<Course> courses = CoursesOf(tuning);
  if (courses.empty()) return ShapeBass::Root;
  int lowest = -1;
  int previous = -1;
  for (const Course& course : courses) {
    const NoteCode open = tuning.OpenNote(n - course.lowest);
    if (open < 0) return ShapeBass::Root;
    const int semitones = Semitones(open);
    if (previous >= 0 && semitones < previous) return ShapeBass::Any;
    previous = semitones;
    if (lowest < 0 || semitones < lowest) lowest = semitones;
  }
  const bool fewHighCourses = static_cast<int>(courses.size()) <= kFewCourses && lowest >= kHighBassSemitones;
  return fewHighCourses ? ShapeBass::Any : ShapeBass::Root;
}

ShapeBass BassFor(const ShapeOptions& options, const TFretboard& tuning) {
  return options.bass == ShapeBass::ByTuning ? DefaultBass(tuning) : options.bass;
}

}  // namespace fretwise
