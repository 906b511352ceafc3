/*
 * Exercises a list that holds texts and at most one selected index, with -1 for none. Texts go in
 * one at a time through Append, which either keeps their order or places each by sorted position
 * and moves the selected index along with its entry. Free functions work on top of it: one reads
 * the selected text, one finds an entry by prefix and one selects what that search finds.
 */
#include "core/platform/plain_selection_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fretwise {
namespace {

PlainSelectionList Filled(std::initializer_list<const char*> texts, bool sorted = false) {
  PlainSelectionList list(sorted);
  for (const char* text : texts) list.Append(text);
  return list;
}

using Texts = std::vector<std::string>;

TEST(PlainSelectionList, UnsortedKeepsAppendOrder) {
  const auto list = Filled({"maj7", "Dim", "aug"});
  EXPECT_EQ(list.Entries(), (Texts{"maj7", "Dim", "aug"}));
  EXPECT_EQ(list.Text(1), "Dim");
  EXPECT_EQ(list.Text(3), "");
  EXPECT_EQ(list.Text(-1), "");
}

TEST(PlainSelectionList, SortedInsertsInPlaceIgnoringCaseAfterEqualEntries) {
  // An underscore (0x5F) lies between A (0x41) and a (0x61), so its place before aug shows that
  // letters compare as lower case. m7 and M7 count as equal and keep the order they were appended
  // in.
  const auto list = Filled({"maj7", "Dim", "aug", "Maj", "m7", "M7", "_x", "9"}, true);
  EXPECT_EQ(list.Entries(), (Texts{"9", "_x", "aug", "Dim", "m7", "M7", "Maj", "maj7"}));
}

TEST(PlainSelectionList, SortedPutsBytesOutsideAsciiAfterTheLettersByTheirValue) {
  // "\xC3\x89" and "\xC3\xA9" are UTF-8 for upper and lower e acute: no case of their own.
  const auto list = Filled({"\xC3\xA9t", "zz", "\xC3\x89t", "Zy"}, true);
  EXPECT_EQ(list.Entries(), (Texts{"Zy", "zz", "\xC3\x89t", "\xC3\xA9t"}));
  EXPECT_EQ(FindByPrefix(list, "\xC3\xA9"), 3);
}

TEST(PlainSelectionList, SelectionFollowsItsEntryThroughSortedAppends) {
  auto list = Filled({"m", "dim"}, true);
  list.Select(1);
  ASSERT_EQ(SelectedText(list), "m");
  for (const char* text : {"aug", "zz", "M", "7"}) {
    list.Append(text);
    EXPECT_EQ(SelectedText(list), "m") << "after " << text;
  }
  list.Append("b");
  // 7, aug, b and dim now stand before m, which moved it from index 1 to 4.
  EXPECT_EQ(list.SelectedIndex(), 4);
}

TEST(PlainSelectionList, SelectOutsideTheEntriesClears) {
  auto list = Filled({"C", "D"});
  for (int index : {-1, 2, -5}) {
    list.Select(1);
    list.Select(index);
    EXPECT_EQ(list.SelectedIndex(), -1) << index;
  }
  list.Select(0);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.SelectedIndex(), -1);
}

TEST(SelectedText, IsTheSelectedEntryCutToCapacity) {
  auto list = Filled({"Standard", "Drop D"});
  EXPECT_EQ(SelectedText(list), "");
  list.Select(0);
  EXPECT_EQ(SelectedText(list), "Standard");
  // One place of the capacity is not used for text, as with the terminator of a C string, so 5
  // gives four characters.
  EXPECT_EQ(SelectedText(list, 5), "Stan");
  EXPECT_EQ(SelectedText(list, 1), "");
  EXPECT_EQ(SelectedText(list, 0), "");
}

TEST(SelectByText, PicksTheFirstEntryThatBeginsWithTheText) {
  struct Case {
    const char* text;
    int index;
  } const cases[] = {
      {"Standard", 0}, {"st", 0}, {"d", 1}, {"DA", 2}, {"dadgad", 2}, {"", 0},
      {"Drop D tuned", -1}, {"x", -1}, {"andard", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto list = Filled({"Standard", "Drop D", "DADGAD"});
    EXPECT_EQ(FindByPrefix(list, c.text), c.index);
    // Selecting entry 1 first makes a failed search visible: it has to clear the selection, not
    // leave it.
    list.Select(1);
    SelectByText(list, c.text);
    EXPECT_EQ(list.SelectedIndex(), c.index);
  }
  EXPECT_EQ(FindByPrefix(PlainSelectionList{}, ""), -1);
}

}  // namespace
}  // namespace fretwise
