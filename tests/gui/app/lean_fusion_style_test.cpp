// Toolbars and scroll bars drawn by the lean Fusion look have Fusion's own
// pixels: toolbars on every side of a window, alone or several to a line,
// scroll bars of heights around a band's, at whole and fractional scales, and
// in a window's own backing store.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QStyle>
#include <QStyleFactory>
#include <QToolBar>
#include <QWidget>
#include <memory>
#include <string>

#include "gui/app/lean_fusion_style.h"

namespace fretwise::gui::testing {
namespace {

// A window wider and taller than a tile, with toolbars on all four sides,
// one line holding three of them.
std::unique_ptr<QMainWindow> WindowOfToolbars() {
  auto window = std::make_unique<QMainWindow>();
  window->setCentralWidget(new QWidget);
  for (const Qt::ToolBarArea area : {Qt::TopToolBarArea, Qt::BottomToolBarArea, Qt::LeftToolBarArea,
                                     Qt::RightToolBarArea, Qt::TopToolBarArea, Qt::TopToolBarArea}) {
    QToolBar* toolbar = window->addToolBar(QStringLiteral("tools"));
    window->addToolBar(area, toolbar);
    for (const char* name : {"One", "Two", "Three"}) toolbar->addAction(QString::fromLatin1(name));
  }
  window->resize(530, 370);
  return window;
}

void StyleEveryWidget(QWidget& root, QStyle* style) {
  root.setStyle(style);
  for (QWidget* child : root.findChildren<QWidget*>()) child->setStyle(style);
}

QImage Rendered(QWidget& window, qreal scale) {
  QImage image((QSizeF(window.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::magenta);
  window.render(&image);
  return image;
}

TEST(LeanFusionStyle, ToolbarsHaveFusionsOwnPixels) {
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
  const std::unique_ptr<QStyle> lean(NewLeanFusionStyle());
  ASSERT_TRUE(fusion);
  const auto theirs = WindowOfToolbars();
  const auto ours = WindowOfToolbars();
  StyleEveryWidget(*theirs, fusion.get());
  StyleEveryWidget(*ours, lean.get());
  theirs->show();
  ours->show();
  for (const QToolBar* toolbar : ours->findChildren<QToolBar*>()) {
    ASSERT_TRUE(toolbar->width() > 95 || toolbar->height() > 95) << "each toolbar spans more than one tile";
  }
  for (const qreal scale : {1.0, 2.0, 3.0, 1.25, 1.5}) {
    const QImage expected = Rendered(*theirs, scale);
    const QImage drawn = Rendered(*ours, scale);
    EXPECT_TRUE(drawn == expected) << "scale " << scale;
  }
}

// Vertical bars just under, at and over one and two bands high, with the
// slider at either end and between, one disabled; a horizontal one beside.
std::unique_ptr<QWidget> WindowOfScrollBars() {
  auto window = std::make_unique<QWidget>();
  int left = 1;
  for (const int height : {95, 96, 190, 191, 403}) {
    for (const int value : {0, 37, 100}) {
      auto* bar = new QScrollBar(Qt::Vertical, window.get());
      bar->setRange(0, 100);
      bar->setPageStep(20);
      bar->setValue(value);
      bar->setEnabled(height != 191 || value != 37);
      bar->setGeometry(left, 3, 17, height);
      left += 19;
    }
  }
  auto* across = new QScrollBar(Qt::Horizontal, window.get());
  across->setRange(0, 10);
  across->setGeometry(1, 410, left, 17);
  window->resize(left + 2, 430);
  return window;
}

TEST(LeanFusionStyle, ScrollBarsHaveFusionsOwnPixels) {
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
  const std::unique_ptr<QStyle> lean(NewLeanFusionStyle());
  ASSERT_TRUE(fusion);
  const auto theirs = WindowOfScrollBars();
  const auto ours = WindowOfScrollBars();
  StyleEveryWidget(*theirs, fusion.get());
  StyleEveryWidget(*ours, lean.get());
  for (const qreal scale : {1.0, 2.0, 1.25}) {
    const QImage expected = Rendered(*theirs, scale);
    const QImage drawn = Rendered(*ours, scale);
    EXPECT_TRUE(drawn == expected) << "scale " << scale;
  }

  // The window's own paint, through the backing store, whole and for a bar alone.
  theirs->show();
  ours->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(theirs.get()) && QTest::qWaitForWindowExposed(ours.get()));
  const auto onScreen = [](QWidget& window) { return window.screen()->grabWindow(window.winId()).toImage(); };
  theirs->repaint();
  ours->repaint();
  EXPECT_TRUE(onScreen(*ours) == onScreen(*theirs));

  // A bar taller than the widget holding it is painted only where it shows,
  // not over the widget below the holder.
  const auto cutOff = [](QStyle* style) {
    auto window = std::make_unique<QWidget>();
    auto* below = new QLabel(QStringLiteral("below"), window.get());
    below->setAutoFillBackground(true);
    below->setGeometry(0, 150, 60, 300);
    auto* holder = new QWidget(window.get());
    holder->setGeometry(0, 0, 60, 150);
    auto* bar = new QScrollBar(Qt::Vertical, holder);
    bar->setGeometry(20, 0, 17, 403);
    window->resize(60, 450);
    StyleEveryWidget(*window, style);
    return window;
  };
  const auto theirsCut = cutOff(fusion.get());
  const auto oursCut = cutOff(lean.get());
  for (QWidget* window : {theirsCut.get(), oursCut.get()}) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->repaint();
  }
  EXPECT_TRUE(onScreen(*oursCut) == onScreen(*theirsCut)) << "a bar cut off by its holder";
}

}  // namespace
}  // namespace fretwise::gui::testing
