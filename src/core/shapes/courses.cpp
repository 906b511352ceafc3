/*
 * Takes the open strings in one pass and either folds each into the course before it or starts a
 * new course.
 */
#include "core/shapes/courses.h"

namespace fretwise {

namespace {

constexpr int kCourseMinStrings = 8;

}  // namespace

std::vector<Course> CoursesOf(const TFretboard& tuning) {
  const int n = tuning.Strings();
  auto open = [&](int index) { return tuning.OpenNote(n - index); };
  std::vector<Course> courses;
  for (int i = 0; i < n; ++i) {
    const bool joins = n >= kCourseMinStrings && !courses.empty() && open(i) >= 0 &&
                       open(courses.back().first) >= 0 && open(i) % 16 == open(courses.back().first) % 16;
    if (joins) {
      Course& course = courses.back();
      ++course.count;
      // Strict, so a unison pair keeps its first string as lowest, while an octave pair takes the
      // lower one.
      if (open(i) < open(course.lowest)) course.lowest = i;
    } else {
      courses.push_back({i, 1, i});
    }
  }
  return courses;
}

}  // namespace fretwise
