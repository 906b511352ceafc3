/*
 * Checks that a voicing stores one fret row per string, numbered from 1, and copies as a value.
 * Rows are written with SetRow and read back through a helper, then compared whole with an all -1
 * row or with the row written.
 */
#include "core/model/voicing.h"

#include <gtest/gtest.h>

namespace fretwise {
namespace {

FretRow Empty() {
  FretRow row{};
  row.fill(-1);
  return row;
}

// Reads a row into a buffer full of 99, a value no test stores, so a cell that GetRow leaves
// untouched shows up in the comparison.
FretRow Row(TVoicing& voicing, int s) {
  FretRow row{};
  row.fill(99);  // whatever the caller had must be overwritten
  voicing.GetRow(s, row);
  return row;
}

TEST(TVoicing, NewRowsAreEmptyUntilSet) {
  TVoicing voicing(6);
  EXPECT_EQ(voicing.Strings(), 6);
  for (int s = 1; s <= 6; ++s) EXPECT_EQ(Row(voicing, s), Empty()) << s;

  FretRow row = Row(voicing, 3);
  row[0] = 0;
  row[11] = 22;
  voicing.SetRow(3, row);
  EXPECT_EQ(Row(voicing, 3), row);
  for (int s : {1, 2, 4, 5, 6}) EXPECT_EQ(Row(voicing, s), Empty()) << s;
}

TEST(TVoicing, StringsOutsideTheCountReadEmptyAndIgnoreWrites) {
  TVoicing voicing(6);
  FretRow marked = Empty();
  marked[5] = 7;
  for (int s : {0, 7, 12, -1}) {
    SCOPED_TRACE(s);
    voicing.SetRow(s, marked);
    EXPECT_EQ(Row(voicing, s), Empty());
  }
  for (int s = 1; s <= 6; ++s) EXPECT_EQ(Row(voicing, s), Empty()) << s;

  // A voicing built without a count has no strings, so even string 1 is out of range.
  TVoicing none;
  EXPECT_EQ(none.Strings(), 0);
  none.SetRow(1, marked);
  EXPECT_EQ(Row(none, 1), Empty());
}

TEST(TVoicing, CountIsHeldToTwelveStrings) {
  EXPECT_EQ(TVoicing(12).Strings(), 12);
  EXPECT_EQ(TVoicing(13).Strings(), 12);
  EXPECT_EQ(TVoicing(-2).Strings(), 0);
}

TEST(TVoicing, CopiesAreIndependentValues) {
  TVoicing original(4);
  TVoicing copy = original;
  FretRow row = Empty();
  row[2] = 4;
  copy.SetRow(1, row);
  EXPECT_EQ(Row(copy, 1), row);
  EXPECT_EQ(Row(original, 1), Empty());
}

}  // namespace
}  // namespace fretwise
