// View > Zoom: the view, the shapes panel and the finder grow and shrink
// together, and the zoom comes back with the window's layout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDataStream>
#include <QFont>
#include <QFile>
#include <QMainWindow>
#include <QScrollBar>

#include "core/context.h"
#include "gui/finder/chord_find_window.h"
#include "gui/shapes/shapes_panel.h"
#include "gui/support/app_fixture.h"
#include "gui/view/chord_client.h"
#include "support/scratch_dir.h"

namespace fretwise::gui::testing {
namespace {

class GuiZoom : public ::testing::Test {
 protected:
  void SetUp() override { qputenv("XDG_STATE_HOME", state_.Path().c_str()); }
  void TearDown() override { qunsetenv("XDG_STATE_HOME"); }
  fretwise::testing::ScratchDir state_;
};

struct Sizes {
  int diagramWidth;
  QSize finder;
  int viewRange;  // how far the view scrolls down
};

Sizes Measure(AppFixture& f) {
  f.Settle();
  ShapesPanel& panel = *f.Frame().Shapes().Panel();
  return {panel.DiagramRect(0).width(), f.Frame().Finder().Window()->size(),
          f.Frame().Client()->verticalScrollBar()->maximum() + f.Frame().Client()->viewport()->height()};
}

TEST_F(GuiZoom, TheViewTheShapesAndTheFinderScaleTogetherAndActualSizeUndoesIt) {
  auto f = AppFixture::OnFixture("gui/shapes_panel_on.ini");
  f->Start();
  f->Frame().showNormal();
  f->Frame().resize(900, 500);
  f->Trigger(CM_CALCULATE);
  f->Trigger(CM_CHORDFINDER);
  const Sizes actual = Measure(*f);
  ASSERT_GT(actual.diagramWidth, 0);

  f->Trigger(CM_ZOOMIN);
  f->Trigger(CM_ZOOMIN);
  EXPECT_EQ(f->Frame().Ctx().Run.ZoomPercent, 125);
  const Sizes larger = Measure(*f);
  EXPECT_NEAR(larger.diagramWidth, actual.diagramWidth * 1.25, 1.5);
  EXPECT_NEAR(larger.finder.width(), actual.finder.width() * 1.25, 1.5);
  EXPECT_NEAR(larger.finder.height(), actual.finder.height() * 1.25, 1.5);
  EXPECT_GT(larger.viewRange, actual.viewRange);
  EXPECT_EQ(f->Frame().Client()->LayoutWidth(), static_cast<int>(f->Frame().Client()->viewport()->width() / 1.25));

  f->Trigger(CM_ZOOMOUT);
  EXPECT_EQ(f->Frame().Ctx().Run.ZoomPercent, 110);
  f->Trigger(CM_ACTUALSIZE);
  const Sizes back = Measure(*f);
  EXPECT_EQ(back.diagramWidth, actual.diagramWidth);
  EXPECT_EQ(back.finder, actual.finder);
  EXPECT_EQ(back.viewRange, actual.viewRange);
}

// A desktop font of 15 points draws the diagrams half as large again; one of
// 9 points leaves them at their own size.
TEST_F(GuiZoom, TheActualSizeFollowsTheDesktopsTextSizeAtStart) {
  const QFont before = QApplication::font();
  for (const auto& [points, scale] : {std::pair{15.0, 1.5}, {9.0, 1.0}}) {
    QFont desktop = before;
    desktop.setPointSizeF(points);
    QApplication::setFont(desktop);
    auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
    f->Start();
    QApplication::setFont(before);
    EXPECT_DOUBLE_EQ(f->Client().Scale(), scale) << points << " points";
    f->Trigger(CM_ZOOMIN);
    EXPECT_DOUBLE_EQ(f->Client().Scale(), scale * 1.1) << "the zoom on top of it";
  }
}

TEST_F(GuiZoom, TheKeysAreCtrlEqualsOrPlusMinusAndZero) {
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  EXPECT_EQ(f->Action(CM_ZOOMIN).shortcuts(),
            QList<QKeySequence>({QKeySequence(QStringLiteral("Ctrl+=")), QKeySequence(QStringLiteral("Ctrl++"))}));
  EXPECT_EQ(f->Action(CM_ZOOMOUT).shortcut(), QKeySequence(QStringLiteral("Ctrl+-")));
  EXPECT_EQ(f->Action(CM_ACTUALSIZE).shortcut(), QKeySequence(QStringLiteral("Ctrl+0")));
}

TEST_F(GuiZoom, TheZoomComesBackWithTheLayoutAndAnOldLayoutKeepsTheActualSize) {
  {
    auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
    f->Start();
    f->Trigger(CM_ZOOMIN);
    f->Frame().CmExit();
  }
  {
    auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
    f->Start();
    EXPECT_EQ(f->Frame().Ctx().Run.ZoomPercent, 110);
  }
  // A layout written before the zoom was kept.
  {
    QMainWindow old;
    old.setGeometry(QRect(40, 30, 500, 400));
    QFile file(QString::fromStdString((state_.Path() / "fretwise" / "window-layout").string()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_6_0);
    out << quint32{1} << old.saveGeometry() << old.saveState();
  }
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  EXPECT_EQ(f->Frame().Ctx().Run.ZoomPercent, 100);
}

}  // namespace
}  // namespace fretwise::gui::testing
