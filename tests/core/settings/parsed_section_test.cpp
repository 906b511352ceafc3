#include "core/settings/chord_definitions.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "core/model/note.h"

namespace fretwise {
namespace {

IntervalList Intervals(std::string_view text) {
  IntervalList list;
  TNote().ParseIntervalList(text, list);
  return list;
}

TEST(ChordDefinitions, ReadEachNameAsTheFileMeansIt) {
  const ProfileDocument document(
      "[Chords]\nmaj7=1 3 5 7\nm=1 b3 5\nm=1 3\nempty=\n[Tunings]\nmaj7=6 E2 A2 D3 G3 B3 E4\n");
  const ChordDefinitions& chords = document.Derived<ChordDefinitions>();

  struct Case {
    const char* name;
    const char* text;  // what the definition reads as
  } const cases[] = {
      {"maj7", "1 3 5 7"}, {"MAJ7", "1 3 5 7"}, {" m ", "1 b3 5"},  // case and blanks as the file matches names
      {"m", "1 b3 5"},                                              // the first of duplicate names
      {"empty", ""},       {"dim", ""},                               // an empty value and a missing name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ChordDefinition& definition = chords.Of(c.name);
    EXPECT_EQ(definition.text, c.text);
    EXPECT_EQ(definition.intervals, Intervals(c.text));
  }
  // Asked again, a name gives the very definition it gave before.
  EXPECT_EQ(&chords.Of("maj7"), &chords.Of("maj7"));
  EXPECT_EQ(chords.Of("m").set, Intervals("1 b3 5"));
  EXPECT_EQ(chords.Of("1 3 5 7").text, "");  // values are not names
}

TEST(ChordDefinitions, GiveTheSameDefinitionsToThreadsAskingAtOnce) {
  std::string text = "[Chords]\n";
  for (int i = 0; i < 200; ++i) text += "c" + std::to_string(i) + "=1 " + std::to_string(2 + i % 12) + "\n";
  const ProfileDocument document(text);
  const ChordDefinitions& chords = document.Derived<ChordDefinitions>();
  std::vector<std::vector<const ChordDefinition*>> seen(4);
  std::vector<std::thread> threads;
  for (auto& found : seen) {
    threads.emplace_back([&chords, &found] {
      for (int i = 0; i < 200; ++i) found.push_back(&chords.Of("c" + std::to_string(i)));
    });
  }
  for (std::thread& t : threads) t.join();
  for (const auto& found : seen) EXPECT_EQ(found, seen.front());
  EXPECT_EQ(chords.Of("c7").text, "1 9");
}

}  // namespace
}  // namespace fretwise
