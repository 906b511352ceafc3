// The print module reached as the window reaches it: opened from beside the
// program on first use. Its drawings are the linked functions' to the pixel,
// and the print commands and the SVG export work through it.
#include <gtest/gtest.h>

#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSvgRenderer>
#include <QTimer>
#include <fstream>

#include "gui/app/svg_icon.h"
#include "gui/print/print_dialog.h"
#include "gui/print/print_pdf_support.h"
#include "gui/print_module/print_module.h"
#include "gui/print_module/svg_render.h"
#include "gui/support/app_fixture.h"
#include "gui/support/page_setup_check.h"

namespace fretwise::gui::testing {
namespace {

// The link leads to the running program whatever the working directory is; the module is looked
// for beside it.
std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

TEST(PrintModule, IconsTheBuildDidNotDrawAreDrawnThroughItAsTheLinkedFunctionDrawsThem) {
  ASSERT_TRUE(std::filesystem::exists(ProgramFolder() / std::string(kPrintModuleFile)));
  EXPECT_EQ(PrintModuleProblem(), "");
  const QStringList files = QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.svg")});
  // An empty list would let the loop below pass without checking anything.
  ASSERT_GE(files.size(), 7);
  for (const QString& name : files) {
    const QString file = QStringLiteral(":/icons/") + name;
    // The reference drawing comes from the renderer linked into the test; parsed goes through the
    // module and is used for all three sizes.
    QSvgRenderer linked(file);
    const std::unique_ptr<QObject> parsed = ParseSvg(file);
    ASSERT_NE(parsed, nullptr) << name.toStdString();
    const QIcon icon = SvgIcon(file);
    for (const int side : {13, 33, 64}) {
      const QSize size(side, side);
      const QImage expected = RenderSvg(linked, size);
      ASSERT_FALSE(expected.isNull()) << name.toStdString() << " " << side;
      EXPECT_EQ(DrawParsedSvg(*parsed, size), expected) << name.toStdString() << " " << side;
      // The expected image also goes through a pixmap, since that step may change its format and
      // the comparison would then fail on equal drawings.
      EXPECT_EQ(icon.pixmap(size).toImage(), QPixmap::fromImage(expected).toImage()) << name.toStdString() << " " << side;
    }
  }

  const ScratchDir dir;
  const std::string broken = (dir.Path() / "broken.svg").string();
  // The stream is a temporary, closed at the end of this statement, so the text is in the file
  // before it is parsed.
  std::ofstream(broken) << "<svg xmlns='http://www.w3.org/2000/svg' <<< not xml";
  EXPECT_EQ(ParseSvg(QString::fromStdString(broken)), nullptr);
  EXPECT_TRUE(SvgIcon(QString::fromStdString(broken)).isNull());
}

TEST(PrintModule, TheWindowPrintsPreviewsSetsUpThePageAndExportsSvgThroughIt) {
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  f->Trigger(CM_CALCULATE);
  f->Settle();

  // Print, onto a PDF file: the job named, all pages asked for.
  ASSERT_NE(f->Frame().Printer(), nullptr);
  // Set to a page range first, so that finding AllPages in the dialog shows that the print command
  // reset it.
  f->Frame().Printer()->setPrintRange(QPrinter::PageRange);
  const std::filesystem::path pdf = f->Dir() / "print.pdf";
  QString jobName;
  // Starts at the wrong value too: if the dialog is not reached, the check below fails.
  QPrinter::PrintRange range = QPrinter::PageRange;
  // Takes the place of the print dialog: it notes what the command prepared, sends the output to a
  // PDF file and returns true to go on printing.
  SetPrintDialog([&](QPrinter& printer, QWidget*) {
    jobName = printer.docName();
    range = printer.printRange();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(PdfPath(pdf));
    return true;
  });
  f->Trigger(CM_PRINT);
  // The function above refers to local variables, so it is taken out before they go.
  SetPrintDialog({});
  EXPECT_EQ(jobName, "Fretwise [Cmaj]");
  EXPECT_EQ(range, QPrinter::AllPages);
  EXPECT_EQ(PdfPages(pdf), 1);

  int previewPages = -1;
  QString previewTitle;
  // Queued before the command because the preview is modal: the timer fires inside the preview's
  // event loop, reads it and closes it, and the trigger can then return.
  QTimer::singleShot(0, [&] {
    auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    // Without a preview the page count stays -1 and the checks below fail.
    if (!preview) return;
    previewTitle = preview->windowTitle();
    if (auto* pages = preview->findChild<QPrintPreviewWidget*>()) previewPages = pages->pageCount();
    preview->reject();
  });
  f->Trigger(CM_PRINTPREVIEW);
  EXPECT_EQ(previewTitle, "Fretwise [Cmaj]");
  EXPECT_EQ(previewPages, 1);

  EXPECT_TRUE(PrinterSetupShowsTheWindowsPrinter(*f));

  const std::filesystem::path svg = f->Dir() / "view.svg";
  // Answers the file question with a fixed path, so no chooser opens.
  f->Frame().SetExportFileChooser([&](QWidget*, const QString&) { return QString::fromStdString(svg.string()); });
  f->Trigger(CM_EXPORT);
  EXPECT_TRUE(QSvgRenderer(QString::fromStdString(svg.string())).isValid());
  EXPECT_NE(ReadText(svg).find("<title>Fretwise [Cmaj]</title>"), std::string::npos);
  // Covers all the commands above: the message list is not cleared between them, so an error box
  // from any one would still be in it.
  EXPECT_TRUE(f->Messages().boxes.empty());
  EXPECT_FALSE(f->Ctx().Run.Printing);
}

}  // namespace
}  // namespace fretwise::gui::testing
