// The selection toolbar stays: the window offers no way to hide or move it.
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <memory>

#include "gui/support/app_fixture.h"

namespace fretwise::gui::testing {
namespace {

TEST(GuiToolbar, TheWindowsPopupMenuOffersNothingThatHidesTheToolbar) {
  auto f = AppFixture::OnFixture("gui/restore_prefix_rule.ini");
  f->Start();
  QToolBar& toolbar = *f->Frame().Toolbar();
  EXPECT_FALSE(toolbar.isMovable());
  EXPECT_FALSE(toolbar.isFloatable());

  const std::unique_ptr<QMenu> menu(f->Frame().createPopupMenu());
  if (menu) {
    EXPECT_TRUE(menu->isEmpty());
    for (const QAction* action : menu->actions()) EXPECT_FALSE(action->isVisible()) << action->text().toStdString();
  }

  // A right click on the toolbar or the menu bar opens no menu.
  for (QWidget* place : {static_cast<QWidget*>(&toolbar), static_cast<QWidget*>(f->Frame().menuBar())}) {
    const QPoint at = place->mapTo(&f->Frame(), place->rect().center());
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, f->Frame().mapToGlobal(at));
    QApplication::sendEvent(&f->Frame(), &click);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  }
  EXPECT_TRUE(toolbar.isVisible());
}

}  // namespace
}  // namespace fretwise::gui::testing
