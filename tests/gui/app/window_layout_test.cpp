// The window comes back as it was left: place, size, maximised or not, the
// toolbar; from the state folder, not the settings file.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>
#include <QToolBar>

#include "core/settings/state_folder.h"
#include "gui/app/window_layout.h"
#include "gui/support/app_fixture.h"
#include "support/scratch_dir.h"

namespace fretwise::gui::testing {
namespace {

// Each test keeps its layouts in a state folder of its own.
class WindowLayout : public ::testing::Test {
 protected:
  void SetUp() override { qputenv("XDG_STATE_HOME", state_.Path().c_str()); }
  void TearDown() override { qunsetenv("XDG_STATE_HOME"); }
  std::filesystem::path LayoutFile() const { return state_.Path() / "fretwise" / "window-layout"; }

  fretwise::testing::ScratchDir state_;
};

TEST_F(WindowLayout, ExitKeepsTheGeometryAndTheToolbarForTheNextStart) {
  const QRect left(40, 30, 520, 400);
  {
    auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
    f->Start();
    EXPECT_TRUE(f->Frame().isMaximized());  // the first start fills the screen
    f->Frame().showNormal();
    f->Frame().setGeometry(left);
    f->Frame().findChild<QToolBar*>(QStringLiteral("toolbar"))->hide();
    QApplication::processEvents();
    f->Frame().CmExit();
  }
  ASSERT_TRUE(std::filesystem::exists(LayoutFile()));

  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  EXPECT_FALSE(f->Frame().isMaximized());
  EXPECT_EQ(f->Frame().geometry(), left);
  EXPECT_TRUE(f->Frame().findChild<QToolBar*>(QStringLiteral("toolbar"))->isHidden());
}

TEST_F(WindowLayout, TheSplitterBetweenTheViewAndTheShapesPanelStaysWhereItWasLeft) {
  const QRect window(40, 30, 1000, 600);
  QList<int> left;
  {
    auto f = AppFixture::OnFixture("gui/shapes_panel_on.ini");
    f->Start();
    f->Frame().showNormal();
    f->Frame().setGeometry(window);
    QApplication::processEvents();
    QSplitter& splitter = *f->Frame().Splitter();
    splitter.setSizes({650, 350});
    QApplication::processEvents();
    left = splitter.sizes();
    ASSERT_EQ(left.size(), 2);
    EXPECT_EQ(left[1], 350);
    f->Frame().CmExit();
  }
  auto f = AppFixture::OnFixture("gui/shapes_panel_on.ini");
  f->Start();
  QApplication::processEvents();
  EXPECT_EQ(f->Frame().Splitter()->sizes(), left);
}

TEST_F(WindowLayout, AMaximisedWindowComesBackMaximised) {
  {
    auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
    f->Start();
    f->Frame().close();
  }
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  EXPECT_TRUE(f->Frame().isMaximized());
}

TEST_F(WindowLayout, AGeometryOffEveryScreenIsMovedOntoOne) {
  {
    QMainWindow away;
    away.setGeometry(QRect(9000, 7000, 400, 300));
    SaveWindowLayout(away, StateFolder());
  }
  ASSERT_TRUE(std::filesystem::exists(LayoutFile()));
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(screen.intersects(f->Frame().frameGeometry())) << "window at " << f->Frame().x() << "," << f->Frame().y();
}

TEST_F(WindowLayout, ADamagedOrMissingFileGivesTheFirstStartsWindow) {
  using namespace std::string_literals;
  for (const std::string& bytes : {""s, "not a layout"s, "\0\0\0\1\xff\xff"s}) {
    std::filesystem::create_directories(LayoutFile().parent_path());
    WriteText(LayoutFile(), bytes);
    auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
    f->Start();
    EXPECT_TRUE(f->Frame().isMaximized()) << bytes.size() << " bytes";
  }
}

}  // namespace
}  // namespace fretwise::gui::testing
