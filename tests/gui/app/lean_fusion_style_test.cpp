// Toolbars drawn by the lean Fusion look have Fusion's own pixels, on every
// side of a window, alone or several to a line, at whole and fractional
// scales.
#include <gtest/gtest.h>

#include <QImage>
#include <QMainWindow>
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

}  // namespace
}  // namespace fretwise::gui::testing
