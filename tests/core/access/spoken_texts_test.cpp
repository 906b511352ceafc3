#include <gtest/gtest.h>

#include "core/access/spoken_texts.h"
#include "core/finder/pick_state.h"
#include "core/shapes/selection_shapes.h"
#include "core/view/view_test_support.h"
#include "core/view/voicing_table.h"

namespace fretwise {
namespace {

using view_test::ViewContext;

TEST(SpokenTexts, IntervalsAreSaidAsAPlayerSaysThem) {
  const struct {
    const char* name;
    const char* spoken;
  } cases[] = {{"1", "root"}, {"3", "3rd"},         {"b3", "flat 3rd"}, {"5", "5th"},  {"2", "2nd"},
               {"b7", "flat 7th"}, {"#11", "sharp 11th"}, {"13", "13th"}, {"12", "12th"}, {"x", "x"}};
  for (const auto& c : cases) EXPECT_EQ(SpokenInterval(c.name), c.spoken) << c.name;
}

TEST(SpokenTexts, TheViewsCellsAndBlocksNameWhatThePaintShows) {
  ViewContext v;
  v.Select("C", "maj", "Standard", "2", "6");
  const auto result = v.Search();
  ASSERT_TRUE(result);
  EXPECT_EQ(SpokenBlock(*result, 5), "Root on string 5, A2, frets 1 to 5");
  EXPECT_EQ(SpokenCell(*result, 5, 5, 3), "string 5 A2, fret 3: C, root");
  EXPECT_EQ(SpokenCell(*result, 5, 5, 2), "string 5 A2, fret 2: no chord tone");
  EXPECT_EQ(SpokenFret(0), "open");
  EXPECT_EQ(SpokenFret(7), "fret 7");
  // Every cell says what the command line's table marks there, no more.
  for (int s = 6; s >= LastShownRootString(*result); --s) {
    for (int t = 1; t <= 6; ++t) {
      const auto cells = RowCells(*result, s, t);
      for (int f = 0; f < kFrets; ++f) {
        const std::string spoken = SpokenCell(*result, s, t, f);
        if (cells[f].empty()) {
          EXPECT_TRUE(spoken.ends_with(": no chord tone")) << spoken;
        } else {
          EXPECT_TRUE(spoken.ends_with(", " + SpokenInterval(cells[f]))) << spoken;
        }
      }
    }
  }
  EXPECT_EQ(SpokenBlock(*result, 6), "Root on string 6, E2, frets 7 to 10");
  EXPECT_EQ(SpokenCell(*result, 6, 5, 7), "string 5 A2, fret 7: E, 3rd");

  // Tones on the open strings, spelled from the key.
  v.Select("E", "maj", "Standard", "2", "6");
  const auto open = v.Search();
  ASSERT_TRUE(open);
  EXPECT_EQ(SpokenBlock(*open, 6), "Root on string 6, E2, open string to fret 2");
  EXPECT_EQ(SpokenCell(*open, 6, 3, 1), "string 3 G3, fret 1: G#, 3rd");
  EXPECT_EQ(SpokenCell(*open, 6, 2, 0), "string 2 B3, open: B, 5th");
}

TEST(SpokenTexts, AShapeIsItsChartNotesIntervalsAndFingers) {
  ShapeResult result;
  result.KeyText = "C";
  result.Fretboard = TFretboard("6 E2 A2 D3 G3 B3 E4");
  Shape c;
  c.frets = {-1, 3, 2, 0, 1, 0};
  c.fingers = {0, 3, 2, 0, 1, 0};
  c.notes = {-1, 48, 52, 55, 64, 68};
  c.intervals = {-1, 0, 4, 7, 0, 4};
  EXPECT_EQ(SpokenShape(result, c), "x32010: C E G C E, 1 3 5 1 3, fingers 3 2 1");
  Shape open = c;
  open.frets = {0, 0, 2, 2, 1, 0};
  open.fingers = {0, 0, 0, 0, 0, 0};
  EXPECT_TRUE(SpokenShape(result, open).ends_with(", open strings only"));
}

TEST(SpokenTexts, EachFinderStringSaysItsPick) {
  FinderPicks picks("6 E2 A2 D3 G3 B3 E4");
  EXPECT_EQ(SpokenPick(picks, 5, NoteSpelling::Classic), "string 5 A2: no pick");
  picks.RecordPick(5, 3);
  picks.RecordPick(4, 2);
  picks.RecordPick(3, 0);
  EXPECT_EQ(SpokenPick(picks, 5, NoteSpelling::Classic), "string 5 A2: fret 3, C, root");
  EXPECT_EQ(SpokenPick(picks, 4, NoteSpelling::Classic), "string 4 D3: fret 2, E, 3rd");
  EXPECT_EQ(SpokenPick(picks, 3, NoteSpelling::Classic), "string 3 G3: open, G, 5th");
  EXPECT_EQ(SpokenPick(picks, 6, NoteSpelling::Classic), "string 6 E2: no pick");
}

}  // namespace
}  // namespace fretwise
