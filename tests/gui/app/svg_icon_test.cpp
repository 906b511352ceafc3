// The toolbar's and the window's icons look exactly as Qt's own SVG icons of
// the same files, at every size, scale, mode and state, and a file that is
// no SVG gives a null icon as it does there. The build has drawn them at the
// sizes the window asks for, as they draw at run time.
#include <gtest/gtest.h>

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <fstream>

#include "gui/app/prerendered_icons.h"
#include "gui/app/svg_icon.h"
#include "gui/print_module/svg_render.h"
#include "support/scratch_dir.h"

namespace fretwise::gui::testing {
namespace {

QImage Drawn(const QIcon& icon, QSize size, qreal scale, QIcon::Mode mode, QIcon::State state) {
  return icon.pixmap(size, scale, mode, state).toImage();
}

QImage Painted(const QIcon& icon, QSize size, qreal scale, QIcon::Mode mode, QIcon::State state) {
  QImage canvas(size * scale, QImage::Format_ARGB32_Premultiplied);
  canvas.setDevicePixelRatio(scale);
  canvas.fill(Qt::white);
  QPainter painter(&canvas);
  icon.paint(&painter, QRect(QPoint(0, 0), size), Qt::AlignCenter, mode, state);
  return canvas;
}

TEST(SvgIcon, LooksAsQtsOwnSvgIconsAtEverySizeScaleModeAndState) {
  const QStringList files = QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.svg")});
  ASSERT_GE(files.size(), 7);
  for (const QString& name : files) {
    const QString file = QStringLiteral(":/icons/") + name;
    const QIcon ours = SvgIcon(file);
    const QIcon qts(file);
    ASSERT_FALSE(qts.isNull()) << name.toStdString();
    EXPECT_FALSE(ours.isNull()) << name.toStdString();
    for (const int side : {16, 20, 24, 32, 48, 13}) {
      for (const qreal scale : {1.0, 1.25, 2.0}) {
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
          for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
            const QSize size(side, side);
            const std::string what = name.toStdString() + " " + std::to_string(side) + " x" +
                                     std::to_string(scale) + " mode " + std::to_string(mode) + " state " +
                                     std::to_string(state);
            EXPECT_EQ(Drawn(ours, size, scale, mode, state), Drawn(qts, size, scale, mode, state)) << what;
            EXPECT_EQ(Painted(ours, size, scale, mode, state), Painted(qts, size, scale, mode, state)) << what;
            EXPECT_EQ(ours.actualSize(size, mode, state), qts.actualSize(size, mode, state)) << what;
          }
        }
      }
    }
    // Asked again, a kept drawing is the same.
    EXPECT_EQ(Drawn(ours, QSize(20, 20), 1.0, QIcon::Disabled, QIcon::Off),
              Drawn(qts, QSize(20, 20), 1.0, QIcon::Disabled, QIcon::Off));
  }
}

TEST(SvgIcon, TheBuildHasDrawnEachIconAsItDrawsAtRunTime) {
  const QStringList files = QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.svg")});
  ASSERT_GE(files.size(), 7);
  for (const QString& name : files) {
    const QString file = QStringLiteral(":/icons/") + name;
    EXPECT_TRUE(IsPrerendered(file)) << name.toStdString();
    QSvgRenderer renderer(file);
    for (const int side : {16, 20, 40}) {
      const QImage built = PrerenderedDrawing(file, QSize(side, side));
      ASSERT_FALSE(built.isNull()) << name.toStdString() << " " << side;
      EXPECT_EQ(built, RenderSvg(renderer, QSize(side, side))) << name.toStdString() << " " << side;
    }
  }
  EXPECT_TRUE(PrerenderedDrawing(QStringLiteral(":/icons/print.svg"), QSize(21, 21)).isNull());
  EXPECT_FALSE(IsPrerendered(QStringLiteral(":/icons/none.svg")));
}

// A start draws its icons from the table, without the SVG library: the
// toolbar's on screens scaled by 1 to 2 in quarters, and the window's icon as
// X11 asks for it on an unscaled or doubled screen.
TEST(SvgIcon, TheBuildHasDrawnWhatAStartAsksFor) {
  const QStringList files = QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.svg")});
  for (const QString& name : files) {
    for (const int side : {20, 25, 30, 35, 40}) {
      EXPECT_FALSE(PrerenderedDrawing(QStringLiteral(":/icons/") + name, QSize(side, side)).isNull())
          << name.toStdString() << " " << side;
    }
  }
  const QString window = QStringLiteral(":/icons/mainicon.svg");
  QSvgRenderer renderer(window);
  for (const int side : {16, 32, 64, 128, 256}) {
    const QImage built = PrerenderedDrawing(window, QSize(side, side));
    ASSERT_FALSE(built.isNull()) << side;
    EXPECT_EQ(built, RenderSvg(renderer, QSize(side, side))) << side;
  }
}

TEST(SvgIcon, AFileThatIsNoSvgGivesANullIconAsQtsDoes) {
  const fretwise::testing::ScratchDir dir;
  const std::string broken = (dir.Path() / "broken.svg").string();
  std::ofstream(broken) << "<svg xmlns='http://www.w3.org/2000/svg' <<< not xml";
  for (const QString& file : {QString::fromStdString(broken), QString::fromStdString((dir.Path() / "missing.svg").string())}) {
    const QIcon ours = SvgIcon(file);
    const QIcon qts(file);
    EXPECT_EQ(ours.isNull(), qts.isNull()) << file.toStdString();
    EXPECT_TRUE(ours.isNull()) << file.toStdString();
    EXPECT_TRUE(ours.pixmap(QSize(20, 20)).isNull()) << file.toStdString();
    EXPECT_EQ(ours.actualSize(QSize(20, 20)), qts.actualSize(QSize(20, 20))) << file.toStdString();
  }
}

}  // namespace
}  // namespace fretwise::gui::testing
