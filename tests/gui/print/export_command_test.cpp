// File > Export and Edit > Copy: the printed pages to files, the view to the
// clipboard.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QImage>
#include <QStatusBar>

#include "gui/print/print_pdf_support.h"
#include "gui/support/app_fixture.h"
#include "support/unwritable_folder.h"

namespace fretwise::gui::testing {
namespace {

// Drives the running application through its menu commands and judges each by what the user would
// see: the status bar, the message boxes and the files or clipboard left behind. The tests start
// from TwelveStrings, which selects root string 12 but calculates nothing, so a test that needs a
// view triggers CM_CALCULATE and Settle first. A lambda set with SetExportFileChooser answers in
// place of the file dialog.
std::unique_ptr<AppFixture> TwelveStrings() {
  auto f = AppFixture::OnFixture("gui/print_twelve_strings.ini");
  f->Start();
  f->Choose(ID_ROOTSTRINGCOMBO, "12");
  return f;
}

QString Status(AppFixture& f) { return f.Frame().statusBar()->currentMessage(); }

TEST(GuiExport, WritesThePrintedPagesToTheChosenFileAndSaysSo) {
  auto f = TwelveStrings();
  std::vector<QString> suggested;
  QString target;
  f->Frame().Printing().SetExportFileChooser([&](QWidget*, const QString& name) {
    suggested.push_back(name);
    return target;
  });

  // Nothing calculated: nothing to export, and no question asked.
  target = QString::fromStdString((f->Dir() / "early.pdf").string());
  f->Trigger(CM_EXPORT);
  EXPECT_TRUE(suggested.empty());
  EXPECT_TRUE(Status(*f).contains("calculate a view first")) << Status(*f).toStdString();
  EXPECT_FALSE(std::filesystem::exists(f->Dir() / "early.pdf"));

  f->Trigger(CM_CALCULATE);
  f->Settle();
  target = QString::fromStdString((f->Dir() / "view.pdf").string());
  f->Trigger(CM_EXPORT);
  ASSERT_EQ(suggested.size(), 1u);
  EXPECT_EQ(suggested[0], "Fretwise [Am7].pdf");
  const int pages = PdfPages(f->Dir() / "view.pdf");
  EXPECT_GT(pages, 1);
  EXPECT_EQ(Status(*f), QStringLiteral("Exported %1 pages to %2.").arg(pages).arg(target));
  EXPECT_TRUE(f->Messages().boxes.empty());

  // A name without a known extension is refused with a message; cancelling does nothing.
  target = QString::fromStdString((f->Dir() / "view.doc").string());
  f->Trigger(CM_EXPORT);
  ASSERT_EQ(f->Messages().boxes.size(), 1u);
  EXPECT_NE(f->Messages().boxes[0].text.find(".pdf, .svg or .png"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(f->Dir() / "view.doc"));
  target.clear();
  f->Trigger(CM_EXPORT);
  EXPECT_EQ(f->Messages().boxes.size(), 1u);
}

// A folder that is not there or cannot be written: a message, and no file.
TEST(GuiExport, AFolderThatIsMissingOrCannotBeWrittenIsAMessageAndWritesNothing) {
  auto f = TwelveStrings();
  f->Trigger(CM_CALCULATE);
  f->Settle();
  const fretwise::testing::UnwritableFolder unwritable;
  const std::pair<std::filesystem::path, const char*> cases[] = {
      {f->Dir() / "missing" / "view.pdf", "folder not found"},
      {unwritable.Path() / "view.svg", ""},
  };
  for (const auto& [target, reason] : cases) {
    f->Messages().boxes.clear();
    f->Frame().Printing().SetExportFileChooser([&](QWidget*, const QString&) { return QString::fromStdString(target.string()); });
    f->Trigger(CM_EXPORT);
    ASSERT_EQ(f->Messages().boxes.size(), 1u) << target;
    const std::string& text = f->Messages().boxes[0].text;
    EXPECT_EQ(text.rfind("The view could not be exported: ", 0), 0u) << text;
    EXPECT_NE(text.find(reason), std::string::npos) << text;
    EXPECT_NE(text.find(target.parent_path().string()), std::string::npos) << text;
    EXPECT_FALSE(std::filesystem::exists(target)) << target;
  }
  EXPECT_FALSE(std::filesystem::exists(f->Dir() / "missing"));
  if (unwritable.Path() != "/proc") {
    EXPECT_TRUE(std::filesystem::is_empty(unwritable.Path()));
  }
}

TEST(GuiCopy, PutsTheWholeViewOnTheClipboardAsAnImage) {
  auto f = TwelveStrings();
  f->Frame().showNormal();
  f->Frame().resize(900, 400);
  f->Trigger(CM_CALCULATE);
  f->Settle();
  // The content must be taller than the viewport, or a copy of just the visible part would pass
  // too.
  ASSERT_GT(f->Client().ContentHeight(), f->Client().viewport()->height());
  // Emptied first, so the image read below can only come from the copy.
  QApplication::clipboard()->clear();
  f->Trigger(CM_COPY);
  const QImage copied = QApplication::clipboard()->image();
  ASSERT_FALSE(copied.isNull());
  // As wide as the window shows it, as tall as all twelve blocks.
  EXPECT_EQ(copied.width(), f->Client().viewport()->width());
  EXPECT_EQ(copied.height(), f->Client().ContentHeight());
}

}  // namespace
}  // namespace fretwise::gui::testing
