// fretwise --export: the real program, headless, printing a selection to PDF.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QSvgRenderer>
#include <chrono>

#include "gui/support/app_fixture.h"
#include "gui/print/print_pdf_support.h"
#include "support/folder_entries.h"
#include "support/run_program.h"
#include "support/unwritable_folder.h"

namespace fretwise::gui::testing {
namespace {

struct ExportRun {
  int exitCode = -1;
  QStringList errorLines;
  QStringList outputLines;
};

ExportRun RunExport(const std::filesystem::path& dir, const QStringList& arguments) {
  const auto program = fretwise::testing::RunProgram(Argv(QStringLiteral(FRETWISE_APP), arguments),
                                                     {{"QT_QPA_PLATFORM", "offscreen"}}, dir, std::chrono::seconds(30));
  return {program.exitCode, QString::fromStdString(program.err).split('\n', Qt::SkipEmptyParts),
          QString::fromStdString(program.out).split('\n', Qt::SkipEmptyParts)};
}

// The fixtures' display font, 12 pixels of DejaVu Sans Mono: its line height.
int FixtureLineHeight() {
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setPixelSize(12);
  const QFontMetrics metrics(font);
  // Leading can be negative in some fonts; it is then counted as 0 instead of shrinking the line.
  return metrics.height() + std::max(0, metrics.leading());
}

// 297 / 25.4 * 96 = 1122.5, rounded up to 1123.
constexpr int kA4HeightInViewUnits = 1123;  // 297 mm at 96 per inch
// In view units as well: 50 / 96 of an inch is 37.5 points, the offset the font test looks for.
constexpr int kPageTop = 50;

// One selection with the numbers needed to work out its pages. strings and stringSpacing must
// agree with the tuning and fixture, and rootStrings with the --rs value in selection, since the
// expected layout is computed from them and not from the program's output.
struct ExportCase {
  const char* name;
  const char* fixture;
  QStringList selection;
  int strings, stringSpacing, rootStrings;
  const char* firstLine;  // the header's first line, on page 1 only
  // lastRow and cutOff are set together: with lastRow alone, the cut-off check would look for an
  // empty text, which any page contains, and fail.
  const char* lastRow = nullptr;  // a block taller than the page: the last row on page 1 ...
  const char* cutOff = nullptr;   // ... and the first one cut off
};

class ExportToPdf : public ::testing::TestWithParam<ExportCase> {};

// The expected layout comes from Paginate, fed with a block height of four text lines plus the
// strings' spacing. For the twelve-string rows that is 4 lines + 12 * 30 = 360 units; for the
// oversized block the strings alone take 6 * 300 = 1800, more than the 1123 of the page.
TEST_P(ExportToPdf, PrintsTheSelectionPageByPage) {
  const ExportCase& c = GetParam();
  ScratchDir dir;
  WriteText(dir.Path() / "settings.ini", FixtureText(c.fixture));
  const std::filesystem::path file = dir.Path() / "voicings.pdf";

  const ExportRun run = RunExport(dir.Path(), QStringList{"--ini", "settings.ini", "--export", "voicings.pdf"} + c.selection);
  ASSERT_EQ(run.exitCode, 0) << run.errorLines.join('\n').toStdString();
  EXPECT_TRUE(run.errorLines.isEmpty()) << run.errorLines.join('\n').toStdString();

  const int lineHeight = FixtureLineHeight();
  const Pagination pages = Paginate(kA4HeightInViewUnits, kPageTop, lineHeight,
                                    4 * lineHeight + c.strings * c.stringSpacing, c.rootStrings);
  // With a single page the loop below would check nothing, so the selection has to spill over.
  ASSERT_GT(pages.PageCount, 1);
  EXPECT_EQ(PdfPages(file), pages.PageCount);
  // Compares which blocks stand on which page, so a block moved to a neighbouring page fails even
  // when the page count is right.
  EXPECT_EQ(PrintedTitles(file), ExpectedTitles(pages, c.strings));
  EXPECT_TRUE(PdfPageText(file, 1).contains(QString::fromLatin1(c.firstLine)));
  for (int page = 2; page <= pages.PageCount; ++page) {
    EXPECT_FALSE(PdfPageText(file, page).contains("Fretboard view for")) << page;
  }
  if (c.lastRow) {
    EXPECT_TRUE(PdfPageText(file, 1).contains(QString::fromLatin1(c.lastRow)));
    // The row must be missing from the page's text, not just partly out of sight.
    EXPECT_FALSE(PdfPageText(file, 1).contains(QString::fromLatin1(c.cutOff)));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Gui, ExportToPdf,
    ::testing::Values(
        ExportCase{"TwelveStrings", "gui/print_twelve_strings.ini",
                   {"--key", "A", "--chord", "m7", "--tuning", "Twelve", "--fd", "3", "--rs", "12"}, 12, 30, 12,
                   "* Fretboard view for: A m7"},
        ExportCase{"Strict", "gui/print_twelve_strings.ini",
                   {"--key", "C", "--chord", "maj", "--tuning", "Twelve", "--fd", "2", "--rs", "5", "--strict"}, 12,
                   30, 5, "* Fretboard view for: C maj (strict)"},
        // A block taller than the page: one to a page, cut off at the page's bottom
        // (strings 300 view units apart: four of the six rows fit below the header).
        ExportCase{"BlockTallerThanThePage", "gui/print_page_too_small.ini",
                   {"--key", "C", "--chord", "maj", "--tuning", "Standard", "--fd", "2", "--rs", "3"}, 6, 300, 3,
                   "* Fretboard view for: C maj", "[ 4]D3:", "[ 5]"}),
    [](const auto& test) { return std::string(test.param.name); });

// With --shapes the chord's diagrams follow the blocks, on pages of their own
// paginated as many as they take.
TEST(ExportShapes, DiagramsFollowTheBlocksOnPagesOfTheirOwn) {
  // The same selection is exported twice, without and with --shapes. The plain run's page count
  // tells where the blocks end, so the diagram pages are expected from blockPages + 1 onwards
  // without a fixed number in the test.
  ScratchDir dir;
  WriteText(dir.Path() / "settings.ini", FixtureText("gui/shapes_panel_on.ini"));
  const QStringList selection{"--ini", "settings.ini", "--key", "C", "--chord", "maj", "--tuning", "Standard",
                              "--fd", "2", "--rs", "1"};
  ASSERT_EQ(RunExport(dir.Path(), selection + QStringList{"--export", "plain.pdf"}).exitCode, 0);
  const ExportRun run = RunExport(dir.Path(), selection + QStringList{"--export", "shapes.pdf", "--shapes"});
  ASSERT_EQ(run.exitCode, 0) << run.errorLines.join('\n').toStdString();
  const int blockPages = PdfPages(dir.Path() / "plain.pdf");
  const int pages = PdfPages(dir.Path() / "shapes.pdf");
  // At least two diagram pages are required, which makes the loop prove that the heading is
  // repeated on a following page.
  ASSERT_GT(pages, blockPages + 1);  // the search finds more shapes than one page holds
  for (int page = blockPages + 1; page <= pages; ++page) {
    const QString text = PdfPageText(dir.Path() / "shapes.pdf", page);
    EXPECT_TRUE(text.contains("Shapes of C maj on Standard")) << page;
    // Text of the blocks on these pages would mean that a diagram sheet shares a page with them.
    EXPECT_FALSE(text.contains("Root/bass note")) << page;
  }
  // Looked for on the first diagram page, so this shape has to come early in the order.
  EXPECT_TRUE(PdfPageText(dir.Path() / "shapes.pdf", blockPages + 1).contains("x32010"));

  // A chord without a shape says so on one sheet page.
  const QStringList none{"--ini", "settings.ini", "--key", "C", "--chord", "all", "--tuning", "Standard",
                         "--fd", "2", "--rs", "1", "--export", "none.pdf", "--shapes"};
  ASSERT_EQ(RunExport(dir.Path(), none).exitCode, 0);
  // The notice is sought on the last page, as the sheet comes after the blocks here too.
  EXPECT_TRUE(PdfPageText(dir.Path() / "none.pdf", PdfPages(dir.Path() / "none.pdf"))
                  .contains("No playable shape within 15 frets"));
}

// The height is given as a range and not as one value, because a word's box depends on the font's
// metrics and, for size 0, on which font the application uses.
struct FontCase {
  const char* fontSize;  // as the settings file gives it
  double minPoints, maxPoints;  // the height of the header's first word
};

class ExportedFont : public ::testing::TestWithParam<FontCase> {};

TEST_P(ExportedFont, TheViewIsLaidOutInScreenUnitsInchForInch) {
  ScratchDir dir;
  std::string settings = FixtureText("gui/print_twelve_strings.ini");
  // 12 is the length of "FontSize=-12", so the whole entry is replaced. If the fixture no longer
  // held that text, find would return npos and replace would throw.
  settings.replace(settings.find("FontSize=-12"), 12, std::string("FontSize=") + GetParam().fontSize);
  // No --ini is passed in this run, so the settings are put under the name FRETWISE.INI in the
  // folder the program runs in.
  WriteText(dir.Path() / "FRETWISE.INI", settings);
  const ExportRun run = RunExport(dir.Path(), {"--export", "out.pdf", "--key", "A", "--chord", "m7", "--tuning",
                                               "Twelve", "--fd", "3", "--rs", "1"});
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(PdfInfo(dir.Path() / "out.pdf", "Title"), "Fretwise [Am7]");
  // The header's first word, in points: PageLeft and PageTop are 50 view units, 37.5 points.
  const QString words = PopplerOutput("pdftotext", {"-bbox", "-f", "1", "-l", "1", PdfPath(dir.Path() / "out.pdf"), "-"});
  // Matches the lone asterisk that opens the header line. xMax is matched but not captured, so
  // group 3 is yMax and the height is group 3 minus group 2. The raw string needs its "re"
  // delimiter because the pattern itself contains )" and would end early without it.
  const QRegularExpression first(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">\*</word>)re");
  const auto match = first.match(words);
  ASSERT_TRUE(match.hasMatch()) << words.left(400).toStdString();
  EXPECT_NEAR(match.captured(1).toDouble(), 37.5, 0.5);
  EXPECT_NEAR(match.captured(2).toDouble(), 37.5, 2.0);
  // Sized once, for the screen: not again for the PDF's 1200 pixels per inch.
  const double height = match.captured(3).toDouble() - match.captured(2).toDouble();
  // Scaling a second time by 1200 / 96 = 12.5 would turn 9 points into more than 112, far above
  // either upper limit.
  EXPECT_GT(height, GetParam().minPoints);
  EXPECT_LT(height, GetParam().maxPoints);
}

// 12 pixels are 9 points; the default size is the application font's.
INSTANTIATE_TEST_SUITE_P(Gui, ExportedFont, ::testing::Values(FontCase{"-12", 8.0, 13.0}, FontCase{"0", 5.0, 20.0}));

struct RefusedCase {
  const char* name;
  QStringList arguments;  // after --export out.pdf
  const char* message;    // the one line on standard error
};

class ExportToPdfRefuses : public ::testing::TestWithParam<RefusedCase> {};

// The old out.pdf is there to show that a refusal comes before the target is opened or replaced:
// its three letters must survive. Comparing the whole list of error lines also fails on an
// additional warning, not just on a wrong message.
TEST_P(ExportToPdfRefuses, WithOneLineAndExitTwoLeavingTheFileAlone) {
  ScratchDir dir;
  WriteText(dir.Path() / "FRETWISE.INI", FixtureText("gui/print_twelve_strings.ini"));
  WriteText(dir.Path() / "out.pdf", "old");
  const ExportRun run = RunExport(dir.Path(), QStringList{"--export", "out.pdf"} + GetParam().arguments);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.errorLines, QStringList{QString::fromLatin1(GetParam().message)});
  EXPECT_EQ(ReadText(dir.Path() / "out.pdf"), "old");
}

// Valid except that --rs is left out, so a case can add its own value, or pass this as it is to
// have the missing option reported.
const QStringList kGood{"--key", "A", "--chord", "m7", "--tuning", "Twelve", "--fd", "3"};

INSTANTIATE_TEST_SUITE_P(
    Gui, ExportToPdfRefuses,
    ::testing::Values(
        RefusedCase{"Chord", {"--key", "A", "--chord", "M7b", "--tuning", "Twelve", "--fd", "3", "--rs", "2"},
                    "fretwise: unknown chord: M7b"},
        RefusedCase{"Tuning", {"--key", "A", "--chord", "m7", "--tuning", "twelves", "--fd", "3", "--rs", "2"},
                    "fretwise: unknown tuning: twelves"},
        RefusedCase{"Key", {"--key", "H", "--chord", "m7", "--tuning", "Twelve", "--fd", "3", "--rs", "2"},
                    "fretwise: unknown key: H"},
        RefusedCase{"RootStrings", kGood + QStringList{"--rs", "13"}, "fretwise: root strings out of range: 13 (1..12)"},
        RefusedCase{"FretWindow", {"--key", "A", "--chord", "m7", "--tuning", "Twelve", "--fd", "x", "--rs", "2"},
                    "fretwise: fret window out of range: x (1..11)"},
        RefusedCase{"Missing", kGood, "fretwise: --export needs --rs"},
        RefusedCase{"NoSettingsFile", kGood + QStringList{"--rs", "2", "--ini", "none.ini"},
                    "fretwise: settings file not found: none.ini"}),
    [](const auto& test) { return std::string(test.param.name); });

// SVG and PNG: one file per page, the second beside the first as NAME-2.
struct PageFormatCase {
  const char* name;
  const char* extension;
};

class ExportToPageFiles : public ::testing::TestWithParam<PageFormatCase> {};

TEST_P(ExportToPageFiles, WritesTheSamePagesAsThePrintoutOneFileEach) {
  const QString extension = QString::fromLatin1(GetParam().extension);
  ScratchDir dir;
  WriteText(dir.Path() / "settings.ini", FixtureText("gui/print_twelve_strings.ini"));
  const ExportRun run = RunExport(dir.Path(), {"--ini", "settings.ini", "--export", "chord." + extension, "--key", "A",
                                               "--chord", "m7", "--tuning", "Twelve", "--fd", "3", "--rs", "12"});
  ASSERT_EQ(run.exitCode, 0) << run.errorLines.join('\n').toStdString();

  const int lineHeight = FixtureLineHeight();
  const Pagination pages = Paginate(kA4HeightInViewUnits, kPageTop, lineHeight, 4 * lineHeight + 12 * 30, 12);
  ASSERT_GT(pages.PageCount, 1);
  const auto pageFile = [&](int page) {
    const std::string stem = page == 1 ? "chord" : "chord-" + std::to_string(page);
    return dir.Path() / (stem + "." + extension.toStdString());
  };
  EXPECT_FALSE(std::filesystem::exists(pageFile(pages.PageCount + 1)));
  std::vector<std::vector<int>> titles;
  for (int page = 1; page <= pages.PageCount; ++page) {
    const std::filesystem::path file = pageFile(page);
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    if (extension == "svg") {
      EXPECT_TRUE(QSvgRenderer(QString::fromStdString(file.string())).isValid()) << file;
      const QString text = QString::fromStdString(ReadText(file));
      titles.push_back(BlockTitles(text));
      EXPECT_TRUE(text.contains("<title>Fretwise [Am7]</title>")) << page;
      EXPECT_EQ(text.contains("Fretboard view for: A m7"), page == 1) << page;
    } else {
      // A4 at 150 pixels per inch.
      const QImage image(QString::fromStdString(file.string()));
      EXPECT_EQ(image.size(), QSize(1240, 1754)) << file;
    }
  }
  if (extension == "svg") {
    EXPECT_EQ(titles, ExpectedTitles(pages, 12));
  }
}

INSTANTIATE_TEST_SUITE_P(Gui, ExportToPageFiles,
                         ::testing::Values(PageFormatCase{"Svg", "svg"}, PageFormatCase{"Png", "png"}),
                         [](const auto& test) { return std::string(test.param.name); });

// A name the export cannot write: one line, exit 2, and no file at all.
TEST(ExportRefuses, AnUnknownExtensionOrAMissingFolderWritesNothing) {
  // Both missing/ rows expect the same message: the folder is reported whatever the format.
  const std::pair<const char*, const char*> cases[] = {
      {"chord.txt", "fretwise: cannot export to chord.txt: the name must end in .pdf, .svg or .png"},
      {"chord", "fretwise: cannot export to chord: the name must end in .pdf, .svg or .png"},
      {"missing/chord.svg", "fretwise: folder not found: missing"},
      {"missing/chord.pdf", "fretwise: folder not found: missing"},
  };
  for (const auto& [target, message] : cases) {
    // A new folder for each case, so a file left by one cannot be blamed on the next.
    ScratchDir dir;
    WriteText(dir.Path() / "FRETWISE.INI", FixtureText("gui/print_twelve_strings.ini"));
    const ExportRun run = RunExport(dir.Path(), QStringList{"--export", target} + kGood + QStringList{"--rs", "2"});
    EXPECT_EQ(run.exitCode, 2) << target;
    EXPECT_EQ(run.errorLines, QStringList{QString::fromLatin1(message)}) << target;
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
      left.push_back(entry.path().filename().string());
    }
    // The full listing is compared, so a stray temporary file fails the test as well as a finished
    // export.
    EXPECT_EQ(left, std::vector<std::string>{"FRETWISE.INI"}) << target;
  }
}

// A folder that cannot be written, or a page that cannot be written after
// the first was: one line, exit 2, and not one file (nor a temporary) left.
TEST(ExportRefuses, AFolderOrAPageThatCannotBeWrittenWritesNothing) {
  // Shared by the three formats; the settings stay in a writable scratch folder, and the export
  // goes to an absolute path in this one.
  const fretwise::testing::UnwritableFolder folder;
  for (const char* name : {"chord.pdf", "chord.svg", "chord.png"}) {
    ScratchDir dir;
    WriteText(dir.Path() / "FRETWISE.INI", FixtureText("gui/print_twelve_strings.ini"));
    const std::string target = (folder.Path() / name).string();
    const ExportRun run =
        RunExport(dir.Path(), QStringList{"--export", QString::fromStdString(target)} + kGood + QStringList{"--rs", "12"});
    EXPECT_EQ(run.exitCode, 2) << name;
    // Stops the test here if there is no line, since the next checks index the first one.
    ASSERT_EQ(run.errorLines.size(), 1) << name;
    EXPECT_TRUE(run.errorLines[0].startsWith("fretwise: ")) << run.errorLines[0].toStdString();
    EXPECT_TRUE(run.errorLines[0].contains(QString::fromStdString(folder.Path().string())))
        << run.errorLines[0].toStdString();
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / name)) << name;
    // The working folder is checked too, in case a temporary was put there instead of beside the
    // target.
    EXPECT_EQ(fretwise::testing::FolderEntries(dir.Path()), std::vector<std::string>{"FRETWISE.INI"}) << name;
  }
  // /proc is never empty, so there the check on the target's name above has to do.
  if (folder.Path() != "/proc") {
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
  }

  // The second page's name is taken by a folder: the first page is not kept either.
  ScratchDir dir;
  WriteText(dir.Path() / "FRETWISE.INI", FixtureText("gui/print_twelve_strings.ini"));
  // A folder cannot be overwritten by a file, so writing page 2 fails after page 1 is already
  // done. Root strings are set to 12 below because the export must run to at least two pages to
  // reach this name.
  std::filesystem::create_directory(dir.Path() / "chord-2.svg");
  const ExportRun run = RunExport(dir.Path(), QStringList{"--export", "chord.svg"} + kGood + QStringList{"--rs", "12"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.errorLines, QStringList{"fretwise: cannot write chord-2.svg"});
  // chord.svg must not be in the list: the pages are kept together or not at all.
  EXPECT_EQ(fretwise::testing::FolderEntries(dir.Path()), (std::vector<std::string>{"FRETWISE.INI", "chord-2.svg"}));
  // The folder that blocks the name stays as it was, with nothing written inside it.
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path() / "chord-2.svg"));
}

// A write-protected file (0444) is never replaced, by the superuser neither,
// whom an access check would let through: not a PDF, nor any page of a set.
TEST(ExportRefuses, AWriteProtectedFileOrPageIsLeftAsItIs) {
  const std::pair<const char*, const char*> cases[] = {{"chord.pdf", "chord.pdf"}, {"chord.png", "chord-2.png"}};
  for (const auto& [target, protectedFile] : cases) {
    SCOPED_TRACE(target);
    ScratchDir dir;
    WriteText(dir.Path() / "FRETWISE.INI", FixtureText("gui/print_twelve_strings.ini"));
    WriteText(dir.Path() / protectedFile, "old");
    std::filesystem::permissions(dir.Path() / protectedFile, std::filesystem::perms::owner_read |
                                                                 std::filesystem::perms::group_read |
                                                                 std::filesystem::perms::others_read);
    const ExportRun run = RunExport(dir.Path(), QStringList{"--export", target} + kGood + QStringList{"--rs", "12"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.errorLines, QStringList{QStringLiteral("fretwise: file is write-protected: %1").arg(protectedFile)});
    EXPECT_EQ(ReadText(dir.Path() / protectedFile), "old");
    EXPECT_EQ(std::filesystem::status(dir.Path() / protectedFile).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::group_read | std::filesystem::perms::others_read);
    EXPECT_EQ(fretwise::testing::FolderEntries(dir.Path()).size(), 2u);
  }
}

// A settings file that is there but cannot be read is named for what it is.
TEST(ExportRefuses, ASettingsFileThatIsAFolderIsNamedSo) {
  ScratchDir dir;
  std::filesystem::create_directory(dir.Path() / "FRETWISE.INI");
  const ExportRun run =
      RunExport(dir.Path(), QStringList{"--ini", "FRETWISE.INI", "--export", "chord.pdf"} + kGood + QStringList{"--rs", "2"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.errorLines, QStringList{"fretwise: settings file FRETWISE.INI is a folder, not a settings file"});
}

// A set of page files names what it wrote; the higher pages an earlier
// export left are removed, up to the first file that is not such a page.
TEST(ExportToPageFiles, RemovesOnlyTheHigherPagesAnEarlierExportLeft) {
  ScratchDir dir;
  WriteText(dir.Path() / "FRETWISE.INI", FixtureText("gui/print_twelve_strings.ini"));
  const QStringList export12 = QStringList{"--export", "chord.png"} + kGood + QStringList{"--rs", "12"};
  ExportRun run = RunExport(dir.Path(), export12);
  ASSERT_EQ(run.exitCode, 0) << run.errorLines.join('\n').toStdString();
  std::vector<std::string> set = fretwise::testing::FolderEntries(dir.Path());
  const int pages = static_cast<int>(set.size()) - 1;
  ASSERT_GT(pages, 1);
  EXPECT_EQ(run.outputLines, QStringList{QStringLiteral("fretwise: Exported %1 pages to chord.png ... chord-%1.png.").arg(pages)});

  // Two pages of an earlier, longer export, then a file of another maker.
  const auto page = [&](int n) { return dir.Path() / ("chord-" + std::to_string(n) + ".png"); };
  std::filesystem::copy_file(page(2), page(pages + 1));
  std::filesystem::copy_file(page(2), page(pages + 2));
  WriteText(page(pages + 3), "someone else's");
  run = RunExport(dir.Path(), export12);
  ASSERT_EQ(run.exitCode, 0) << run.errorLines.join('\n').toStdString();
  EXPECT_EQ(run.outputLines,
            QStringList{QStringLiteral("fretwise: Exported %1 pages to chord.png ... chord-%1.png. Removed chord-%2.png ... "
                                       "chord-%3.png, left by an earlier export.")
                            .arg(pages)
                            .arg(pages + 1)
                            .arg(pages + 2)});
  EXPECT_FALSE(std::filesystem::exists(page(pages + 1)));
  EXPECT_FALSE(std::filesystem::exists(page(pages + 2)));
  EXPECT_EQ(ReadText(page(pages + 3)), "someone else's");
}

}  // namespace
}  // namespace fretwise::gui::testing
