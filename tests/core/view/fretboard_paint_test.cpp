#include "core/view/fretboard_paint.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/platform/plain_selection_list.h"
#include "core/view/calculate.h"
#include "support/recording_canvas.h"
#include "support/mirror_check.h"
#include "support/recording_midi_output.h"
#include "support/scratch_dir.h"
#include "support/text_file.h"
#include "view_test_support.h"

namespace fretwise {
namespace {

using ::testing::ElementsAre;
using testing::RecordingCanvas;
using view_test::ViewContext;
using testing::ScratchDir;
using testing::WriteText;

constexpr Colour kFontColour = MakeColour(1, 2, 3);
constexpr Colour kFretColour = MakeColour(60, 60, 60);
constexpr Colour kStringColour = MakeColour(200, 0, 0);

// Line height 16, character width 8, spacings 30: the layout of the worked
// examples, on screen unless a test says otherwise.
struct PaintContext : ViewContext {
  PaintContext() {
    ctx.Run.Calculated = true;
    ctx.Settings.FontColor = kFontColour;
    for (int i = 0; i < 16; ++i) ctx.Settings.IntervalColors[i] = MakeColour(100 + i, 0, 0);
    ctx.Settings.FretColor = kFretColour;
    ctx.Settings.StringColor = kStringColour;
  }
  // Paints what the lists hold, as if it had been calculated, on screen or
  // on the page.
  PaintOutcome Paint() {
    if (ctx.Run.Calculated) Keep();
    ctx.Calculation.MarkedShape = markedShape;
    return page ? PaintFretboardView(ctx.Calculation, ctx.Settings, canvas, *page)
                : PaintFretboardView(ctx.Calculation, ctx.Settings, canvas);
  }

  RecordingCanvas canvas{{16, 0, 0, 8, 8}};
  std::optional<PrintedPage> page;
  std::vector<int> markedShape;
};

std::vector<std::string> TextsStartingWith(const RecordingCanvas& canvas, std::string_view prefix) {
  std::vector<std::string> found;
  for (const auto& text : canvas.Texts()) {
    if (text.text.starts_with(prefix)) found.push_back(text.text);
  }
  return found;
}

// Returns the y of each block title, in drawing order, not a size.
std::vector<int> TitleHeights(const RecordingCanvas& canvas) {
  std::vector<int> found;
  for (const auto& text : canvas.Texts()) {
    if (text.text.starts_with("Root/bass")) found.push_back(text.y);
  }
  return found;
}

TEST(PaintFretboardView, DrawsNothingBeforeTheFirstCalculation) {
  PaintContext view;
  // The selection is complete, so the missing calculation alone has to stop the paint, before it
  // creates a pen.
  view.ctx.Run.Calculated = false;
  view.Select("C", "maj", "Standard", "2", "6");
  const PaintOutcome outcome = view.Paint();
  EXPECT_FALSE(outcome.drawn);
  EXPECT_TRUE(view.canvas.Texts().empty());
  EXPECT_TRUE(view.canvas.Pens().empty());
}

TEST(PaintFretboardView, LaysOutWithTheDisplayFontAsMeasuredOnItsCanvas) {
  PaintContext view;
  // Height 14 and external leading 2: lines 16 apart; characters 7 wide.
  view.canvas = RecordingCanvas({14, 2, 1, 7, 9});
  FontDescription font;
  font.face = "DejaVu Sans Mono";
  font.height = -12;
  view.ctx.Settings.DisplayFont = font;
  const TSettings before = view.ctx.Settings;
  view.Select("E", "maj", "Standard", "2", "1");
  const PaintOutcome outcome = view.Paint();
  EXPECT_EQ(view.canvas.SelectedFont(), font);
  EXPECT_EQ(outcome.lineHeight, 16);
  EXPECT_EQ(view.canvas.TextsEqual("Tuning = Standard (E2 A2 D3 G3 B3 E4)").at(0).y, 20 + 3 * 16);
  // The nut at 20 + 12 x 7; a one-letter name at fret 1 centred on its slot.
  EXPECT_EQ(view.canvas.TextsEqual("3").at(0).x, 104 + 30 - 15 - 3);
  // The settings keep the measures of the window's font.
  EXPECT_EQ(view.ctx.Settings.LineHeight, before.LineHeight);
  EXPECT_EQ(view.ctx.Settings.CharWidth, before.CharWidth);

  const std::optional<ViewMeasures> measures =
      MeasureFretboardView(view.ctx.Calculation, view.ctx.Settings, view.canvas);
  ASSERT_TRUE(measures.has_value());
  EXPECT_EQ(measures->lineHeight, 16);
  EXPECT_EQ(measures->blockHeight, 4 * 16 + 6 * 30);
  EXPECT_EQ(measures->blocks, 1);
}

TEST(PaintFretboardView, AnIncompleteSelectionDrawsAndMeasuresNothing) {
  PaintContext view;
  view.Select("C", "", "Standard", "2", "6");
  EXPECT_FALSE(view.Paint().drawn);
  EXPECT_TRUE(view.canvas.Texts().empty());
  EXPECT_TRUE(view.canvas.Pens().empty());
  EXPECT_FALSE(MeasureFretboardView(view.ctx.Calculation, view.ctx.Settings, view.canvas).has_value());
}

// A paint draws what the Calculate kept; its look at the settings file finds
// an edit, so that a changed definition shows at the next repaint, and STRICT
// shows once its command has the calculation searched again.
TEST(PaintFretboardView, RepaintsShowTheSettingsFileAndStrictAsTheyAreNow) {
  ScratchDir dir;
  const std::filesystem::path ini = dir.Path() / "FRETWISE.INI";
  WriteText(ini, "[Chords]\nmaj=1 3 5\n[Tunings]\nStandard=6 E2 A2 D3 G3 B3 E4\n");
  Context ctx(ini);
  PlainSelectionList keys, chords, frets, rootStrings, tunings;
  ctx.Lists = {&keys, &chords, &frets, &rootStrings, &tunings};
  for (auto [list, text] : {std::pair{&keys, "C"}, {&chords, "maj"}, {&frets, "2"}, {&rootStrings, "1"},
                            {&tunings, "Standard"}}) {
    list->Append(text);
    list->Select(0);
  }
  CalculateVoicings(ctx, false);
  auto headerOf = [&ctx] {
    RecordingCanvas canvas({16, 0, 0, 8, 8});
    KeepCurrent(ctx.Calculation, ctx.Profile, SearchSettingsOf(ctx));
    PaintFretboardView(ctx.Calculation, ctx.Settings, canvas);
    return canvas.Texts().size() >= 2 ? canvas.Texts()[0].text + " / " + canvas.Texts()[1].text : std::string();
  };
  EXPECT_EQ(headerOf(), "* Fretboard view for: C maj / Interval structure: 1 3 5");
  WriteText(ini, "[Chords]\nmaj=1 3 5 7\n[Tunings]\nStandard=6 E2 A2 D3 G3 B3 E4\n");
  EXPECT_EQ(headerOf(), "* Fretboard view for: C maj / Interval structure: 1 3 5 7");
  ctx.Run.StrictMode = true;
  EXPECT_EQ(headerOf(), "* Fretboard view for: C maj / Interval structure: 1 3 5 7");
  Recalculate(ctx.Calculation, ctx.Profile, SearchSettingsOf(ctx));
  EXPECT_EQ(headerOf(), "* Fretboard view for: C maj (strict) / Interval structure: 1 3 5 7");
}

TEST(PaintFretboardView, HeaderNamesChordStructureNotesAndTuning) {
  struct Case {
    const char* chord;
    const char* tuning;
    bool strict;
    std::vector<std::string> lines;
  } const cases[] = {
      {"maj7", "Standard", false,
       {"* Fretboard view for: C maj7", "Interval structure: 1 3 5 7", "For key C: C E G B ",
        "Tuning = Standard (E2 A2 D3 G3 B3 E4)"}},
      {"maj7", "Standard", true,
       {"* Fretboard view for: C maj7 (strict)", "Interval structure: 1 3 5 7", "For key C: C E G B ",
        "Tuning = Standard (E2 A2 D3 G3 B3 E4)"}},
      {"broken", "Spaced", false,
       {"* Fretboard view for: C broken", "Interval structure: 1 3 x 5", "For key C: C E ",
        "Tuning = Spaced (E2 A2 D3 G3 B3 E4)"}},
      {"empty", "Commas", false,
       {"* Fretboard view for: C empty", "Interval structure: ", "For key C: ", "Tuning = Commas ()"}},
  };
  // The structure line repeats the definition as written, while the note line stops at the first
  // entry that cannot be read: 1 3 x 5 in C names C and E but not the 5 after the x. A chord or
  // tuning that yields no notes still gets its line.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chord);
    PaintContext view;
    view.ctx.Run.StrictMode = c.strict;
    view.Select("C", c.chord, c.tuning, "2", "6");
    view.Paint();
    const auto& texts = view.canvas.Texts();
    ASSERT_GE(texts.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(texts[i].text, c.lines[i]);
      EXPECT_EQ(texts[i].x, 20);
      EXPECT_EQ(texts[i].y, 20 + 16 * i);
      EXPECT_EQ(texts[i].colour, kFontColour);
    }
  }
}

TEST(PaintFretboardView, GridLabelsAndMarksStandWhereTheLayoutPutsThem) {
  PaintContext view;
  view.Select("E", "maj", "Standard", "2", "1");
  const PaintOutcome outcome = view.Paint();
  const auto& c = view.canvas;

  // Header 6 x 16, then the block of root string 6: title, grid 2 lines down.
  EXPECT_THAT(c.TextsEqual("Root/bass note on string 6 (E2)"), ::testing::SizeIs(1));
  EXPECT_EQ(c.TextsEqual("Root/bass note on string 6 (E2)")[0].y, 116);
  std::vector<RecordingCanvas::Stroke> expected;
  for (int f = 0; f < 12; ++f) expected.push_back({116 + 30 * f, 147, 116 + 30 * f, 298, 0});
  for (int t = 0; t < 6; ++t) expected.push_back({116, 148 + 30 * t, 476, 148 + 30 * t, 1});
  ASSERT_EQ(c.Strokes().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(c.Strokes()[i].x1, expected[i].x1);
    EXPECT_EQ(c.Strokes()[i].y1, expected[i].y1);
    EXPECT_EQ(c.Strokes()[i].x2, expected[i].x2);
    EXPECT_EQ(c.Strokes()[i].y2, expected[i].y2);
    EXPECT_EQ(c.Strokes()[i].pen, expected[i].pen);
  }

  // Text half a line above each string line; names centred between frets.
  struct Placed {
    std::string text;
    int x;
    int y;
  } const placed[] = {
      {"[ 1]E4:", 20, 140},   {"1", 116 - 15 - 4, 140},      // open string, left of the nut
      {"[ 3]G3:   ", 20, 200}, {"3", 127, 200},               // fret 1
      {"[ 5]A2:   ", 20, 260}, {"5", 116 + 60 - 15 - 4, 260},  // fret 2
      // The numerals in the middle of the third, fifth, seventh and ninth fret spaces.
      {"III", 116 + 90 - 15 - 12, 313}, {"V", 116 + 150 - 15 - 4, 313},
      {"VII", 116 + 210 - 15 - 12, 313}, {"IX", 116 + 270 - 15 - 8, 313},
  };
  for (const Placed& p : placed) {
    SCOPED_TRACE(p.text + " at y " + std::to_string(p.y));
    bool found = false;
    for (const auto& t : c.TextsAt(p.y)) found = found || (t.text == p.text && t.x == p.x);
    EXPECT_TRUE(found);
  }
  EXPECT_TRUE(outcome.complete);
  EXPECT_EQ(outcome.contentHeight, 20 + 96 + 244);
}

// A numeral and a note of the fret it names share one centre, at any spacing.
TEST(PaintFretboardView, PositionNumeralsAreCentredInTheFretSpaceTheyName) {
  for (const int spacing : {30, 47}) {
    SCOPED_TRACE(spacing);
    PaintContext view;
    view.ctx.Settings.FretSpacing = static_cast<std::int16_t>(spacing);
    view.Select("E", "maj", "Standard", "11", "1");
    view.Paint();
    const int x0 = 116;
    const int cw = 8;
    for (const auto& [fret, numeral] : {std::pair{3, "III"}, {5, "V"}, {7, "VII"}, {9, "IX"}}) {
      SCOPED_TRACE(numeral);
      const auto found = view.canvas.TextsEqual(numeral);
      ASSERT_THAT(found, ::testing::SizeIs(1));
      const int length = static_cast<int>(std::string_view(numeral).size());
      const int centre = found[0].x + (length * cw) / 2;
      EXPECT_EQ(centre, x0 + fret * spacing - spacing / 2);
      EXPECT_GT(centre, x0 + (fret - 1) * spacing);
      EXPECT_LT(centre, x0 + fret * spacing);
    }
    // The root E on string 6 at fret 0 and 12 aside, the B of string 5 at fret 2, in the middle of its space.
    bool noteInTheSecondSpace = false;
    for (const auto& t : view.canvas.TextsEqual("5")) {
      noteInTheSecondSpace = noteInTheSecondSpace || t.x + cw / 2 == x0 + 2 * spacing - spacing / 2;
    }
    EXPECT_TRUE(noteInTheSecondSpace);
  }
}

TEST(PaintFretboardView, WideNamesAreCentredByTheirLength) {
  PaintContext view;
  // Strict mode marks the #11 only at its own pitch, 18 semitones above the root; the three places
  // below all sound F#4. Three characters are 24 wide, hence the 12 taken off each slot centre.
  view.ctx.Run.StrictMode = true;
  view.Select("C", "colours", "Standard", "11", "1");
  view.Paint();
  // Root C3 at string 6 fret 8: the #11 is F#4, on string 1 at fret 2,
  // string 2 at fret 7 and string 3 at fret 11.
  std::vector<std::pair<int, int>> at;
  for (const auto& text : view.canvas.TextsEqual("#11")) at.emplace_back(text.x, text.y);
  EXPECT_THAT(at, ElementsAre(std::pair{116 + 2 * 30 - 15 - 12, 140}, std::pair{116 + 7 * 30 - 15 - 12, 170},
                              std::pair{116 + 11 * 30 - 15 - 12, 200}));
}

TEST(PaintFretboardView, LabelsMarkMutedAndOpenStrings) {
  struct Case {
    bool strict;
    std::vector<std::string> labels;  // strings 1..6
  } const cases[] = {
      {false, {"[ 1]E4:", "[ 2]B3:", "[ 3]G3:   ", "[ 4]D3:   ", "[ 5]A2:   ", "[ 6]E2:"}},
      {true, {"[ 1]E4: X ", "[ 2]B3: X ", "[ 3]G3: X ", "[ 4]D3: X ", "[ 5]A2:   ", "[ 6]E2:"}},
  };
  // Three endings appear: nothing when the open string is marked, three spaces when the marks are
  // on higher frets, and X when the string has none. In strict mode the open B3 no longer counts
  // as the 5, which is B2 at string 5 fret 2, so string 2 turns to X.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.strict ? "strict" : "not strict");
    PaintContext view;
    view.ctx.Run.StrictMode = c.strict;
    view.Select("E", "maj", "Standard", "2", "1");
    view.Paint();
    EXPECT_EQ(TextsStartingWith(view.canvas, "["), c.labels);
  }
}

TEST(PaintFretboardView, DrawsTheBlocksOfRootStringsNDownward) {
  struct Case {
    const char* rs;
    std::vector<std::string> titles;
  } const cases[] = {
      {"1", {"Root/bass note on string 6 (E2)"}},
      {"3",
       {"Root/bass note on string 6 (E2)", "Root/bass note on string 5 (A2)", "Root/bass note on string 4 (D3)"}},
      {"6",
       {"Root/bass note on string 6 (E2)", "Root/bass note on string 5 (A2)", "Root/bass note on string 4 (D3)",
        "Root/bass note on string 3 (G3)", "Root/bass note on string 2 (B3)", "Root/bass note on string 1 (E4)"}},
      {"x", {}},
  };
  // A count of n draws root strings 6 down to 7 - n, so 3 gives strings 6, 5 and 4. A count that
  // is not a number gives no blocks, yet the paint is complete and the content height is that of
  // margin and header, 116.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rs);
    PaintContext view;
    view.Select("C", "maj", "Standard", "2", c.rs);
    const PaintOutcome outcome = view.Paint();
    EXPECT_EQ(TextsStartingWith(view.canvas, "Root/bass"), c.titles);
    std::vector<int> heights;
    for (std::size_t b = 0; b < c.titles.size(); ++b) heights.push_back(116 + 244 * static_cast<int>(b));
    EXPECT_EQ(TitleHeights(view.canvas), heights);
    EXPECT_EQ(outcome.contentHeight, 116 + 244 * static_cast<int>(c.titles.size()));
    EXPECT_TRUE(outcome.complete);
  }
}

TEST(PaintFretboardView, IntervalNamesTakeTheirDegreeColourAndTextGoesBackToTheFontColour) {
  // The colour index is the degree less one, whatever the accidental: b9, 9 and #9 share index 8,
  // red 108.
  const std::map<std::string, int> degreeColour = {
      {"1", 0}, {"b2", 1}, {"2", 1},  {"b3", 2},  {"3", 2},   {"4", 3},  {"b5", 4},
      {"5", 4}, {"#5", 4}, {"6", 5},  {"b7", 6},  {"7", 6},   {"b9", 8}, {"9", 8},
      {"#9", 8}, {"11", 10}, {"#11", 10}, {"13", 12}, {"#13", 12}};
  std::map<std::string, int> seen;
  for (bool strict : {false, true}) {
    PaintContext view;
    view.ctx.Run.StrictMode = strict;
    view.Select("C", "colours", "Standard", "11", "6");
    view.Paint();
    for (const auto& text : view.canvas.Texts()) {
      SCOPED_TRACE(text.text);
      const auto degree = degreeColour.find(text.text);
      // Labels and further titles are drawn after the first names, so a colour not set back after
      // a name would show here.
      if (degree == degreeColour.end()) {
        EXPECT_EQ(text.colour, kFontColour);
      } else {
        EXPECT_EQ(text.colour, MakeColour(100 + degree->second, 0, 0));
        ++seen[text.text];
      }
    }
  }
  // Guards against an empty pass: names that were not drawn at all would not have been checked
  // above.
  for (const char* name : {"1", "b2", "b3", "4", "b5", "6", "b7", "b9", "#11", "13"}) EXPECT_GT(seen[name], 0) << name;
}

TEST(PaintFretboardView, PrintsEachPageItsShareOfBlocks) {
  struct Case {
    int page;
    bool header;
    std::vector<int> strings;
    std::vector<int> titleHeights;
    bool complete;
  } const cases[] = {
      {1, true, {6, 5}, {50 + 96, 50 + 96 + 244}, false},
      {2, false, {4, 3, 2}, {50, 50 + 244, 50 + 488}, false},
      {3, false, {1}, {50}, true},
      {4, false, {}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    PaintContext view;
    // A chord sounds while the pages print.
    testing::RecordingMidiOutput midi;
    view.ctx.Run.MidiOut = &midi;
    view.ctx.Run.PlayList[0] = 64;
    view.ctx.Run.NotesSounding = true;
    view.page = PrintedPage{c.page, 2, 3};
    view.Select("C", "maj", "Standard", "2", "6");
    const PaintOutcome outcome = view.Paint();

    EXPECT_EQ(view.canvas.TextsEqual("* Fretboard view for: C maj").size(), c.header ? 1u : 0u);
    std::vector<std::string> titles;
    for (int s : c.strings) titles.push_back("Root/bass note on string " + std::to_string(s));
    std::vector<std::string> drawn;
    for (const auto& title : TextsStartingWith(view.canvas, "Root/bass")) drawn.push_back(title.substr(0, 26));
    EXPECT_EQ(drawn, titles);
    EXPECT_EQ(TitleHeights(view.canvas), c.titleHeights);
    for (const auto& text : view.canvas.Texts()) EXPECT_GE(text.x, 50);
    EXPECT_EQ(outcome.complete, c.complete);
    EXPECT_TRUE(view.canvas.PensReleased());
    // Painting neither silences nor plays.
    EXPECT_TRUE(midi.Messages().empty());
    EXPECT_TRUE(view.ctx.Run.NotesSounding);
  }
}

TEST(PaintFretboardView, ReleasesBothPensOnEveryPath) {
  struct Case {
    const char* what;
    const char* rs;
    int page;  // 0: on screen
  } const cases[] = {
      {"screen", "6", 0},
      {"no blocks", "x", 0},
      {"page stopped after its quota", "6", 1},
      {"last page", "6", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PaintContext view;
    if (c.page > 0) view.page = PrintedPage{c.page, 2, 3};
    view.Select("C", "maj", "Standard", "2", c.rs);
    view.Paint();
    ASSERT_EQ(view.canvas.Pens().size(), 2u);
    EXPECT_EQ(view.canvas.Pens()[0].width, 3);
    EXPECT_EQ(view.canvas.Pens()[0].colour, kFretColour);
    EXPECT_EQ(view.canvas.Pens()[1].width, 2);
    EXPECT_EQ(view.canvas.Pens()[1].colour, kStringColour);
    EXPECT_TRUE(view.canvas.PensReleased());
  }
}

TEST(PaintFretboardView, AChordWithoutAFirstNoteDrawsEmptyBlocks) {
  for (const char* chord : {"empty", "noroot"}) {
    SCOPED_TRACE(chord);
    PaintContext view;
    view.Select("C", chord, "Standard", "2", "6");
    const PaintOutcome outcome = view.Paint();
    EXPECT_TRUE(outcome.complete);
    EXPECT_THAT(TextsStartingWith(view.canvas, "Root/bass"), ::testing::SizeIs(6));
    const auto labels = TextsStartingWith(view.canvas, "[");
    // Six blocks of six strings give 36 labels, each marked X as no interval could be placed.
    ASSERT_THAT(labels, ::testing::SizeIs(36));
    for (const std::string& label : labels) EXPECT_TRUE(label.ends_with(" X ")) << label;
  }
}

// Left-handed, each block's board is the mirror image of the right-handed
// one across its span (string labels to the strings' end): nut on the right,
// frets rising to the left, the texts readable at the reflected places. The
// header and the block titles stay as they were. A printed page follows.
TEST(PaintFretboardView, LeftHandedDrawsEachBoardAsTheMirrorImage) {
  struct Case {
    const char* what;
    int page;  // 0: on screen
  } const cases[] = {{"screen", 0}, {"first printed page", 1}, {"later printed page", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto paint = [&](bool leftHanded) {
      auto view = std::make_unique<PaintContext>();
      view->ctx.Settings.LeftHanded = leftHanded ? 1 : 0;
      if (c.page > 0) view->page = PrintedPage{c.page, 2, 3};
      // Names of one to three characters, open strings and a marked shape.
      view->Select("C", "colours", "Standard", "5", "6");
      view->markedShape = {-1, 3, 2, 0, 1, 0};
      view->Paint();
      return view;
    };
    const auto right = paint(false);
    const auto left = paint(true);
    const RecordingCanvas& plain = right->canvas;
    ASSERT_FALSE(plain.Strokes().empty());

    int from = plain.Texts()[0].x;
    int to = plain.Strokes()[0].x1;
    for (const auto& text : plain.Texts()) from = std::min(from, text.x);
    for (const auto& stroke : plain.Strokes()) to = std::max({to, stroke.x1, stroke.x2});
    const int firstTitle = TitleHeights(plain).at(0);
    const auto headerOrTitle = [&](const RecordingCanvas::Text& text) {
      return text.y < firstTitle || text.text.starts_with("Root/bass");
    };
    EXPECT_THAT(testing::MirrorFaults(plain, left->canvas, {from, to}, 8, headerOrTitle), ::testing::IsEmpty());

    // The nut, the first fret line drawn, stands right of every fret line.
    const auto& nut = left->canvas.Strokes()[0];
    for (int f = 1; f < 12; ++f) EXPECT_LT(left->canvas.Strokes()[f].x1, nut.x1) << f;
  }
}

}  // namespace
}  // namespace fretwise
