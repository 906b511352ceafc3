// The fretboard view on screen: what Calculate paints, what it plays, what a
// repaint shows, and the scroll bar that follows the content's height.
#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>
#include <functional>
#include <string>
#include <vector>

#include "gui/shapes/shapes_panel.h"
#include "gui/support/app_fixture.h"

namespace fretwise::gui::testing {
namespace {

const QColor kFretColour(0, 200, 0);   // FretColor of the fixture
const QColor kStringColour(0, 0, 255);  // StringColor of the fixture

QImage ViewImage(AppFixture& f) { return f.Client().viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

bool HasColour(const QImage& image, const QColor& colour) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) == colour) return true;
    }
  }
  return false;
}

// Text is antialiased: its strokes are dark, but only a bold enough font has
// pixels of the exact colour.
bool HasDarkPixel(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() < 100 && c.green() < 100 && c.blue() < 100) return true;
    }
  }
  return false;
}

// Runs of the colour along a column or a row, top to bottom or left to right.
std::vector<int> RunStarts(const QImage& image, const QColor& colour, int fixed, bool alongColumn) {
  std::vector<int> starts;
  const int length = alongColumn ? image.height() : image.width();
  bool inside = false;
  for (int i = 0; i < length; ++i) {
    const bool match = (alongColumn ? image.pixelColor(fixed, i) : image.pixelColor(i, fixed)) == colour;
    if (match && !inside) starts.push_back(i);
    inside = match;
  }
  return starts;
}

TEST(GuiView, CalculatePaintsTheGridOfEachRootStringBlock) {
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  f->Choose(ID_ROOTSTRINGCOMBO, "1");
  f->Settle();
  const QImage blank = ViewImage(*f);
  EXPECT_FALSE(HasColour(blank, kStringColour));
  EXPECT_FALSE(HasColour(blank, kFretColour));

  f->Trigger(CM_CALCULATE);
  f->Settle();
  const QImage view = ViewImage(*f);
  const TSettings& s = f->Ctx().Settings;
  const int x0 = 20 + 12 * s.CharWidth;
  const int y0 = 20 + 6 * s.LineHeight + 2 * s.LineHeight;
  // One block of six strings and twelve fret lines, strings drawn from the nut.
  const std::vector<int> strings = RunStarts(view, kStringColour, x0 + s.FretSpacing / 2, true);
  ASSERT_EQ(strings.size(), 6u);
  EXPECT_NEAR(strings.front(), y0, 1);
  EXPECT_NEAR(strings.back(), y0 + 5 * s.StringSpacing, 1);
  const std::vector<int> frets = RunStarts(view, kFretColour, y0 + s.StringSpacing / 2, false);
  ASSERT_EQ(frets.size(), 12u);
  EXPECT_NEAR(frets.front(), x0, 2);
  EXPECT_NEAR(frets.back(), x0 + 11 * s.FretSpacing, 2);
  // The labels and the header are drawn in the font colour (black).
  EXPECT_TRUE(HasDarkPixel(view));
}

const std::string kChordOn = "000001C1\n007F3C91\n007F4091\n007F4391\n";
const std::string kChordOff = "00003C91\n00004091\n00004391\n";

// The chord of a Calculate sounds from the command on and through every
// repaint of the view, until the note-off timer fires.
TEST(GuiView, ACalculatedChordSoundsThroughRepaintsUntilItsTimerFires) {
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->StartOnMidiLog();
  ASSERT_NE(f->Ctx().Run.MidiOut, nullptr);
  EXPECT_TRUE(f->Action(CM_MIDIPLAY).isEnabled());
  EXPECT_TRUE(f->Action(CM_ARPEGGIO).isEnabled());
  f->Frame().showNormal();
  f->Frame().resize(900, 420);
  f->Settle();

  // Three root strings: the view is taller than the window.
  ASSERT_EQ(f->Selected(ID_ROOTSTRINGCOMBO), "3");
  f->Trigger(CM_MIDIPLAY);
  EXPECT_TRUE(f->Ctx().Run.MidiPlay);
  f->Ctx().Settings.MidiTime = 2;
  f->Trigger(CM_CALCULATE);
  EXPECT_EQ(f->MidiLog(), kChordOn);
  f->Settle();
  TChordClient& view = f->Client();
  ASSERT_EQ(view.ScrollBarShown(), 1);

  struct Repaint {
    const char* what;
    std::function<void()> cause;
  } const repaints[] = {
      {"expose", [&] { view.viewport()->repaint(); }},
      {"hidden and shown", [&] {
         f->Frame().hide();
         f->Settle();
         f->Frame().show();
       }},
      {"scrolled down", [&] { view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum()); }},
      {"scrolled back", [&] { view.verticalScrollBar()->setValue(0); }},
      {"resized until it fits", [&] { f->Frame().resize(900, view.ContentHeight() + 400); }},
      {"resized back", [&] { f->Frame().resize(900, 420); }},
  };
  for (const Repaint& r : repaints) {
    SCOPED_TRACE(r.what);
    r.cause();
    f->Settle();
    EXPECT_EQ(f->MidiLog(), kChordOn);
  }

  // MidiTime seconds and a half after the command.
  f->Clock().Advance(2499);
  EXPECT_EQ(f->MidiLog(), kChordOn);
  f->Clock().Advance(1);
  EXPECT_EQ(f->MidiLog(), kChordOn + kChordOff);
}

// A repaint draws the last Calculate, not what the toolbar holds since.
TEST(GuiView, ARepaintShowsTheLastCalculateNotTheToolbarsSelection) {
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  f->Trigger(CM_CALCULATE);
  f->Settle();
  const QImage calculated = ViewImage(*f);
  const int other = f->Combo(ID_KEYCOMBO).currentIndex() == 0 ? 1 : 0;
  f->Combo(ID_KEYCOMBO).setCurrentIndex(other);
  f->Client().viewport()->repaint();
  f->Settle();
  EXPECT_EQ(ViewImage(*f), calculated);

  f->Trigger(CM_CALCULATE);
  f->Settle();
  EXPECT_NE(ViewImage(*f), calculated);
}

// The view keeps what Calculate searched; a repaint after the settings file
// was edited shows the edit, in the shapes panel too.
TEST(GuiView, ARepaintAfterAnEditOfTheSettingsFileShowsTheEdit) {
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  f->Trigger(CM_CALCULATE);
  f->Settle();
  const QImage calculated = ViewImage(*f);
  f->Client().viewport()->repaint();
  f->Settle();
  EXPECT_EQ(ViewImage(*f), calculated);

  std::string text = FixtureText("gui/calculate_c_major.ini");
  text.replace(text.find("maj=1 3 5\n"), 10, "maj=1 3 5 6\n");
  WriteText(f->Ini(), text);
  f->Client().viewport()->repaint();
  f->Settle();
  EXPECT_NE(ViewImage(*f), calculated);
  ASSERT_TRUE(f->Ctx().Calculation.Voicings);
  EXPECT_EQ(f->Ctx().Calculation.Voicings->StructureText, "1 3 5 6");
  ASSERT_TRUE(f->Frame().Shapes().Panel()->Result());
  EXPECT_EQ(f->Frame().Shapes().Panel()->Result()->StructureText, "1 3 5 6");
}

TEST(GuiView, TheScrollBarAppearsAndGoesWithTheWindowsSize) {
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  f->Frame().showNormal();
  f->Frame().resize(900, 420);
  f->Trigger(CM_CALCULATE);
  f->Settle();
  TChordClient& view = f->Client();
  const TSettings& s = f->Ctx().Settings;
  const int blockHeight = 4 * s.LineHeight + 6 * s.StringSpacing;
  const int content = 20 + 6 * s.LineHeight + 3 * blockHeight;  // the header and three root strings
  ASSERT_EQ(view.ContentHeight(), content);
  EXPECT_EQ(view.ScrollBarShown(), 1);
  EXPECT_TRUE(view.verticalScrollBar()->isVisible());

  // Scrolled to its end, the last string line of the last block sits just
  // above the bottom of the window: the content's end, no further.
  const int windowHeight = view.viewport()->height();
  EXPECT_EQ(view.verticalScrollBar()->maximum(), content - windowHeight);
  view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
  f->Settle();
  const QImage end = ViewImage(*f);
  const std::vector<int> strings = RunStarts(end, kStringColour, 20 + 12 * s.CharWidth + s.FretSpacing / 2, true);
  ASSERT_FALSE(strings.empty());
  EXPECT_NEAR(strings.back(), windowHeight - 2 * s.LineHeight - s.StringSpacing, 1);

  f->Frame().resize(900, content + 400);
  f->Settle();
  EXPECT_EQ(view.ScrollBarShown(), 0);
  EXPECT_FALSE(view.verticalScrollBar()->isVisible());
  EXPECT_EQ(view.verticalScrollBar()->value(), 0);

  f->Frame().resize(900, 420);
  f->Settle();
  EXPECT_EQ(view.ScrollBarShown(), 1);
  EXPECT_TRUE(view.verticalScrollBar()->isVisible());
  EXPECT_EQ(view.verticalScrollBar()->value(), 0);
}

// A paint of part of the view leaves out the texts beyond it; what shows there
// must be the very pixels of a whole paint, wherever the view is scrolled,
// however the part cuts through its texts, and left-handed too.
TEST(GuiView, APartPaintShowsThatPartOfTheWholeView) {
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  f->Frame().showNormal();
  f->Frame().resize(520, 420);
  f->Trigger(CM_CALCULATE);
  f->Settle();
  QWidget& viewport = *f->Client().viewport();
  const auto paint = [&](const QRect& area) {
    QImage image(viewport.size(), QImage::Format_RGB32);
    image.fill(Qt::gray);
    viewport.render(&image, area.topLeft(), QRegion(area));
    return image;
  };
  const TSettings& s = f->Ctx().Settings;
  const int w = viewport.width();
  const int h = viewport.height();
  std::vector<QRect> parts = {
      QRect(0, s.LineHeight / 2 + 1, w, s.LineHeight),  // through the header's text
      QRect(0, h / 3 + 3, w, h / 4),                     // a band of the blocks
      QRect(w / 2 + 1, h / 2 + 1, w / 3, h / 3),
  };
  // Strips through texts begun beside them, on either side.
  for (const QRect strip : {QRect(20 + 2 * s.CharWidth + 1, 0, 3 * s.CharWidth, h),
                            QRect(20 + 5 * s.CharWidth + 1, 0, 4 * s.CharWidth, h)}) {
    parts.push_back(strip);
    parts.push_back(QRect(w - 1 - strip.right(), 0, strip.width(), h));
  }
  QScrollBar& bar = *f->Client().verticalScrollBar();
  for (const bool leftHanded : {false, true}) {
    if (leftHanded) {
      f->Trigger(CM_LEFTHANDED);
      f->Settle();
      ASSERT_EQ(f->Ctx().Settings.LeftHanded, 1);
    }
    ASSERT_GT(bar.maximum(), 0);
    for (const int scrolled : {0, bar.maximum() / 2 + 5}) {
      bar.setValue(scrolled);
      f->Settle();
      const QImage whole = paint(viewport.rect());
      for (const QRect& part : parts) {
        SCOPED_TRACE(::testing::Message() << (leftHanded ? "left-handed, " : "") << "scrolled " << scrolled
                                          << ", part at " << part.x() << "," << part.y());
        EXPECT_EQ(paint(part).copy(part), whole.copy(part));
      }
    }
  }
}

TEST(GuiView, BeforeCalculateTheViewHasNoScrollBarWhateverTheSize) {
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  f->Frame().showNormal();
  f->Frame().resize(400, 200);
  f->Settle();
  EXPECT_EQ(f->Client().ScrollBarShown(), 0);
  EXPECT_FALSE(f->Client().verticalScrollBar()->isVisible());
}

}  // namespace
}  // namespace fretwise::gui::testing
