// The finder's line under the prompt: the other chords the picked notes make,
// read from any picked note as root, with the bass after a slash.
#include <gtest/gtest.h>

#include <QLabel>
#include <vector>

#include "gui/finder/finder_fixture.h"

namespace fretwise::gui::testing {
namespace {

struct ReadingCase {
  const char* name;
  std::vector<std::pair<int, int>> clicks;  // string, fret position; the first the root
  const char* result;
  const char* also;
};

TEST(GuiFinderReadings, TheAlsoLineNamesTheOtherReadingsOfThePicks) {
  const ReadingCase cases[] = {
      // E2 G3 C4: no chord from E, C major over its third.
      {"first inversion from the bass", {{6, 0}, {4, 5}, {3, 5}}, "Intervals: 1 b3 #5 ", "Also: C/E"},
      // C3 E3 G3: the result names it; nothing else reads these notes.
      {"root position", {{5, 3}, {4, 2}, {3, 0}}, "Intervals: 1 3 5 (Cmaj)", ""},
      // C3 E3 A3 G4: C6, and Am7 with C in the bass.
      {"one set, two chords", {{5, 3}, {4, 2}, {3, 2}, {1, 3}}, "Intervals: 1 3 5 6 (C6)", "Also: Am7/C"},
      // E2 Bb2 C4 G3, picked from the bass: C7 over its third.
      {"seventh chord inversion", {{6, 0}, {5, 1}, {4, 10}, {3, 0}}, "", "Also: C7/E"},
      // C3 D3 C#4: no chord.
      {"no chord", {{5, 3}, {4, 0}, {3, 6}}, "", ""},
  };
  for (const ReadingCase& c : cases) {
    SCOPED_TRACE(c.name);
    FinderFixture f("gui/finder_slash_readings.ini");
    f.Open();
    for (const auto& [s, fret] : c.clicks) f.LeftClick(s, fret);
    if (*c.result) {
      EXPECT_EQ(f.Result().toStdString(), c.result);
    }
    EXPECT_EQ(f.Finder().AlsoLine()->text().toStdString(), c.also);
    EXPECT_TRUE(f.Finder().AlsoLine()->isVisible());
    // Under the prompt, inside the window (the text lines reach past its right edge, as the prompt does).
    EXPECT_LE(f.Finder().AlsoLine()->geometry().bottom(), f.Finder().height());
    EXPECT_FALSE(f.Finder().AlsoLine()->geometry().intersects(f.Finder().PromptLine()->geometry()));
  }
}

}  // namespace
}  // namespace fretwise::gui::testing
