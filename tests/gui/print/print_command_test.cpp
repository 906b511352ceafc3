// Print and Print preview: the printout on a PDF printer, the print dialog
// replaced by one that answers at once.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <map>

#include "gui/support/app_fixture.h"
#include "gui/print/preview_dialog.h"
#include "gui/print/print_dialog.h"
#include "gui/print/print_pdf_support.h"

namespace fretwise::gui::testing {
namespace {

// Puts a dialog in place of the platform's for one test.
class ScopedPrintDialog {
 public:
  // The destructor installs an empty PrintDialog, not the one that stood before, so two of these
  // must not overlap. Declare it after the locals its lambda captures by reference: it is then
  // destroyed first, and no installed dialog refers to dead variables.
  explicit ScopedPrintDialog(PrintDialog dialog) { SetPrintDialog(std::move(dialog)); }
  ~ScopedPrintDialog() { SetPrintDialog({}); }
  ScopedPrintDialog(const ScopedPrintDialog&) = delete;
  ScopedPrintDialog& operator=(const ScopedPrintDialog&) = delete;
};

// A dialog that sends the job to a PDF file at 300 pixels per inch.
PrintDialog ToPdf(const std::filesystem::path& file) {
  // The path is captured by value because the returned dialog outlives the reference passed in.
  // True answers Print; a dialog that returns false cancels the job.
  return [file](QPrinter& printer, QWidget*) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(PdfPath(file));
    printer.setResolution(300);
    return true;
  };
}

// A twelve-string tuning with all twelve root strings, calculated and painted.
std::unique_ptr<AppFixture> CalculatedTwelveStrings() {
  auto f = AppFixture::OnFixture("gui/print_twelve_strings.ini");
  f->Start();
  f->Choose(ID_ROOTSTRINGCOMBO, "12");
  f->Trigger(CM_CALCULATE);
  f->Settle();
  return f;
}

TEST(GuiPrint, PrintsEveryBlockOnceOverThePagesAndLeavesTheViewAsItWas) {
  auto f = CalculatedTwelveStrings();
  f->Trigger(CM_CHORDFINDER);
  ASSERT_NE(f->Frame().Finder().Window(), nullptr);
  const QSize size = f->Client().size();
  const QImage before = f->Client().viewport()->grab().toImage();

  const std::filesystem::path file = f->Dir() / "print.pdf";
  bool finderOpenAtDialog = true;
  QImage duringDialog;
  QString jobName;
  // A range left from an earlier job is not kept: every run prints all its pages.
  f->Frame().Printing().Printer().setPrintRange(QPrinter::PageRange);
  QPrinter::PrintRange range = QPrinter::PageRange;
  const PrintDialog toPdf = ToPdf(file);
  const ScopedPrintDialog dialog([&](QPrinter& printer, QWidget* parent) {
    finderOpenAtDialog = f->Frame().Finder().Window() != nullptr;
    jobName = printer.docName();
    range = printer.printRange();
    duringDialog = f->Client().viewport()->grab().toImage();
    return toPdf(printer, parent);
  });
  f->Trigger(CM_PRINT);

  EXPECT_FALSE(finderOpenAtDialog);
  EXPECT_FALSE(f->Action(CM_CHORDFINDER).isChecked());
  EXPECT_EQ(jobName, "Fretwise [Am7]");
  EXPECT_EQ(range, QPrinter::AllPages);
  EXPECT_EQ(duringDialog, before) << "the view paints as usual while the dialog is open";
  EXPECT_FALSE(f->Ctx().Run.Printing);
  EXPECT_TRUE(f->Messages().boxes.empty());

  // The quotas stay as the run left them: they say what each page holds.
  const Pagination pages{f->Ctx().Run.FirstPageBlocks, f->Ctx().Run.PageBlocks,
                         PagesNeeded(f->Ctx().Run.FirstPageBlocks, f->Ctx().Run.PageBlocks, 12), 12};
  ASSERT_GT(pages.PageCount, 1);
  EXPECT_EQ(PdfInfo(file, "Title"), "Fretwise [Am7]");
  EXPECT_EQ(PdfPages(file), pages.PageCount);
  EXPECT_EQ(PrintedTitles(file), ExpectedTitles(pages, 12));
  EXPECT_TRUE(PdfPageText(file, 1).contains("* Fretboard view for: A m7"));
  for (int page = 2; page <= pages.PageCount; ++page) {
    EXPECT_FALSE(PdfPageText(file, page).contains("Fretboard view for")) << page;
  }

  f->Settle();
  EXPECT_EQ(f->Client().size(), size);
  EXPECT_EQ(f->Client().viewport()->grab().toImage(), before);
}

// Covers two ways to have nothing to print: no Calculate at all, and a Calculate after the key was
// deselected.
TEST(GuiPrint, NothingIsPrintedWhileTheViewShowsNoCalculation) {
  for (const bool calculated : {false, true}) {
    SCOPED_TRACE(calculated ? "a Calculate with no key selected" : "no Calculate");
    auto f = AppFixture::OnFixture("gui/print_twelve_strings.ini");
    f->Start();
    if (calculated) {
      f->Combo(ID_KEYCOMBO).setCurrentIndex(-1);
      f->Trigger(CM_CALCULATE);
      f->Settle();
    }
    bool asked = false;
    // The assignment both records the call and answers Print, so a job that got this far would go
    // on.
    const ScopedPrintDialog dialog([&](QPrinter&, QWidget*) { return asked = true; });
    f->Trigger(CM_PRINT);
    f->Trigger(CM_PRINTPREVIEW);
    EXPECT_FALSE(asked);
    EXPECT_FALSE(f->Ctx().Run.Printing);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

struct TitleCase {
  const char* key;       // calculated with this key and chord
  const char* chord;
  const char* laterKey;  // then chosen in the toolbar without a Calculate; nullptr: no key selected
  const char* laterChord;
  const char* title;
};

class PrintJobTitle : public ::testing::TestWithParam<TitleCase> {};

// Calculates one chord, changes only the toolbar, then prints. The job name is read from the
// printer inside the dialog, so it has to be set before the dialog is called.
TEST_P(PrintJobTitle, NamesTheLastCalculationWhateverTheToolbarHoldsNow) {
  auto f = CalculatedTwelveStrings();
  f->Choose(ID_KEYCOMBO, QString::fromLatin1(GetParam().key));
  f->Choose(ID_CHORDCOMBO, QString::fromLatin1(GetParam().chord));
  f->Trigger(CM_CALCULATE);
  f->Settle();
  for (const auto& [id, text] :
       {std::pair{ID_KEYCOMBO, GetParam().laterKey}, std::pair{ID_CHORDCOMBO, GetParam().laterChord}}) {
    if (text) {
      f->Choose(id, QString::fromLatin1(text));
    } else {
      f->Combo(id).setCurrentIndex(-1);
    }
  }
  QString jobName;
  const ScopedPrintDialog cancel([&](QPrinter& printer, QWidget*) {
    jobName = printer.docName();
    return false;
  });
  f->Trigger(CM_PRINT);
  EXPECT_EQ(jobName, QString::fromLatin1(GetParam().title));
}

// In the third row Am7 is calculated and the toolbar then moved to Bb maj7, yet the title stays
// Fretwise [Am7]. The last row clears both boxes, so the title cannot come from the current
// selection.
INSTANTIATE_TEST_SUITE_P(Gui, PrintJobTitle,
                         ::testing::Values(TitleCase{"A", "m7", "A", "m7", "Fretwise [Am7]"},
                                           TitleCase{"C#", "maj7", "C#", "maj7", "Fretwise [C#maj7]"},
                                           TitleCase{"A", "m7", "Bb", "maj7", "Fretwise [Am7]"},
                                           TitleCase{"C#", "maj7", nullptr, nullptr, "Fretwise [C#maj7]"}));

struct UnprintedCase {
  const char* name;
  bool accept;           // the dialog answers Print
  const char* fileName;  // where the job goes, under the scratch folder
  bool reported;         // a message box says the job failed
};

class PrintNotDone : public ::testing::TestWithParam<UnprintedCase> {};

TEST_P(PrintNotDone, LeavesNoFileAndClearsPrinting) {
  auto f = CalculatedTwelveStrings();
  const QSize size = f->Client().size();
  const std::filesystem::path file = f->Dir() / GetParam().fileName;
  const PrintDialog toPdf = ToPdf(file);
  const ScopedPrintDialog dialog([&](QPrinter& printer, QWidget* parent) {
    // toPdf comes first so that the printer is set up even when the answer is to cancel. With the
    // operands swapped, a job that ignored the cancel would not write to this file, and the exists
    // check would miss it.
    return toPdf(printer, parent) && GetParam().accept;
  });
  f->Trigger(CM_PRINT);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_FALSE(f->Ctx().Run.Printing);
  EXPECT_EQ(f->Client().size(), size);
  ASSERT_EQ(f->Messages().boxes.size(), GetParam().reported ? 1u : 0u);
  if (GetParam().reported) {
    EXPECT_EQ(f->Messages().boxes[0].text, "The document could not be printed.");
  }
}

// The last argument names each test after its row, so the names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Gui, PrintNotDone,
                         ::testing::Values(UnprintedCase{"Cancelled", false, "print.pdf", false},
                                           UnprintedCase{"NoSuchFolder", true, "missing/print.pdf", true}),
                         [](const auto& test) { return std::string(test.param.name); });

// Runs use on the open preview of File > Print preview; false: none opened.
bool WithPreview(AppFixture& f, const std::function<void(PreviewDialog&)>& use) {
  bool opened = false;
  QTimer::singleShot(0, [&] {
    auto* preview = qobject_cast<PreviewDialog*>(QApplication::activeModalWidget());
    if (!preview) return;
    opened = true;
    use(*preview);
    if (preview->isVisible()) preview->reject();
  });
  f.Trigger(CM_PRINTPREVIEW);
  return opened;
}

QToolButton& Button(PreviewDialog& preview, const QString& name) {
  for (QToolButton* button : preview.findChildren<QToolButton*>()) {
    if (button->accessibleName() == name) return *button;
  }
  throw std::runtime_error("no button " + name.toStdString());
}

TEST(GuiPrint, PreviewShowsThePagesOfThePrintout) {
  auto f = CalculatedTwelveStrings();
  EXPECT_EQ(f->Action(CM_PRINTPREVIEW).statusTip(), "Preview the printed voicings");

  int shownPages = -1;
  QString title;
  QString pageCount;
  std::int16_t printingWhileShown = -1;
  ASSERT_TRUE(WithPreview(*f, [&](PreviewDialog& preview) {
    title = preview.windowTitle();
    shownPages = preview.Pages().pageCount();
    pageCount = preview.findChild<QLabel*>()->text();
    printingWhileShown = f->Ctx().Run.Printing;
  }));

  EXPECT_EQ(title, "Fretwise [Am7]");
  EXPECT_EQ(shownPages, PagesNeeded(f->Ctx().Run.FirstPageBlocks, f->Ctx().Run.PageBlocks, 12));
  EXPECT_GT(shownPages, 1);
  EXPECT_EQ(pageCount, QStringLiteral("of %1").arg(shownPages));
  EXPECT_EQ(printingWhileShown, 0);
  EXPECT_FALSE(f->Ctx().Run.Printing);
}

// Page Up/Down, Home/End, a typed page number, the zoom keys, a typed zoom
// and Escape, as a keyboard-only user works the preview.
TEST(GuiPrint, ThePreviewPagesAndZoomsFromTheKeyboardAndEscapeClosesIt) {
  auto f = CalculatedTwelveStrings();
  bool closedByEscape = false;
  ASSERT_TRUE(WithPreview(*f, [&](PreviewDialog& preview) {
    preview.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &preview; }));
    QPrintPreviewWidget& pages = preview.Pages();
    const int count = pages.pageCount();
    ASSERT_GT(count, 2);
    auto* page = preview.findChildren<QSpinBox*>().at(1);
    ASSERT_EQ(page->accessibleName(), "Page");
    EXPECT_EQ(pages.currentPage(), 1);
    EXPECT_FALSE(Button(preview, "Previous page").isEnabled());

    QTest::keyClick(&preview, Qt::Key_PageDown);
    EXPECT_EQ(pages.currentPage(), 2);
    EXPECT_EQ(page->value(), 2);
    QTest::keyClick(&preview, Qt::Key_End);
    EXPECT_EQ(pages.currentPage(), count);
    EXPECT_FALSE(Button(preview, "Next page").isEnabled());
    QTest::keyClick(&preview, Qt::Key_PageUp);
    EXPECT_EQ(pages.currentPage(), count - 1);
    QTest::keyClick(&preview, Qt::Key_Home);
    EXPECT_EQ(pages.currentPage(), 1);
    page->setFocus();
    page->selectAll();
    QTest::keyClicks(page, QString::number(count));
    QTest::keyClick(page, Qt::Key_Return);
    EXPECT_EQ(pages.currentPage(), count);
    EXPECT_TRUE(preview.isVisible()) << "Enter in the page box goes to the page, nothing more";

    auto* zoom = preview.findChildren<QSpinBox*>().at(0);
    ASSERT_EQ(zoom->accessibleName(), "Zoom");
    EXPECT_EQ(pages.zoomMode(), QPrintPreviewWidget::FitInView);
    EXPECT_TRUE(Button(preview, "Fit page").isChecked());
    const double fitted = pages.zoomFactor();
    QTest::keyClick(&preview, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_GT(pages.zoomFactor(), fitted);
    EXPECT_EQ(pages.zoomMode(), QPrintPreviewWidget::CustomZoom);
    EXPECT_FALSE(Button(preview, "Fit page").isChecked());
    EXPECT_EQ(zoom->value(), qRound(pages.zoomFactor() * 100));
    QTest::keyClick(&preview, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(&preview, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_LT(pages.zoomFactor(), fitted);
    zoom->setFocus();
    zoom->selectAll();
    QTest::keyClicks(zoom, QStringLiteral("50"));
    QTest::keyClick(zoom, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(pages.zoomFactor(), 0.5);
    Button(preview, "Fit width").click();
    EXPECT_EQ(pages.zoomMode(), QPrintPreviewWidget::FitToWidth);
    EXPECT_TRUE(Button(preview, "Fit width").isChecked());

    QTest::keyClick(zoom, Qt::Key_Escape);
    closedByEscape = !preview.isVisible() && preview.result() == QDialog::Rejected;
  }));
  EXPECT_TRUE(closedByEscape);
  EXPECT_TRUE(f->Messages().boxes.empty());
}

// Print from the preview asks as File > Print does and prints what the
// preview shows, turned as the preview was turned.
TEST(GuiPrint, PrintFromThePreviewPrintsThePagesItShows) {
  auto f = CalculatedTwelveStrings();
  const std::filesystem::path file = f->Dir() / "preview.pdf";
  const ScopedPrintDialog dialog(ToPdf(file));
  int shownPages = -1;
  bool closedByPrint = false;
  ASSERT_TRUE(WithPreview(*f, [&](PreviewDialog& preview) {
    Button(preview, "Landscape").click();
    EXPECT_EQ(f->Frame().Printing().Printer().pageLayout().orientation(), QPageLayout::Landscape);
    shownPages = preview.Pages().pageCount();
    Button(preview, "Print").click();
    closedByPrint = !preview.isVisible() && preview.result() == QDialog::Accepted;
  }));
  EXPECT_TRUE(closedByPrint);
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(PdfPages(file), shownPages);
  const QStringList size = PdfInfo(file, "Page size").split(QLatin1Char(' '));
  ASSERT_GE(size.size(), 3);
  EXPECT_GT(size[0].toDouble(), size[2].toDouble()) << "landscape: wider than tall";
  EXPECT_EQ(PdfInfo(file, "Title"), "Fretwise [Am7]");
  EXPECT_FALSE(f->Ctx().Run.Printing);
  EXPECT_TRUE(f->Messages().boxes.empty());
}

// The printout follows the view: left-handed, each block's string labels
// stand right of the board and the position marks rise to the left.
TEST(GuiPrint, TheLeftHandedPrintoutIsMirroredAsTheViewIs) {
  for (const bool leftHanded : {false, true}) {
    SCOPED_TRACE(leftHanded ? "left-handed" : "right-handed");
    auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
    f->Start();
    if (leftHanded) f->Trigger(CM_LEFTHANDED);
    f->Trigger(CM_CALCULATE);
    f->Settle();
    const std::filesystem::path file = f->Dir() / "print.pdf";
    const ScopedPrintDialog dialog(ToPdf(file));
    f->Trigger(CM_PRINT);

    // The first block: its lowest string's label and its marks.
    std::map<QString, double> first;
    // try_emplace keeps the first position found for each text, so later blocks with the same
    // words do not overwrite those of the first block.
    for (const PdfWord& word : PdfPageWords(file, 1)) {
      const QString text = word.text.endsWith(QStringLiteral("]E2:")) ? QStringLiteral("label") : word.text;
      first.try_emplace(text, word.left);
    }
    // Needed before the lookups: operator[] on a map adds a missing word with position 0, and the
    // comparisons would then run on made-up values.
    ASSERT_TRUE(first.contains("label") && first.contains("III") && first.contains("IX"));
    if (leftHanded) {
      EXPECT_GT(first["label"], first["III"]);
      EXPECT_GT(first["III"], first["IX"]);
    } else {
      EXPECT_LT(first["label"], first["III"]);
      EXPECT_LT(first["III"], first["IX"]);
    }
  }
}

}  // namespace
}  // namespace fretwise::gui::testing
