#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/scratch_dir.h"
#include "support/text_file.h"

namespace {

namespace fs = std::filesystem;
using CliRun = fretwise::testing::ProgramRun;

const std::string kStarter = std::string(FRETWISE_FIXTURES) + "/../../resources/FRETWISE.INI";

// Four chords the guitar can play, one used twice, and one no catalogue holds.
constexpr const char* kSong =
    "{title: Sheet Song}\n{artist: Tests}\n\n"
    "[Am7]One [D/F#]two [Am7]three [Gmaj7]four\n"
    "[C7(b9,#11)]five [E7]six\n";
const std::vector<std::string> kPlaced = {"Am7", "D/F#", "Gmaj7", "E7"};

CliRun Sheet(const fs::path& song, const fs::path& sheet, const std::string& tuning = "Standard") {
  return fretwise::testing::RunProgram({FRETWISE_CLI, "--ini", kStarter, "chordpro", song.string(), "--tuning", tuning,
                                        "--sheet", sheet.string()});
}

// Where each text stands in a drawing: the texts of its <text> elements in order.
std::vector<std::string> SvgTexts(const std::string& svg) {
  std::vector<std::string> texts;
  for (auto at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at + 1)) {
    const auto start = svg.find('>', at) + 1;
    texts.push_back(svg.substr(start, svg.find('<', start) - start));
  }
  return texts;
}

class ChordSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!FRETWISE_SHEET_MODULE) GTEST_SKIP() << "built without the window: no chord sheet module";
    fretwise::testing::WriteText(song_, kSong);
  }
  fretwise::testing::ScratchDir dir_;
  fs::path song_ = dir_ / "song.cho";
};

TEST_F(ChordSheet, ASvgSheetHasTheTitleAndADiagramPerChordInOrderOfFirstUse) {
  const CliRun run = Sheet(song_, dir_ / "sheet.svg");
  // The chord no catalogue holds is named, the sheet written all the same.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.err, ::testing::HasSubstr("no catalogue chord for C7(b9,#11)"));
  EXPECT_EQ(run.out, "");
  const std::vector<std::string> texts = SvgTexts(fretwise::testing::ReadText(dir_ / "sheet.svg"));
  ASSERT_GE(texts.size(), 2U);
  EXPECT_EQ(texts[0], "Sheet Song");
  EXPECT_EQ(texts[1], "Standard");
  std::vector<std::string> names;
  for (const std::string& text : texts) {
    if (std::find(kPlaced.begin(), kPlaced.end(), text) != kPlaced.end()) names.push_back(text);
  }
  EXPECT_EQ(names, kPlaced);
  // Each diagram ends in its chart, the best shape's.
  EXPECT_THAT(texts, ::testing::Contains("x02010"));  // Am7
  EXPECT_FALSE(fs::exists(dir_ / "sheet-2.svg"));
}

TEST_F(ChordSheet, PdfAndPngSheetsAreWritten) {
  const CliRun pdf = Sheet(song_, dir_ / "sheet.pdf");
  EXPECT_EQ(pdf.exitCode, 1) << pdf.err;
  EXPECT_TRUE(fretwise::testing::ReadText(dir_ / "sheet.pdf").starts_with("%PDF-"));

  const CliRun png = Sheet(song_, dir_ / "sheet.png", "Ukulele");
  EXPECT_EQ(png.exitCode, 1) << png.err;
  const std::string image = fretwise::testing::ReadText(dir_ / "sheet.png");
  ASSERT_GT(image.size(), 24U);
  EXPECT_EQ(image.substr(1, 3), "PNG");
  const auto big = [&image](std::size_t at) {
    return (static_cast<unsigned char>(image[at]) << 24) | (static_cast<unsigned char>(image[at + 1]) << 16) |
           (static_cast<unsigned char>(image[at + 2]) << 8) | static_cast<unsigned char>(image[at + 3]);
  };
  // A4 at 150 dots an inch.
  EXPECT_EQ(big(16), 1240U);
  EXPECT_EQ(big(20), 1754U);
}

TEST_F(ChordSheet, ManyChordsTakeSeveralPagesAndAShorterSheetRemovesTheOldOnesPages) {
  std::string song = "{t: Long Song}\n";
  for (const char* root : {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"}) {
    for (const char* quality : {"", "m", "7", "maj7", "m7"}) song += "[" + std::string(root) + quality + "]la ";
  }
  fretwise::testing::WriteText(song_, song);
  const CliRun run = Sheet(song_, dir_ / "long.svg");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_TRUE(fs::exists(dir_ / "long-2.svg"));
  EXPECT_EQ(SvgTexts(fretwise::testing::ReadText(dir_ / "long-2.svg")).front(), "Long Song");

  fretwise::testing::WriteText(song_, "{title: Short}\n[C]la\n");
  ASSERT_EQ(Sheet(song_, dir_ / "long.svg").exitCode, 0);
  EXPECT_EQ(SvgTexts(fretwise::testing::ReadText(dir_ / "long.svg")).front(), "Short");
  EXPECT_FALSE(fs::exists(dir_ / "long-2.svg"));
}

TEST_F(ChordSheet, AFileThatCannotBeWrittenIsAnErrorAndLeavesTheOldOne) {
  fretwise::testing::WriteText(dir_ / "kept.svg", "old");
  fs::permissions(dir_ / "kept.svg", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const struct {
    fs::path file;
    std::string error;
  } cases[] = {
      {dir_ / "kept.svg", "file is write-protected"},
      {dir_ / "none" / "sheet.pdf", "folder not found"},
      {dir_ / "sheet.txt", "the name must end in .pdf, .svg or .png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.string());
    const CliRun run = Sheet(song_, c.file);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.err, ::testing::HasSubstr(c.error));
  }
  EXPECT_EQ(fretwise::testing::ReadText(dir_ / "kept.svg"), "old");
  EXPECT_FALSE(fs::exists(dir_ / "sheet.txt"));
}

// A build without the window has no module to draw with: --sheet says so,
// writes nothing and leaves the song alone.
TEST(ChordSheetWithoutTheWindow, SaysTheModuleIsMissingAndWritesNothing) {
  if (FRETWISE_SHEET_MODULE) GTEST_SKIP() << "the chord sheet module is built";
  fretwise::testing::ScratchDir dir;
  fretwise::testing::WriteText(dir / "song.cho", kSong);
  const CliRun run = Sheet(dir / "song.cho", dir / "sheet.svg");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_THAT(run.err, ::testing::HasSubstr("cannot find the chord sheet module"));
  EXPECT_FALSE(fs::exists(dir / "sheet.svg"));
  EXPECT_EQ(fretwise::testing::ReadText(dir / "song.cho"), kSong);
}

}  // namespace
