#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include "core/context.h"
#include "core/shapes/selection_shapes.h"
#include "core/shapes/shape_diagram.h"
#include "gui/app/command_ids.h"
#include "gui/shapes/shapes_panel.h"
#include "gui/support/app_fixture.h"

namespace fretwise::gui {
namespace {

using testing::AppFixture;

QWidget* Side(AppFixture& f) { return f.Frame().Shapes().Side(); }

// The panel as drawn, at the screen's pixel ratio given.
QImage PanelImage(ShapesPanel& panel, qreal ratio) {
  // The image has ratio times the pixels each way but keeps the panel's logical size, so a 300 by
  // 200 viewport at ratio 2 fills 600 by 400 pixels with the same layout.
  QImage image(panel.viewport()->size() * ratio, QImage::Format_ARGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  panel.viewport()->render(&image);
  return image;
}

int PixelsOf(const QImage& image, QColor colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour ? 1 : 0;
  }
  return count;
}

TEST(ShapesPanel, AFileWithoutTheKeyKeepsItOffAndViewShapesRemembersIt) {
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  ASSERT_NE(Side(*f), nullptr);
  EXPECT_FALSE(Side(*f)->isVisibleTo(&f->Frame()));
  EXPECT_FALSE(f->Action(CM_SHAPES).isChecked());

  f->Trigger(CM_SHAPES);
  EXPECT_TRUE(Side(*f)->isVisibleTo(&f->Frame()));
  EXPECT_THAT(f->IniBytes(), ::testing::HasSubstr("ShapesPanel=1"));
  f->Trigger(CM_SHAPES);
  EXPECT_FALSE(Side(*f)->isVisibleTo(&f->Frame()));
  EXPECT_THAT(f->IniBytes(), ::testing::HasSubstr("ShapesPanel=0"));
}

TEST(ShapesPanel, FingerNumbersAreRememberedAndShowInTheTooltip) {
  auto f = AppFixture::OnFixture("gui/shapes_panel_on.ini");
  f->Start();
  ShapesPanel& panel = *f->Frame().Shapes().Panel();
  EXPECT_EQ(panel.Labels(), DiagramLabels::Intervals);
  f->Trigger(CM_SHAPEFINGERS);
  EXPECT_EQ(panel.Labels(), DiagramLabels::Fingers);
  EXPECT_EQ(f->Ctx().Settings.ShapeFingers, 1);
  EXPECT_THAT(f->IniBytes(), ::testing::HasSubstr("ShapeFingers=1"));

  // A diagram's tooltip names its notes and intervals.
  f->Trigger(CM_CALCULATE);
  f->Settle();
  const QPoint centre = panel.DiagramRect(0).center();
  QHelpEvent help(QEvent::ToolTip, centre, panel.viewport()->mapToGlobal(centre));
  QApplication::sendEvent(panel.viewport(), &help);
  EXPECT_EQ(QToolTip::text().toStdString(), ShapeLine(*panel.Result(), panel.Result()->Shapes.front()));
  EXPECT_THAT(QToolTip::text().toStdString(), ::testing::HasSubstr("C3 E3 G3"));
}

TEST(ShapesPanel, EachCalculateShowsTheShapesOfTheSelectionInTheirColours) {
  auto f = AppFixture::OnFixture("gui/shapes_panel_on.ini");
  f->Start();
  EXPECT_TRUE(Side(*f)->isVisibleTo(&f->Frame()));
  EXPECT_TRUE(f->Action(CM_SHAPES).isChecked());
  ShapesPanel& panel = *f->Frame().Shapes().Panel();
  EXPECT_FALSE(panel.Result().has_value());

  f->Frame().resize(1200, 700);
  f->Trigger(CM_CALCULATE);
  f->Settle();
  ASSERT_TRUE(panel.Result().has_value());
  ASSERT_FALSE(panel.Result()->Shapes.empty());
  EXPECT_EQ(ChordChart(panel.Result()->Shapes.front()), "x32010");
  // The roots' dots in their degree's colour, drawn at both pixel ratios; at
  // 2x with twice the pixels each way.
  const QColor root(250, 0, 250);
  const int plain = PixelsOf(PanelImage(panel, 1), root);
  const int sharp = PixelsOf(PanelImage(panel, 2), root);
  EXPECT_GT(plain, 0);
  EXPECT_GT(sharp, 3 * plain);

  // A larger display font: larger diagrams.
  const int width = panel.DiagramRect(0).width();
  f->Ctx().Settings.LineHeight = static_cast<std::int16_t>(2 * f->Ctx().Settings.LineHeight);
  f->Ctx().Settings.CharWidth = static_cast<std::int16_t>(2 * f->Ctx().Settings.CharWidth);
  f->Frame().Repaint();
  EXPECT_GT(panel.DiagramRect(0).width(), width);

  // A chord with no shape leaves the list empty.
  f->Choose(ID_CHORDCOMBO, "all");
  f->Trigger(CM_CALCULATE);
  f->Settle();
  ASSERT_TRUE(panel.Result().has_value());
  EXPECT_TRUE(panel.Result()->Shapes.empty());
  EXPECT_EQ(PixelsOf(PanelImage(panel, 1), root), 0);
}

// A paint draws only the diagrams in its area; what shows must be the very
// pixels of the whole sheet there, wherever it is scrolled and whatever part
// is painted.
TEST(ShapesPanel, AScrolledOrPartPaintShowsThatPartOfTheWholeSheet) {
  auto f = AppFixture::OnFixture("gui/shapes_panel_on.ini");
  f->Start();
  f->Trigger(CM_CALCULATE);
  f->Settle();
  const auto paint = [](ShapesPanel& panel, const QRect& area) {
    QImage image(panel.viewport()->size(), QImage::Format_ARGB32);
    image.fill(Qt::gray);
    panel.viewport()->render(&image, area.topLeft(), QRegion(area));
    return image;
  };
  const auto panelOf = [&](int height) {
    auto panel = std::make_unique<ShapesPanel>(f->Ctx());
    panel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    panel->setFocusPolicy(Qt::NoFocus);  // no frame around the current diagram
    panel->resize(400, height);
    panel->show();
    panel->ShowCalculated();
    QApplication::processEvents();
    return panel;
  };
  const auto window = panelOf(300);
  const int height = window->viewport()->height();
  const int bottom = window->verticalScrollBar()->maximum();
  ASSERT_GT(bottom, 2 * height);
  // The same width, tall enough for the whole sheet.
  const auto sheet = panelOf(window->height() + bottom);
  const int last = static_cast<int>(sheet->Result()->Shapes.size()) - 1;
  ASSERT_LT(sheet->DiagramRect(last).bottom(), sheet->viewport()->height());
  const QImage whole = paint(*sheet, sheet->viewport()->rect());
  const QRect band(0, height / 3, window->viewport()->width(), height / 3);
  for (const int scrolled : {0, bottom / 2 + 7, bottom}) {
    window->verticalScrollBar()->setValue(scrolled);
    for (const QRect& area : {window->viewport()->rect(), band}) {
      SCOPED_TRACE(::testing::Message() << "scrolled " << scrolled << ", painted from " << area.top());
      const QImage part = paint(*window, area);
      EXPECT_EQ(part.copy(area), whole.copy(area.translated(0, scrolled)));
    }
  }
}

TEST(ShapesPanel, AClickStrumsTheShapeFromTheFirstStringAndFramesItOnTheView) {
  auto f = AppFixture::OnFixture("gui/shapes_panel_on.ini");
  f->StartOnMidiLog();
  ASSERT_NE(f->Ctx().Run.MidiOut, nullptr);
  f->Frame().resize(1200, 700);
  f->Trigger(CM_CALCULATE);
  f->Settle();
  ShapesPanel& panel = *f->Frame().Shapes().Panel();
  const QRect first = panel.DiagramRect(0);
  ASSERT_FALSE(first.isEmpty());

  QTest::mouseClick(panel.viewport(), Qt::LeftButton, {}, first.center());
  // x32010: C3 first, the next string 100 ms later.
  EXPECT_EQ(f->MidiLog(), "000001C1\n007F3091\n");
  EXPECT_EQ(f->Ctx().Calculation.MarkedShape, (std::vector<int>{-1, 3, 2, 0, 1, 0}));
  f->Clock().Advance(100);
  EXPECT_EQ(f->MidiLog(), "000001C1\n007F3091\n007F3491\n");
  f->Clock().Advance(300);
  const std::string strum = "000001C1\n007F3091\n007F3491\n007F3791\n007F3C91\n007F4091\n";
  EXPECT_EQ(f->MidiLog(), strum);
  // Silenced on the frame's note-off timer, as a Calculate's chord: half a
  // second after the click with MidiTime 0, once the strum has ended.
  f->Clock().Advance(99);
  EXPECT_EQ(f->MidiLog(), strum);
  f->Clock().Advance(1);
  EXPECT_EQ(f->MidiLog(), strum + "00003091\n00003491\n00003791\n00003C91\n00004091\n");

  f->Trigger(CM_CALCULATE);
  EXPECT_TRUE(f->Ctx().Calculation.MarkedShape.empty());
}

TEST(ShapesPanel, ArrowKeysMoveBetweenDiagramsAndSpacePlays) {
  auto f = AppFixture::OnFixture("gui/shapes_panel_on.ini");
  f->StartOnMidiLog();
  f->Frame().resize(1200, 700);
  f->Trigger(CM_CALCULATE);
  f->Settle();
  ShapesPanel& panel = *f->Frame().Shapes().Panel();
  panel.setFocus();
  EXPECT_EQ(panel.Current(), 0);
  QTest::keyClick(&panel, Qt::Key_Left);
  EXPECT_EQ(panel.Current(), 0);
  QTest::keyClick(&panel, Qt::Key_Right);
  EXPECT_EQ(panel.Current(), 1);
  const int columns = panel.DiagramRect(1).top() == panel.DiagramRect(0).top()
                          ? [&] {
                              int c = 1;
                              while (panel.DiagramRect(c).top() == panel.DiagramRect(0).top()) ++c;
                              return c;
                            }()
                          : 1;
  QTest::keyClick(&panel, Qt::Key_Down);
  EXPECT_EQ(panel.Current(), 1 + columns);
  QTest::keyClick(&panel, Qt::Key_Up);
  EXPECT_EQ(panel.Current(), 1);

  QTest::keyClick(&panel, Qt::Key_Space);
  EXPECT_EQ(f->Ctx().Calculation.MarkedShape, panel.Result()->Shapes[1].frets);
  EXPECT_THAT(f->MidiLog(), ::testing::StartsWith("000001C1\n007F"));
}

}  // namespace
}  // namespace fretwise::gui
