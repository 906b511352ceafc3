// The chord finder window driven by the mouse: picks and their labels, the
// prompt and result lines, the popup menu and its commands, the refusals,
// what sounds, and what a tuning that cannot be drawn gives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <cstdio>

#include "support/mirror_check.h"
#include "support/recording_canvas.h"
#include "core/finder/pick_state.h"
#include "gui/finder/finder_fixture.h"

namespace fretwise::gui::testing {
namespace {

using fretwise::testing::RecordingCanvas;

// A string and a position on it as the tests pass them to LeftClick: string 1 is the top line of
// the board, string 6 the bottom one, and position 0 is the open string.
struct Spot {
  int s;
  int f;
};

// One sequence of clicks with the result line and labels it must give. When no chord name follows
// the intervals, the expected text ends in a space, as in "Intervals: 1 3 ".
struct PickCase {
  const char* name;
  std::vector<Spot> clicks;  // in click order, the first one the root
  const char* result;
  std::vector<const char*> labels;  // strings 1..6 as drawn, intervals shown
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failures
// instead of a dump of the struct's bytes.
void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

class FinderPicksByMouse : public ::testing::TestWithParam<PickCase> {};

TEST_P(FinderPicksByMouse, LabelTheStringsAndNameTheChord) {
  const PickCase& c = GetParam();
  FinderFixture f;
  // Makes the pick labels intervals instead of pitch names, which is what the labels column of the
  // cases holds.
  f.Ctx().Settings.CFIntervals = 1;
  TChordFindWindow& finder = f.Open();
  for (const Spot& spot : c.clicks) f.LeftClick(spot.s, spot.f);

  EXPECT_EQ(f.Prompt(), kNextNotePrompt);
  EXPECT_EQ(f.Result().toStdString(), c.result);
  RecordingCanvas canvas;
  finder.PaintOn(canvas);
  const FinderGeometry at = finder.Geometry();
  for (int s = 1; s <= 6; ++s) {
    // Collects what was drawn at the height of this string's label. A replaced pick that was still
    // painted would show up here as a third text.
    const auto texts = canvas.TextsAt(at.LabelTop(s));
    // The string label, then the pick label: one label per string.
    ASSERT_EQ(texts.size(), 2u) << "string " << s;
    EXPECT_EQ(texts[1].text, c.labels[s - 1]) << "string " << s;
  }
}

// Results list the intervals by degree, not in click order. For Cadd9 the root is C (string 5,
// position 3), then come D on string 2, the open E of string 1 and the open G of string 3, clicked
// as 1 9 3 5 but reported as 1 3 5 9. In the last case the G at position 5 of string 4 gives way
// to the E at position 2, so no 5 remains.
INSTANTIATE_TEST_SUITE_P(
    Cases, FinderPicksByMouse,
    ::testing::Values(
        PickCase{"RootAlone", {{6, 3}}, "Intervals: 1 ", {"X", "X", "X", "X", "X", "1"}},
        PickCase{"OpenEMinor",
                 {{6, 0}, {5, 2}, {4, 2}, {3, 0}, {2, 0}, {1, 0}},
                 "Intervals: 1 b3 5 (Em)",
                 {"1", "5", "b3", "1", "5", "1"}},
        PickCase{"CAdd9KeepsTheNinthBesideTheThird",
                 {{5, 3}, {2, 3}, {1, 0}, {3, 0}},
                 "Intervals: 1 3 5 9 (Cadd9)",
                 {"3", "9", "5", "X", "1", "X"}},
        PickCase{"ASecondPickOnAStringReplacesTheFirst",
                 {{5, 3}, {4, 5}, {4, 2}},
                 "Intervals: 1 3 ",
                 {"X", "X", "X", "3", "1", "X"}}),
    [](const auto& param) { return std::string(param.param.name); });

// A root is set first, so a stray pick would change the result line, and a stray hit elsewhere on
// the root string would raise a box.
TEST(GuiChordFinder, ClicksOffTheStringBandsChangeNothing) {
  FinderFixture f;
  TChordFindWindow& finder = f.Open();
  f.LeftClick(6, 3);
  const FinderGeometry at = finder.Geometry();
  // The band reaches this many pixels to either side of a string line. It is less than half the
  // string spacing, which leaves a dead strip between neighbouring strings.
  const int h = finder.Frame().HitHalfBand;
  const int ss = f.Ctx().Settings.StringSpacing;
  const int fs = f.Ctx().Settings.FretSpacing;
  const QPoint misses[] = {
      {at.PositionCentre(5), at.StringY(2) + ss / 2},  // between strings 2 and 3
      {at.PositionCentre(5), at.StringY(1) + h + 1},   // just below string 1's band
      {at.PositionCentre(5), at.StringY(1) - h - 1},   // above the board
      {at.NutX() - fs - 1, at.StringY(3)},              // left of the open-string column
      {at.FretLineX(11) + 1, at.StringY(3)},            // right of the last fret line
  };
  for (const QPoint& point : misses) f.LeftClick(point);
  EXPECT_EQ(f.Result(), QStringLiteral("Intervals: 1 "));
  for (int s = 1; s <= 5; ++s) EXPECT_FALSE(finder.Picks().PickOf(s)) << "string " << s;
  EXPECT_TRUE(f.App().Messages().boxes.empty());

  // The edge of a band still hits: H pixels below string 2's line.
  f.LeftClick(QPoint(at.PositionCentre(5), at.StringY(2) + h));
  // Stops the test here if there is no pick, since the next line dereferences it.
  ASSERT_TRUE(finder.Picks().PickOf(2));
  EXPECT_EQ(finder.Picks().PickOf(2)->position, 5);
}

// The first click fixes the root. A later click on the root's string at another position is
// refused as a whole: neither the root nor the other picks change.
TEST(GuiChordFinder, MovingTheRootIsRefusedWithAStopBox) {
  FinderFixture f;
  TChordFindWindow& finder = f.Open();
  f.LeftClick(6, 3);
  f.LeftClick(4, 5);
  f.LeftClick(6, 5);
  // A reference to the live list, so the size check after the last click would also see a box
  // added by that click.
  const auto& boxes = f.App().Messages().boxes;
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text,
            "Before changing the root position\nplease clear (can't change root\nposition on the fly ...)!");
  EXPECT_EQ(boxes[0].caption, "Chord Finder");
  EXPECT_EQ(boxes[0].icon, MessageIcon::Stop);
  EXPECT_EQ(finder.Picks().RootFret(), 3);
  EXPECT_EQ(finder.Picks().PickOf(6)->position, 3);
  EXPECT_EQ(finder.Picks().PickOf(4)->position, 5);

  // The root position itself is no move: no box, nothing changes.
  f.LeftClick(6, 3);
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(finder.Picks().RootFret(), 3);
}

// Covers the menu's entries, the string it remembers and where it opens. It opens downward from
// the pointer when that leaves the result line visible, and upward otherwise.
TEST(GuiChordFinder, ThePopupMenuOpensAtThePointerClearOfTheResultLine) {
  FinderFixture f;
  TChordFindWindow& finder = f.Open();
  const QPoint click = f.At(3, 6);
  QMenu& menu = f.RightClick(click);
  ASSERT_TRUE(menu.isVisible());
  // Separators become "-" so that one comparison checks both texts and order. The separator takes
  // index 1, hence the indices 0, 2 and 3 below.
  const QStringList items = [&] {
    QStringList texts;
    for (QAction* action : menu.actions()) texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
  }();
  EXPECT_EQ(items, (QStringList{"Play chord", "-", "Clear string", "Clear voicing"}));
  // No MIDI output here: "Play chord" is greyed, the others are not.
  EXPECT_FALSE(menu.actions()[0]->isEnabled());
  EXPECT_TRUE(menu.actions()[2]->isEnabled());
  EXPECT_TRUE(menu.actions()[3]->isEnabled());
  // The string under the right click is kept for "Clear string" to act on.
  EXPECT_EQ(finder.MenuString(), 3);
  menu.hide();

  // Converted to global coordinates, because the geometry of a popup window is given in screen
  // coordinates.
  const QRect resultLine(finder.mapToGlobal(finder.ResultLine()->geometry().topLeft()),
                         finder.ResultLine()->size());
  struct Click {
    QPoint at;
    bool downward;  // else upward, its bottom at the pointer or above the result line
  };
  // String 1 has room below it. From string 6 a downward menu would cover the result line. The
  // last click lies on the result line itself, so there the menu must end above the line and not
  // at the pointer.
  const Click clicks[] = {
      {f.At(1, 2), true},
      {f.At(6, 9), false},
      // Off the strings the menu opens all the same, for no string.
      {finder.ResultLine()->geometry().center(), false},
  };
  for (const Click& c : clicks) {
    f.RightClick(c.at);
    ASSERT_TRUE(menu.isVisible());
    const QPoint pointer = finder.mapToGlobal(c.at);
    const QRect shown = menu.geometry();
    EXPECT_FALSE(shown.intersects(resultLine)) << c.at.x() << "," << c.at.y();
    EXPECT_EQ(shown.left(), pointer.x());
    if (c.downward) {
      EXPECT_EQ(shown.top(), pointer.y());
    } else {
      // QRect::bottom() is top + height - 1, so adding 1 gives the first row below the menu. For
      // string 6 the pointer is the higher of the two limits, for the click on the result line it
      // is that line's top.
      EXPECT_EQ(shown.bottom() + 1, std::min(pointer.y(), resultLine.top()));
    }
    menu.hide();
  }
  // The last click was off the strings, so the string remembered from the earlier clicks must be
  // gone.
  EXPECT_EQ(finder.MenuString(), -1);
}

// "Clear string" works on the string remembered by the right click, does nothing when there is
// none, and refuses the root string with a box.
TEST(GuiChordFinder, ClearStringEmptiesAStringButNeverTheRoot) {
  FinderFixture f;
  TChordFindWindow& finder = f.Open();
  for (const Spot spot : {Spot{5, 3}, Spot{4, 2}, Spot{3, 0}}) f.LeftClick(spot.s, spot.f);
  ASSERT_EQ(f.Result(), QStringLiteral("Intervals: 1 3 5 (Cmaj)"));

  // Between two strings: nothing to clear.
  f.RightClick(QPoint(f.At(4, 2).x(), f.At(4, 2).y() + f.Ctx().Settings.StringSpacing / 2));
  f.ChooseFromMenu("Clear string");
  // The click was half a string spacing below string 4, outside its band, so the pick there stays
  // and no box appears.
  EXPECT_TRUE(finder.Picks().PickOf(4));
  EXPECT_TRUE(f.App().Messages().boxes.empty());

  // The pick is at position 2 but the click is at position 7: the string alone decides what is
  // cleared. Without the E, the C and G left over give "1 5" and no chord name.
  f.RightClick(f.At(4, 7));
  f.ChooseFromMenu("Clear string");
  EXPECT_FALSE(finder.Picks().PickOf(4));
  EXPECT_EQ(f.Result(), QStringLiteral("Intervals: 1 5 "));
  // The remembered string is reset once the command has run, and also after the refusal below, so
  // a later command cannot act on an old click.
  EXPECT_EQ(finder.MenuString(), -1);

  f.RightClick(f.At(5, 9));
  f.ChooseFromMenu("Clear string");
  const auto& boxes = f.App().Messages().boxes;
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Can't clear root string");
  EXPECT_EQ(boxes[0].caption, "Chord Finder");
  EXPECT_EQ(boxes[0].icon, MessageIcon::None);
  EXPECT_EQ(finder.Picks().RootString(), 5);
  EXPECT_EQ(finder.MenuString(), -1);
}

TEST(GuiChordFinder, ClearVoicingEmptiesTheResultAtOnceAndStartsAfresh) {
  FinderFixture f;
  TChordFindWindow& finder = f.Open();
  f.LeftClick(6, 0);
  f.LeftClick(4, 2);
  f.RightClick(f.At(2, 4));
  // Triggers the action directly and looks at the result line before Settle runs, so the line has
  // to be emptied by the command itself.
  for (QAction* action : finder.PopupMenu()->actions()) {
    if (action->text() == QStringLiteral("Clear voicing")) action->trigger();
  }
  // Before any repaint.
  EXPECT_TRUE(f.Result().isEmpty());
  finder.PopupMenu()->hide();
  f.App().Settle();
  EXPECT_EQ(f.Prompt(), kRootPrompt);
  EXPECT_EQ(finder.Picks().RootString(), 0);
  EXPECT_TRUE(f.Result().isEmpty());

  // A new first click is a new root.
  f.LeftClick(3, 2);
  // The root was on string 6 before. A first click on string 3 is now taken as the root, which
  // shows that the old root is really gone.
  EXPECT_EQ(finder.Picks().RootString(), 3);
  EXPECT_EQ(f.Result(), QStringLiteral("Intervals: 1 "));
}

// Expected coordinates are worked out here from the settings rather than taken from
// FinderGeometry, so an error in the geometry cannot hide itself.
TEST(GuiChordFinder, PaintsTheBoardTheLabelsAndThePitchNamesInDegreeColours) {
  FinderFixture f;
  TChordFindWindow& finder = f.Open();
  // Root C3 and its major third; intervals off: pitch names.
  f.LeftClick(5, 3);
  f.LeftClick(4, 2);
  RecordingCanvas canvas;
  finder.PaintOn(canvas);

  const TSettings& s = f.Ctx().Settings;
  const int fs = s.FretSpacing, ss = s.StringSpacing, cw = s.CharWidth, lh = s.LineHeight;
  // The x of the nut: a margin of 20, eight characters for the string label, then one fret spacing
  // for the open-string column.
  const int x0 = 20 + 8 * cw + fs;
  // The top margin equals the string spacing, so string n lies at t + (n - 1) * ss.
  const int t = ss;
  // Fret lines: 12, with the wide pen; strings: 6, with the thin one.
  ASSERT_EQ(canvas.Strokes().size(), 18u);
  for (int i = 0; i < 12; ++i) {
    const auto& line = canvas.Strokes()[i];
    EXPECT_EQ(line.x1, x0 + i * fs);
    EXPECT_EQ(line.y1, t);
    EXPECT_EQ(line.y2, t + 5 * ss + 1);
    EXPECT_EQ(canvas.Pens()[line.pen].width, 2);
    EXPECT_EQ(canvas.Pens()[line.pen].colour, s.FretColor);
  }
  // Strokes 0 to 11 are the fret lines and 12 to 17 the strings from 1 to 6, so the last stroke is
  // string 6. It runs half a fret spacing past the last fret line.
  const auto& string6 = canvas.Strokes()[17];
  EXPECT_EQ(string6.y1, t + 5 * ss);
  EXPECT_EQ(string6.x2, x0 + 11 * fs + fs / 2);
  EXPECT_EQ(canvas.Pens()[string6.pen].width, 1);
  EXPECT_EQ(canvas.Pens()[string6.pen].colour, s.StringColor);
  EXPECT_TRUE(canvas.PensReleased());

  // Expects the text exactly once. If it is missing, an empty Text comes back, so the test reports
  // failures instead of indexing an empty list.
  const auto label = [&](const std::string& text) {
    const auto found = canvas.TextsEqual(text);
    EXPECT_EQ(found.size(), 1u) << text;
    return found.empty() ? RecordingCanvas::Text{} : found[0];
  };
  const auto string1 = label("[ 1]E4");
  EXPECT_EQ(string1.x, 20);
  EXPECT_EQ(string1.y, t - lh / 2);
  EXPECT_EQ(string1.colour, s.FontColor);
  EXPECT_EQ(label("[ 6]E2").y, t + 5 * ss - lh / 2);
  // The position marks start half a line below string 6, just where that string's own label ends.
  const int marksTop = t + 5 * ss + lh / 2;
  // Each mark is centred on its fret line, so it starts half its width to the left: 3 * cw / 2 for
  // "III", cw / 2 for "V" and cw for "IX".
  EXPECT_EQ(label("III").x, x0 + 3 * fs - (3 * cw) / 2);
  EXPECT_EQ(label("V").x, x0 + 5 * fs - cw / 2);
  EXPECT_EQ(label("VII").y, marksTop);
  EXPECT_EQ(label("IX").x, x0 + 9 * fs - cw);

  const int centre3 = x0 - fs + 3 * fs + fs / 2;
  const auto root = label("C");
  EXPECT_EQ(root.x, centre3 - cw / 2);
  EXPECT_EQ(root.y, t + 4 * ss - lh / 2);
  EXPECT_EQ(root.colour, s.IntervalColors[0]);
  const auto third = label("E");
  EXPECT_EQ(third.y, t + 3 * ss - lh / 2);
  EXPECT_EQ(third.colour, s.IntervalColors[2]);
  // The strings without a pick, 1, 2, 3 and 6, get a cross in the open-string column, in the font
  // colour and not in a degree colour.
  const auto crosses = canvas.TextsEqual("X");
  ASSERT_EQ(crosses.size(), 4u);
  for (const auto& cross : crosses) {
    EXPECT_EQ(cross.x, x0 - fs + fs / 2 - cw / 2);
    EXPECT_EQ(cross.colour, s.FontColor);
  }
}

// Checks real pixels of the widget, where the other paint test checks recorded drawing calls.
TEST(GuiChordFinder, TheScreenShowsTheBoardInItsColours) {
  FinderFixture f;
  TChordFindWindow& finder = f.Open();
  EXPECT_EQ(f.Prompt(), kRootPrompt);
  const QImage image = finder.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const FinderGeometry at = finder.Geometry();
  const QColor stringColour(0, 0, 255);
  const QColor fretColour(0, 200, 0);
  int stringPixels = 0;
  // Starts two pixels right of the nut to stay clear of its wide line.
  for (int x = at.NutX() + 2; x < at.FretLineX(11); ++x) {
    if (image.pixelColor(x, at.StringY(6)) == stringColour) ++stringPixels;
  }
  // Half the span is enough, because the fret lines cross the string and interrupt its colour.
  EXPECT_GT(stringPixels, 11 * f.Ctx().Settings.FretSpacing / 2);
  // Sampled halfway between strings 3 and 4, where no string line can cover the fret line.
  EXPECT_EQ(image.pixelColor(at.FretLineX(4), at.StringY(3) + f.Ctx().Settings.StringSpacing / 2), fretColour);
}

// The MIDI log of the application, as 8 hex digits a line.
std::string Messages(std::initializer_list<std::uint32_t> messages) {
  // Builds the expected log in order, one message a line; an empty list gives an empty string.
  // Eight digits, the newline and the terminator take 10 of the buffer's 16 characters.
  std::string text;
  char line[16];
  for (const std::uint32_t m : messages) {
    std::snprintf(line, sizeof line, "%08X\n", m);
    text += line;
  }
  return text;
}

// Short MIDI messages with the status byte lowest: 0xC1 is a program change and 0x91 a note-on,
// both on the second channel.
constexpr std::uint32_t kProgram = 0x01C1;
// The key goes into the second byte and the velocity 0x7F into the third: On(67) is 0x7F4391,
// logged as 007F4391.
constexpr std::uint32_t On(int key) { return 0x7F0091u | static_cast<std::uint32_t>(key) << 8; }
// A note-on with velocity 0, which MIDI treats as a note-off.
constexpr std::uint32_t Off(int key) { return 0x000091u | static_cast<std::uint32_t>(key) << 8; }
// Two octaves above the fretboard's notes (and the output's own octave shift).
constexpr int kG2 = 67;  // string 6, position 3
// A2 is MIDI key 45; two positions up gives 47, and two octaves more give 71.
constexpr int kB2 = 71;  // string 5, position 2
constexpr int kE3 = 76;  // string 4, position 2

// Runs the finder against a logged MIDI output and a clock the tests move by hand, so timings are
// exact to the millisecond. The log keeps growing through a test, which is why each expectation
// repeats the earlier messages.
class FinderWithMidi : public ::testing::Test {
 protected:
  std::string Log() { return f_.App().MidiLog(); }
  // ASSERT_TRUE leaves only this helper when it fails; the calling test carries on.
  void MidiPlayOn() {
    f_.App().Trigger(CM_MIDIPLAY);
    ASSERT_TRUE(f_.Ctx().Run.MidiPlay);
  }
  void Advance(int milliseconds) { f_.App().Clock().Advance(milliseconds); }

  FinderFixture f_{"gui/finder_standard_and_bass.ini", FinderFixture::Output::MidiLog};
};

TEST_F(FinderWithMidi, EachPickSoundsTwoOctavesUpAndTheFindersTimerSilencesIt) {
  ASSERT_NE(f_.Ctx().Run.MidiOut, nullptr);
  MidiPlayOn();
  f_.Ctx().Settings.MidiTime = 1;
  f_.Open();
  f_.LeftClick(6, 3);
  EXPECT_EQ(Log(), Messages({kProgram, On(kG2)}));
  // The next pick first silences what sounds.
  Advance(500);
  f_.LeftClick(5, 2);
  // The note-off for the old pick comes before the program change and note-on of the new one.
  EXPECT_EQ(Log(), Messages({kProgram, On(kG2), Off(kG2), kProgram, On(kB2)}));
  // The finder's own timer, restarted by the pick: MidiTime seconds and a tenth.
  Advance(1099);
  EXPECT_EQ(Log(), Messages({kProgram, On(kG2), Off(kG2), kProgram, On(kB2)}));
  Advance(1);
  // The note ends 1100 ms after the second pick. A timer still running from the first pick would
  // have fired 600 ms after the second and shown up in the check at 1099 ms.
  EXPECT_EQ(Log(), Messages({kProgram, On(kG2), Off(kG2), kProgram, On(kB2), Off(kB2)}));

  // The root again sounds it and changes nothing.
  f_.LeftClick(6, 3);
  // No note-off comes before this note, since the timer has already silenced the last one. The
  // interval count stays at 2, the root G and its third B.
  EXPECT_EQ(Log(), Messages({kProgram, On(kG2), Off(kG2), kProgram, On(kB2), Off(kB2), kProgram, On(kG2)}));
  EXPECT_EQ(f_.Finder().Picks().IntervalCount(), 2);
}

TEST_F(FinderWithMidi, WithChordPlayingEveryPickSoundsTheWholeChordFromTheLowestString) {
  MidiPlayOn();
  f_.Ctx().Settings.CFChord = 1;
  f_.Open();
  // Picked from string 4 to string 6, yet the second pick sounds G2 before E3: the chord goes by
  // string and not by click order.
  f_.LeftClick(4, 2);
  f_.LeftClick(6, 3);
  EXPECT_EQ(Log(), Messages({kProgram, On(kE3), Off(kE3), kProgram, On(kG2), On(kE3)}));
}

TEST_F(FinderWithMidi, AnArpeggioIsPlayedToItsEndBeforeTheNotesAreHeld) {
  MidiPlayOn();
  f_.App().Trigger(CM_ARPEGGIO);
  ASSERT_TRUE(f_.Ctx().Run.Arpeggio);
  f_.Ctx().Settings.CFChord = 1;
  f_.Ctx().Settings.MidiArpDelay = 150;  // MidiTime 0: longer than the 100 ms hold
  f_.Ctx().Settings.MidiTime = 0;
  f_.Open();
  f_.LeftClick(6, 3);
  f_.LeftClick(4, 2);
  // The closing Off belongs to the second pick, which silences the first note before it starts its
  // own arpeggio.
  const std::string firstPick = Messages({kProgram, On(kG2), Off(kG2)});
  EXPECT_EQ(Log(), firstPick + Messages({kProgram, On(kG2)}));
  // The second note follows one MidiArpDelay after the first. A 100 ms hold counted from the first
  // note would have cut the arpeggio off before this.
  Advance(150);
  EXPECT_EQ(Log(), firstPick + Messages({kProgram, On(kG2), On(kE3)}));
  // The hold starts once the last note and its pause are through.
  Advance(150 + 99);
  EXPECT_EQ(Log(), firstPick + Messages({kProgram, On(kG2), On(kE3)}));
  // Both notes end 250 ms after the last one began: its 150 ms pause, then the 100 ms hold that
  // MidiTime 0 leaves.
  Advance(1);
  EXPECT_EQ(Log(), firstPick + Messages({kProgram, On(kG2), On(kE3), Off(kG2), Off(kE3)}));
}

// An output exists here from the start, so it is the MidiPlay switch that greys the entry and
// keeps the picks silent.
TEST_F(FinderWithMidi, PlayChordIsOfferedOnlyWhileMidiPlayIsOn) {
  f_.Ctx().Settings.MidiTime = 5;
  f_.Open();
  f_.LeftClick(6, 3);
  f_.LeftClick(4, 2);
  QMenu& menu = f_.RightClick(f_.At(2, 4));
  EXPECT_FALSE(menu.actions()[0]->isEnabled());
  menu.hide();
  EXPECT_EQ(Log(), "");

  MidiPlayOn();
  f_.RightClick(f_.At(2, 4));
  EXPECT_TRUE(menu.actions()[0]->isEnabled());
  f_.ChooseFromMenu("Play chord");
  // The command plays the whole voicing at once from the lowest string, then holds it for 5
  // seconds and a tenth, the same rule as for picks.
  EXPECT_EQ(Log(), Messages({kProgram, On(kG2), On(kE3)}));
  Advance(5099);
  EXPECT_EQ(Log(), Messages({kProgram, On(kG2), On(kE3)}));
  Advance(1);
  EXPECT_EQ(Log(), Messages({kProgram, On(kG2), On(kE3), Off(kG2), Off(kE3)}));
}

TEST_F(FinderWithMidi, ClosingTheFinderBeforeItsTimerLeavesNoNoteSounding) {
  MidiPlayOn();
  f_.Ctx().Settings.MidiTime = 5;
  f_.Open();
  f_.LeftClick(6, 3);
  // Closing sends the note-off at once, without any advance of the clock.
  f_.App().Trigger(CM_CHORDFINDER);
  EXPECT_EQ(Log(), Messages({kProgram, On(kG2), Off(kG2)}));
  EXPECT_FALSE(f_.Ctx().Run.NotesSounding);
  // The closed finder's timer is gone with it.
  Advance(10000);
  // Ten seconds is well past the 5100 ms hold, so a timer that outlived the window would have
  // added a second note-off.
  EXPECT_EQ(Log(), Messages({kProgram, On(kG2), Off(kG2)}));
}

// What replaces the text after "Standard=" in the ini file before the finder opens.
struct BadTuningCase {
  const char* name;
  const char* definition;  // nullptr: the entry vanished from the file
};

void PrintTo(const BadTuningCase& c, std::ostream* os) { *os << c.name; }

class FinderOnABadTuning : public ::testing::TestWithParam<BadTuningCase> {};

// With a tuning it cannot use, the finder still opens, but it stays blank, shows no prompt and
// ignores clicks without a message.
TEST_P(FinderOnABadTuning, DrawsNothingSetsNoLineAndTakesNoPick) {
  FinderFixture f;
  // The file changed after the catalogue was loaded.
  const std::string entry = "Standard=6 E2 A2 D3 G3 B3 E4\n";
  std::string ini = f.App().IniBytes();
  const auto at = ini.find(entry);
  ASSERT_NE(at, std::string::npos);
  // The pointer is tested before a std::string is made from it, because constructing one from
  // nullptr is undefined. For nullptr the whole line is removed.
  ini.replace(at, entry.size(), GetParam().definition ? "Standard=" + std::string(GetParam().definition) + "\n" : "");
  // Must come before Open, so that the finder meets the changed entry.
  WriteText(f.App().Ini(), ini);
  TChordFindWindow& finder = f.Open();
  RecordingCanvas canvas;
  finder.PaintOn(canvas);
  EXPECT_TRUE(canvas.Texts().empty());
  EXPECT_TRUE(canvas.Strokes().empty());
  EXPECT_TRUE(f.Prompt().isEmpty());
  EXPECT_TRUE(f.Result().isEmpty());

  const FinderGeometry board = finder.Geometry();
  // Rows() supplies the lines to click even though no board is drawn, so each row is tried at
  // position 2.
  for (int s = 1; s <= finder.Picks().Rows(); ++s) f.LeftClick(QPoint(board.PositionCentre(2), board.StringY(s)));
  EXPECT_EQ(finder.Picks().RootString(), 0);
  EXPECT_TRUE(f.Prompt().isEmpty());
  EXPECT_TRUE(f.App().Messages().boxes.empty());
  // Never taller than a twelve-string board.
  const TSettings& s = f.Ctx().Settings;
  // The usual height is 2 SS + n SS + 4 LH for n strings. The thirteen-string entry is the one
  // that would exceed the limit if its count were used as it stands.
  EXPECT_LE(finder.height(), 2 * s.StringSpacing + 12 * s.StringSpacing + 4 * s.LineHeight);
}

// Apart from the count, the three- and thirteen-string entries are well formed, with as many notes
// as they announce. The last one has no count at all.
INSTANTIATE_TEST_SUITE_P(Cases, FinderOnABadTuning,
                         ::testing::Values(BadTuningCase{"Vanished", nullptr},
                                           BadTuningCase{"ThreeStrings", "3 E2 A2 D3"},
                                           BadTuningCase{"ThirteenStrings", "13 E2 A2 D3 G3 B3 E4 E2 A2 D3 G3 B3 E4 E4"},
                                           BadTuningCase{"NoNumber", "Standard"}),
                         [](const auto& param) { return std::string(param.param.name); });

// Left-handed, the finder shows its board reflected across the window (nut
// on the right, labels at the right margin, still readable), and a click at
// the mirrored spot of each right-handed click picks the same note.
TEST(GuiChordFinder, LeftHandedMirrorsTheBoardAndItsClicks) {
  const std::vector<Spot> clicks{{5, 3}, {2, 3}, {1, 0}, {3, 0}};
  // Each run gets its own fixture, so no pick or setting carries over. The result and the painting
  // are handed out through the parameters because the finder does not outlive the call.
  const auto pickAndPaint = [&](bool leftHanded, QString& result, RecordingCanvas& canvas) {
    FinderFixture f;
    f.Ctx().Settings.CFIntervals = 1;
    f.Ctx().Settings.LeftHanded = leftHanded ? 1 : 0;
    TChordFindWindow& finder = f.Open();
    const FinderGeometry at = finder.Geometry();
    for (const Spot& spot : clicks) {
      const int x = at.PositionCentre(spot.f);
      // The geometry gives right-handed coordinates in both runs, so the left-handed click is
      // reflected here as Width - x. The y stays the same.
      f.LeftClick(QPoint(leftHanded ? at.Frame().Width - x : x, at.StringY(spot.s)));
    }
    result = f.Result();
    finder.PaintOn(canvas);
    return at.Frame().Width;
  };
  QString plainResult, mirroredResult;
  RecordingCanvas plain, mirrored;
  pickAndPaint(false, plainResult, plain);
  const int width = pickAndPaint(true, mirroredResult, mirrored);

  EXPECT_EQ(plainResult.toStdString(), "Intervals: 1 3 5 9 (Cadd9)");
  EXPECT_EQ(mirroredResult, plainResult);
  // Compares the two recordings as mirror images across the width of the window; an empty list
  // means that no difference was found.
  EXPECT_THAT(fretwise::testing::MirrorFaults(plain, mirrored, {0, width}, 8), ::testing::IsEmpty());
}

}  // namespace
}  // namespace fretwise::gui::testing
