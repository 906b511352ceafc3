// The view at any window size: a horizontal scroll bar when the content is
// wider than the window, and the blocks in columns on a wide one when View >
// Columns says Auto; the printout keeps its pages either way.
#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>

#include "gui/print/print_pdf_support.h"
#include "gui/support/app_fixture.h"

namespace fretwise::gui::testing {
namespace {

const QColor kFretColour(0, 200, 0);  // FretColor of the fixtures

QImage ViewImage(AppFixture& f) {
  return f.Client().viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Where runs of the colour start along row y of the image.
std::vector<int> RunStarts(const QImage& image, const QColor& colour, int y) {
  std::vector<int> starts;
  bool inside = false;
  for (int x = 0; x < image.width(); ++x) {
    const bool match = image.pixelColor(x, y) == colour;
    if (match && !inside) starts.push_back(x);
    inside = match;
  }
  return starts;
}

// Halfway between the first two strings of the first row of blocks, in the
// viewport: each block there crosses its twelve fret lines.
int FirstRowY(AppFixture& f) {
  const TSettings& s = f.Ctx().Settings;
  return 20 + 8 * s.LineHeight + s.StringSpacing / 2 - f.Client().verticalScrollBar()->value();
}

// Blocks side by side in the first row, as painted.
int PaintedColumns(AppFixture& f) {
  const auto frets = RunStarts(ViewImage(f), kFretColour, FirstRowY(f));
  EXPECT_EQ(frets.size() % 12, 0u);
  return static_cast<int>(frets.size() / 12);
}

void ShowAt(AppFixture& f, int width, int height) {
  f.Frame().showNormal();
  f.Frame().resize(width, height);
  f.Settle();
}

TEST(GuiViewScroll, ANarrowWindowScrollsSidewaysToTheHighFrets) {
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  f->Choose(ID_ROOTSTRINGCOMBO, "1");
  ShowAt(*f, 300, 700);
  f->Trigger(CM_CALCULATE);
  f->Settle();
  TChordClient& view = f->Client();
  QScrollBar& bar = *view.horizontalScrollBar();
  const int window = view.viewport()->width();
  ASSERT_GT(view.ContentWidth(), window);
  EXPECT_TRUE(bar.isVisible());
  EXPECT_EQ(bar.maximum(), view.ContentWidth() - window);

  // Fret line 11 lies past the window's edge until the view is scrolled to its end.
  const TSettings& s = f->Ctx().Settings;
  const int fret11 = 20 + 12 * s.CharWidth + 11 * s.FretSpacing;
  ASSERT_GE(fret11, window);
  auto fretLines = [&] { return RunStarts(ViewImage(*f), kFretColour, FirstRowY(*f)); };
  EXPECT_LT(fretLines().size(), 12u);
  bar.setValue(bar.maximum());
  f->Settle();
  const auto scrolled = fretLines();
  ASSERT_FALSE(scrolled.empty());
  EXPECT_NEAR(scrolled.back(), fret11 - bar.maximum() - 1, 2);

  // Wide enough: the bar goes and the view starts at its left edge again.
  ShowAt(*f, 1000, 700);
  EXPECT_FALSE(bar.isVisible());
  EXPECT_EQ(bar.value(), 0);
  EXPECT_EQ(fretLines().size(), 12u);
}

TEST(GuiViewColumns, TheBlocksFlowIntoAWideWindowOnlyOnAuto) {
  auto f = AppFixture::OnFixture("gui/columns_auto.ini");
  f->Start();
  f->Choose(ID_ROOTSTRINGCOMBO, "6");
  EXPECT_TRUE(f->Action(CM_COLUMNSAUTO).isChecked());
  EXPECT_FALSE(f->Action(CM_COLUMNSONE).isChecked());
  f->Trigger(CM_CALCULATE);

  struct Case {
    int choice;
    int width;
    bool several;  // more than one column
  } const cases[] = {
      {CM_COLUMNSAUTO, 700, false},
      {CM_COLUMNSAUTO, 1600, true},
      {CM_COLUMNSONE, 1600, false},
      {CM_COLUMNSAUTO, 1600, true},
  };
  int oneColumnHeight = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + (c.choice == CM_COLUMNSAUTO ? " auto" : " one"));
    f->Trigger(c.choice);
    ShowAt(*f, c.width, 700);
    EXPECT_TRUE(f->Action(c.choice).isChecked());
    EXPECT_FALSE(f->Action(c.choice == CM_COLUMNSAUTO ? CM_COLUMNSONE : CM_COLUMNSAUTO).isChecked());
    const int columns = PaintedColumns(*f);
    TChordClient& view = f->Client();
    if (c.several) {
      EXPECT_GT(columns, 1);
      // The rows fit the window: nothing to scroll sideways, and less to scroll down.
      EXPECT_LE(view.ContentWidth(), view.viewport()->width());
      EXPECT_FALSE(view.horizontalScrollBar()->isVisible());
      EXPECT_LT(view.ContentHeight(), oneColumnHeight);
    } else {
      EXPECT_EQ(columns, 1);
      oneColumnHeight = view.ContentHeight();
    }
    const std::string written = c.choice == CM_COLUMNSAUTO ? "Columns=auto" : "Columns=one";
    EXPECT_NE(f->IniBytes().find(written), std::string::npos) << written;
  }
}

TEST(GuiViewColumns, TheChoiceIsRememberedAndAFileWithoutItKeepsOneColumn) {
  // A file from before the choice existed.
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  EXPECT_TRUE(f->Action(CM_COLUMNSONE).isChecked());
  f->Choose(ID_ROOTSTRINGCOMBO, "3");
  f->Trigger(CM_CALCULATE);
  ShowAt(*f, 1600, 700);
  EXPECT_EQ(PaintedColumns(*f), 1);

  f->Trigger(CM_COLUMNSAUTO);
  f->Settle();
  EXPECT_GT(PaintedColumns(*f), 1);
  const std::string saved = f->IniBytes();
  f.reset();
  AppFixture again(saved);
  again.Start();
  EXPECT_TRUE(again.Action(CM_COLUMNSAUTO).isChecked());

  // The starter catalogue of a first start flows the blocks.
  AppFixture first(std::nullopt);
  first.Start();
  EXPECT_TRUE(first.Action(CM_COLUMNSAUTO).isChecked());
}

TEST(GuiViewColumns, ThePrintoutKeepsItsPagesWhateverTheScreenShows) {
  std::string twelve = FixtureText("gui/columns_auto.ini");
  twelve.replace(twelve.find("LastTuning=Standard"), 19, "LastTuning=Twelve");
  auto f = std::make_unique<AppFixture>(twelve);
  f->Start();
  f->Choose(ID_ROOTSTRINGCOMBO, "12");
  f->Trigger(CM_CALCULATE);
  ShowAt(*f, 1600, 700);
  QString target;
  f->Frame().Printing().SetExportFileChooser([&](QWidget*, const QString&) { return target; });

  std::vector<std::vector<int>> printed[2];
  std::vector<QString> texts[2];
  for (int choice : {CM_COLUMNSAUTO, CM_COLUMNSONE}) {
    const int i = choice == CM_COLUMNSAUTO ? 0 : 1;
    f->Trigger(choice);
    f->Settle();
    EXPECT_EQ(PaintedColumns(*f) > 1, choice == CM_COLUMNSAUTO);
    const auto file = f->Dir() / (std::to_string(i) + ".pdf");
    target = QString::fromStdString(file.string());
    f->Trigger(CM_EXPORT);
    printed[i] = PrintedTitles(file);
    for (int page = 1; page <= PdfPages(file); ++page) texts[i].push_back(PdfPageText(file, page));
  }
  ASSERT_GT(printed[1].size(), 1u);
  EXPECT_EQ(printed[0], printed[1]);
  EXPECT_EQ(texts[0], texts[1]);
  // One block below the other on each page.
  for (const auto& page : printed[1]) EXPECT_FALSE(page.empty());
}

}  // namespace
}  // namespace fretwise::gui::testing
