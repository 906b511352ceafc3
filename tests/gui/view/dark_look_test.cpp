// The desktop's look: on a dark palette the view, the shapes panel and the
// finder are dark paper with light ink and the dark interval colours, and
// follow the palette when it changes; the printout stays on white.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include "gui/finder/chord_find_window.h"
#include "gui/print/chord_printout.h"
#include "gui/shapes/shapes_panel.h"
#include "gui/shapes/shapes_part.h"
#include "gui/support/app_fixture.h"

namespace fretwise::gui::testing {
namespace {

QPalette DarkPalette() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(40, 40, 44));
  dark.setColor(QPalette::WindowText, QColor(235, 235, 235));
  dark.setColor(QPalette::Base, QColor(28, 28, 32));
  dark.setColor(QPalette::Text, QColor(240, 240, 240));
  dark.setColor(QPalette::Button, QColor(50, 50, 54));
  dark.setColor(QPalette::ButtonText, QColor(235, 235, 235));
  return dark;
}

// Lays a palette on the whole application for one test.
class PaletteScope {
 public:
  explicit PaletteScope(const QPalette& palette) : before_(QApplication::palette()) { QApplication::setPalette(palette); }
  ~PaletteScope() { QApplication::setPalette(before_); }
  PaletteScope(const PaletteScope&) = delete;
  PaletteScope& operator=(const PaletteScope&) = delete;

 private:
  QPalette before_;
};

QImage Drawn(QWidget& widget) {
  QApplication::processEvents();
  return widget.grab().toImage();
}

int Lightness(QRgb pixel) { return qGray(pixel); }

// The share of an image's pixels that are light and dark, by lightness.
struct Tones {
  int light = 0;
  int dark = 0;
};
Tones TonesIn(const QImage& image) {
  Tones tones;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int l = Lightness(image.pixel(x, y));
      tones.light += l > 200 ? 1 : 0;
      tones.dark += l < 60 ? 1 : 0;
    }
  }
  return tones;
}

// Dark paper (most pixels) with light ink (some), or the other way round.
void ExpectDarkPaperLightInk(const QImage& image, const char* what) {
  const Tones tones = TonesIn(image);
  const int all = image.width() * image.height();
  EXPECT_GT(tones.dark, all / 2) << what << ": the paper is not dark";
  EXPECT_GT(tones.light, 20) << what << ": no light ink";
}
void ExpectLightPaperDarkInk(const QImage& image, const char* what) {
  const Tones tones = TonesIn(image);
  const int all = image.width() * image.height();
  EXPECT_GT(tones.light, all / 2) << what << ": the paper is not light";
  EXPECT_GT(tones.dark, 20) << what << ": no dark ink";
}

std::unique_ptr<AppFixture> Started(const char* scheme) {
  std::string ini = FixtureText("gui/shapes_panel_on.ini");
  const std::string section = "[Parameter]\n";
  if (*scheme) ini.replace(ini.find(section), section.size(), section + "ColourScheme=" + scheme + "\n");
  auto f = std::make_unique<AppFixture>(ini);
  f->Start();
  f->Frame().CmCalculate();
  QApplication::processEvents();
  return f;
}

TEST(DarkLook, ADarkPaletteGivesDarkPaperAndLightInkAndFollowsAChange) {
  PaletteScope dark(DarkPalette());
  auto f = Started("system");
  ShapesPanel& panel = *f->Frame().Shapes().Panel();
  ExpectDarkPaperLightInk(Drawn(*f->Client().viewport()), "view");
  ExpectDarkPaperLightInk(Drawn(*panel.viewport()), "shapes panel");
  f->Trigger(CM_CHORDFINDER);
  QApplication::processEvents();
  TChordFindWindow& finder = *f->Frame().Finder().Window();
  ExpectDarkPaperLightInk(Drawn(finder), "finder");

  // The desktop turns light while the program runs.
  QApplication::setPalette(QPalette(QColor(239, 239, 239)));
  ExpectLightPaperDarkInk(Drawn(*f->Client().viewport()), "view after the change");
  ExpectLightPaperDarkInk(Drawn(*panel.viewport()), "shapes panel after the change");
  ExpectLightPaperDarkInk(Drawn(finder), "finder after the change");
}

TEST(DarkLook, LightOrAFileWithoutTheKeyStaysOnWhiteOnADarkDesktop) {
  PaletteScope dark(DarkPalette());
  for (const char* scheme : {"light", ""}) {  // "": no key, a file from before
    SCOPED_TRACE(scheme);
    auto f = Started(scheme);
    ExpectLightPaperDarkInk(Drawn(*f->Client().viewport()), "view");
    ExpectLightPaperDarkInk(Drawn(*f->Frame().Shapes().Panel()->viewport()), "shapes panel");
  }
}

TEST(DarkLook, ThePrintoutAndTheCopyStayOnWhiteWithTheLightSet) {
  PaletteScope dark(DarkPalette());
  auto f = Started("dark");
  ExpectDarkPaperLightInk(Drawn(*f->Client().viewport()), "view");
  TChordPrintout printout(QStringLiteral("Fretwise"), f->Client(), f->Ctx());
  QImage page(850, 1100, QImage::Format_RGB32);
  page.fill(Qt::white);
  printout.BeginPrinting(page);
  {
    QPainter painter(&page);
    printout.PrintPage(1, painter);
  }
  ExpectLightPaperDarkInk(page, "printout");
  // No tone of the dark set is printed.
  const QColor darkRoot = [&] {
    const Colour c = f->Ctx().Settings.DarkIntervalColors[0];
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
  }();
  bool found = false;
  for (int y = 0; y < page.height() && !found; ++y) {
    for (int x = 0; x < page.width() && !found; ++x) found = page.pixelColor(x, y) == darkRoot;
  }
  EXPECT_FALSE(found);

  f->Frame().CmCopy();
  ExpectLightPaperDarkInk(QApplication::clipboard()->image(), "copy");
}

}  // namespace
}  // namespace fretwise::gui::testing
