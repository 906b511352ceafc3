// The shapes panel's share of the window and its own toolbar.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QSplitter>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "core/context.h"
#include "core/shapes/shape_diagram.h"
#include "core/symbols/slash_bass.h"
#include "core/view/fretboard_paint.h"
#include "gui/app/command_ids.h"
#include "gui/shapes/shapes_panel.h"
#include "gui/support/app_fixture.h"
#include "gui/view/chord_client.h"
#include "gui/view/qpainter_canvas.h"

namespace fretwise::gui {
namespace {

using testing::AppFixture;

QWidget& Side(AppFixture& f) { return *f.Frame().Shapes().Side(); }
ShapesPanel& Panel(AppFixture& f) { return *f.Frame().Shapes().Panel(); }

// Where the view's fifth fret wire lies: the least of it the window keeps.
int FirstFretsWidth(AppFixture& f) {
  QPainterCanvas measure(*f.Client().viewport());
  return ViewWidthToFret(f.Ctx().Settings, measure, 5);
}

std::vector<std::string> Charts(const ShapesPanel& panel) {
  std::vector<std::string> charts;
  for (const Shape& shape : panel.Result()->Shapes) charts.push_back(ChordChart(shape));
  return charts;
}

// Drags the splitter's handle by dx, as the mouse does.
void DragHandle(QSplitter& splitter, int dx) {
  QWidget* handle = splitter.handle(1);
  const QPoint from = handle->rect().center();
  QTest::mousePress(handle, Qt::LeftButton, {}, from);
  QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(dx, 0)), handle->mapToGlobal(QPointF(from + QPoint(dx, 0))),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(handle, &move);
  QTest::mouseRelease(handle, Qt::LeftButton, {}, from + QPoint(dx, 0));
  QApplication::processEvents();
}

TEST(ShapesWindow, TheUserMovesTheSplitterThePanelStaysWithinHalfAndTheViewKeepsItsFirstFrets) {
  auto f = AppFixture::OnFixture("gui/shapes_panel_on.ini");
  f->Start();
  f->Frame().showNormal();
  f->Trigger(CM_CALCULATE);
  QSplitter& splitter = *f->Frame().Splitter();
  for (const QSize size : {QSize(1200, 700), QSize(900, 700), QSize(500, 400)}) {
    SCOPED_TRACE(size.width());
    f->Frame().resize(size);
    f->Settle();
    EXPECT_LE(Side(*f).width(), std::max(f->Frame().width() / 2 + 1, Side(*f).minimumSizeHint().width()));
    EXPECT_GE(f->Client().viewport()->width(), FirstFretsWidth(*f));
  }

  f->Frame().resize(1200, 700);
  f->Settle();
  const int before = Side(*f).width();
  DragHandle(splitter, 100);
  EXPECT_EQ(Side(*f).width(), before - 100);
  // Dragged far either way: the panel no wider than half the window, and
  // never gone.
  DragHandle(splitter, -1000);
  EXPECT_LE(Side(*f).width(), f->Frame().width() / 2 + 1);
  EXPECT_GT(Side(*f).width(), before - 100);
  EXPECT_GE(f->Client().viewport()->width(), FirstFretsWidth(*f));
  DragHandle(splitter, 2000);
  EXPECT_GT(Side(*f).width(), 0);
  EXPECT_LT(Side(*f).width(), before - 100);
}

TEST(ShapesWindow, TheToolbarsOverflowRowsPushThePanelDownAsTheyPushTheView) {
  auto f = AppFixture::OnFixture("gui/shapes_panel_on.ini");
  f->Start();
  f->Frame().setAnimated(false);
  f->Frame().showNormal();
  f->Frame().resize(500, 500);
  f->Settle();
  QToolBar& toolbar = *f->Frame().Toolbar();
  auto* overflow = toolbar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
  ASSERT_NE(overflow, nullptr);
  ASSERT_TRUE(overflow->isVisible());
  const auto top = [&](QWidget& widget) { return widget.mapTo(&f->Frame(), QPoint(0, 0)).y(); };
  EXPECT_EQ(top(Side(*f)), toolbar.geometry().bottom() + 1);
  overflow->click();
  f->Settle();
  EXPECT_GT(top(Side(*f)), toolbar.geometry().bottom());
  EXPECT_EQ(top(Side(*f)), top(f->Client()));
  overflow->click();
  f->Settle();
  EXPECT_EQ(top(Side(*f)), toolbar.geometry().bottom() + 1);
}

TEST(ShapesWindow, BassSpanAndHighestFretAreChosenInThePanelsToolbarAndRemembered) {
  auto f = AppFixture::OnFixture("gui/shapes_panel_on.ini");
  f->Start();
  auto& bass = *Side(*f).findChild<QComboBox*>(QStringLiteral("shapeBassBox"));
  auto& span = *Side(*f).findChild<QSpinBox*>(QStringLiteral("shapeSpanBox"));
  auto& highest = *Side(*f).findChild<QSpinBox*>(QStringLiteral("shapeHighestFretBox"));
  // A file without the keys: today's search.
  EXPECT_EQ(bass.currentText(), "Default");
  EXPECT_EQ(span.value(), 4);
  EXPECT_EQ(highest.value(), 15);
  f->Trigger(CM_CALCULATE);
  f->Settle();
  EXPECT_THAT(Charts(Panel(*f)), ::testing::Not(::testing::Contains("032010")));

  bass.setCurrentIndex(bass.findText(QStringLiteral("Any")));
  f->Settle();
  EXPECT_THAT(Charts(Panel(*f)), ::testing::Contains("032010"));  // E in the bass
  bass.setCurrentIndex(bass.findText(QStringLiteral("Root")));
  f->Settle();
  EXPECT_THAT(Charts(Panel(*f)), ::testing::Not(::testing::Contains("032010")));
  span.setFocus();
  span.selectAll();
  QTest::keyClicks(&span, QStringLiteral("2"));
  highest.setValue(5);
  f->Settle();
  ASSERT_FALSE(Panel(*f).Result()->Shapes.empty());
  for (const Shape& shape : Panel(*f).Result()->Shapes) {
    EXPECT_LE(shape.span, 2) << ChordChart(shape);
    for (const int fret : shape.frets) EXPECT_LE(fret, 5) << ChordChart(shape);
  }
  const std::string ini = f->IniBytes();
  EXPECT_THAT(ini, ::testing::HasSubstr("ShapeBass=root"));
  EXPECT_THAT(ini, ::testing::HasSubstr("ShapeSpan=2"));
  EXPECT_THAT(ini, ::testing::HasSubstr("ShapeHighestFret=5"));

  f.reset();
  AppFixture again(ini);
  again.Start();
  EXPECT_EQ(again.Frame().Shapes().Side()->findChild<QComboBox*>(QStringLiteral("shapeBassBox"))->currentText(), "Root");
  EXPECT_EQ(again.Frame().Shapes().Side()->findChild<QSpinBox*>(QStringLiteral("shapeSpanBox"))->value(), 2);
  EXPECT_EQ(again.Ctx().Settings.ShapeHighestFret, 5);
}

TEST(ShapesWindow, ASlashBassTypedInTheKeyBoxKeepsTheShapesToItUntilAnotherChordIsChosen) {
  auto f = AppFixture::OnFixture("gui/shapes_panel_on.ini");
  f->Start();
  f->Settle();
  QLineEdit& edit = *f->Combo(ID_KEYCOMBO).lineEdit();
  edit.setFocus();
  edit.selectAll();
  QTest::keyClick(&edit, Qt::Key_Backspace);
  QTest::keyClicks(&edit, QStringLiteral("G/B"));
  QTest::keyClick(&edit, Qt::Key_Return);
  f->Settle();
  const ShapesPanel& panel = Panel(*f);
  ASSERT_TRUE(panel.Result());
  EXPECT_EQ(ShapeSheetTitle(*panel.Result()), "Shapes of G maj/B on Standard");
  ASSERT_FALSE(panel.Result()->Shapes.empty());
  EXPECT_THAT(Charts(panel), ::testing::Contains("x20003"));
  for (const Shape& shape : panel.Result()->Shapes) EXPECT_EQ(BassPitchOf(shape), 11) << ChordChart(shape);

  // Another key, then G again: the shapes of G over G.
  f->Choose(ID_KEYCOMBO, QStringLiteral("A"));
  f->Settle();
  f->Trigger(CM_CALCULATE);
  EXPECT_EQ(BassPitchOf(panel.Result()->Shapes.front()), 9);
  f->Choose(ID_KEYCOMBO, QStringLiteral("G"));
  f->Settle();
  f->Trigger(CM_CALCULATE);
  EXPECT_EQ(ShapeSheetTitle(*panel.Result()), "Shapes of G maj on Standard");
  EXPECT_EQ(ChordChart(panel.Result()->Shapes.front()), "320003");
}

}  // namespace
}  // namespace fretwise::gui
