#pragma once
#include <array>
#include <vector>

#include "core/model/fretboard.h"
#include "core/model/note_types.h"

namespace fretwise {

// Strings fretted as one: the pairs of a 12-string or of a mandolin strung in
// pairs. Strings are indexed in the order of the tuning definition.
struct Course {
  int first = 0;  // index of its first string
  int count = 1;  // neighbouring strings in it
  int lowest = 0; // index of its lowest-pitched string, which stands for the course
};

// The courses of a tuning. On an instrument of eight strings or more,
// neighbouring strings whose open notes share a pitch class form one course;
// with fewer strings every string is its own course.
std::vector<Course> CoursesOf(const TFretboard& tuning);

// Index of the string in the definition order for the string number s (1..N).
inline int DefinitionIndex(int strings, int s) { return strings - s; }

}  // namespace fretwise
