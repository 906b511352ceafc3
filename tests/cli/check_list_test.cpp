#include <gmock/gmock.h>
#include <algorithm>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/scratch_dir.h"
#include "support/text_file.h"

namespace {

namespace fs = std::filesystem;
using fretwise::testing::ReadText;
using CliRun = fretwise::testing::ProgramRun;

// A scratch folder holding copies of the fixtures the command reads.
class CheckAndList : public ::testing::Test {
 protected:
  // The copy keeps the fixture's name, and copy_file throws when the target exists, so a second
  // copy of one fixture needs the first removed.
  fs::path Copy(const char* fixture) const {
    const fs::path target = dir_ / fixture;
    fs::copy_file(fs::path(FRETWISE_FIXTURES) / fixture, target);
    return target;
  }

  // fretwise-cli --ini ini, then the words of arguments.
  static CliRun Cli(const fs::path& ini, const std::string& arguments) {
    std::vector<std::string> argv = fretwise::testing::Words(arguments);
    // Put in front of the split words as a separate argument, so the path itself is not split.
    argv.insert(argv.begin(), {FRETWISE_CLI, "--ini", ini.string()});
    return fretwise::testing::RunProgram(argv);
  }

  fretwise::testing::ScratchDir dir_;
};

// The expected text fixes the order too: chords come before tunings, and one entry can be reported
// twice. The tuning with a bad note and a 33-character name gives the note error first, then the
// one for its length.
TEST_F(CheckAndList, CheckPrintsEveryRejectionInLoadOrderAndWritesNothing) {
  const fs::path ini = Copy("catalogue_each_rejection.ini");
  const std::string before = ReadText(ini);
  const CliRun run = Cli(ini, "check");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out,
            "chord definition error in bad\n"
            "chord definition error in empty\n"
            "chord definition error in flat one\n"
            "chord name a chord name of exactly 33 chars! too long\n"
            "chord name rootless chord named with 33 char too long\n"
            "invalid string count in three strings\n"
            "invalid string count in thirteen strings\n"
            "invalid string count in no count\n"
            "invalid tuning def separators only\n"
            "unexpected EOL in five notes\n"
            "invalid note in with H\n"
            "invalid note in bad note tuning with 33 char name\n"
            "tuning name bad note tuning with 33 char name too long\n");
  // Rejections are the command's result and belong on standard output, not among the errors.
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(ReadText(ini), before) << "check must not write [ErrorMsg]";
}

TEST_F(CheckAndList, CheckOfACleanCatalogueSucceedsSilently) {
  const CliRun run = Cli(Copy("rescan_before.ini"), "check");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "");
}

TEST_F(CheckAndList, ListPrintsTheEntriesAsTheToolbarHoldsThem) {
  struct Case {
    const char* fixture;
    const char* arguments;
    const char* out;
  };
  // The cases pin the order as well as the names. One fixture has its chords sorted while its
  // tunings stay as Standard, Drop D, Bass; another sorts both without regard to ASCII case, with
  // Dim between aug and m7, and puts the two accented names after zz in byte order, C3 89 before
  // C3 A9. With --strict, rootless and eleven drop out. An empty list is still a success.
  const Case cases[] = {
      {"catalogue_each_rejection.ini", "list chords",
       "maj\nmixed\nrootless\nrootlast\neleven\na chord name of exactly 32 chars\n"},
      {"catalogue_each_rejection.ini", "list chords --strict", "maj\nmixed\nrootlast\na chord name of exactly 32 chars\n"},
      {"catalogue_each_rejection.ini", "list tunings",
       "Standard\nseven notes\nmandolin mixed\ntuning name of exactly 32 chars.\n"},
      {"sort_chords_not_tunings.ini", "list chords", "Add9\naug\nB7 shell\nm\nmaj7\n"},
      {"sort_chords_not_tunings.ini", "list tunings", "Standard\nDrop D\nBass\n"},
      {"sorted_names_case_and_bytes.ini", "list chords",
       "aug\nDim\nm7\nMaj\nmaj7\nzz\n\xC3\x89t\n\xC3\xA9t\n"},
      {"sorted_names_case_and_bytes.ini", "list tunings", "Bass\nDADGAD\ndrop D\nStandard\n"},
      {"chords_strict_prefix.ini", "list tunings", ""},
  };
  for (const Case& c : cases) {
    const fs::path ini = Copy(c.fixture);
    const std::string before = ReadText(ini);
    const CliRun run = Cli(ini, c.arguments);
    EXPECT_EQ(run.exitCode, 0) << c.fixture << " " << c.arguments << ": " << run.err;
    EXPECT_EQ(run.out, c.out) << c.fixture << " " << c.arguments;
    EXPECT_EQ(ReadText(ini), before) << c.fixture << " " << c.arguments;
    // Several cases share a fixture, and the next Copy would throw if this one were still there.
    fs::remove(ini);
  }
}

TEST_F(CheckAndList, BadUsageAndMissingFileExitWithTwo) {
  const fs::path missing = dir_ / "NOPE.INI";
  const CliRun check = Cli(missing, "check");
  EXPECT_EQ(check.exitCode, 2);
  EXPECT_EQ(check.out, "");
  EXPECT_EQ(check.err, "fretwise-cli: settings file not found: " + missing.string() + "\n");
  // A mistyped path must not leave a new settings file behind.
  EXPECT_FALSE(fs::exists(missing));

  // The settings file is valid here, so the status of 2 can only come from the unknown word.
  const CliRun list = Cli(Copy("rescan_before.ini"), "list colours");
  EXPECT_EQ(list.exitCode, 2);
  EXPECT_EQ(list.out, "");
  // One line that says what is wrong.
  EXPECT_THAT(list.err, ::testing::StartsWith("fretwise-cli: "));
  EXPECT_THAT(list.err, ::testing::HasSubstr("colours"));
  // A single line feed means a one-line message, with no usage text after it.
  EXPECT_EQ(std::count(list.err.begin(), list.err.end(), '\n'), 1) << list.err;
}

}  // namespace

namespace {

// Files the command line cannot use: check says why with exit 1, every other
// command on standard error with exit 2, and none of them touches the file.
TEST_F(CheckAndList, AFileThatCannotBeUsedIsReportedAndLeftByteForByte) {
  struct Case {
    const char* name;
    std::string bytes;  // empty: a link that points nowhere
    const char* said;
  };
  std::string utf16 = "\xFF\xFE";
  for (char c : std::string_view("[Chords]\r\nmaj7=1 3 5 7\r\n")) utf16 += std::string{c, '\0'};
  const Case cases[] = {
      {"utf16.ini", utf16, "is UTF-16 text"},
      {"nul.ini", std::string("[Chords]\nmaj7=1 3 5 7\n\0\0", 24), "holds NUL bytes"},
      {"dangling.ini", "", "is a link that points nowhere"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path ini = dir_ / c.name;
    if (c.bytes.empty()) {
      fs::create_symlink(dir_ / "unmounted" / "FRETWISE.INI", ini);
    } else {
      fretwise::testing::WriteText(ini, c.bytes);
    }
    const CliRun check = Cli(ini, "check");
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_EQ(check.out, "");
    EXPECT_THAT(check.err, ::testing::StartsWith("fretwise-cli: settings file " + ini.string() + " " + c.said));
    EXPECT_EQ(std::count(check.err.begin(), check.err.end(), '\n'), 1) << check.err;
    const CliRun list = Cli(ini, "list chords");
    EXPECT_EQ(list.exitCode, 2);
    EXPECT_EQ(list.out, "");
    EXPECT_THAT(list.err, ::testing::HasSubstr(c.said));
    if (c.bytes.empty()) {
      EXPECT_FALSE(fs::exists(dir_ / "unmounted"));
    } else {
      EXPECT_EQ(ReadText(ini), c.bytes);
    }
  }
}

}  // namespace

namespace {

// A catalogue far past the 8 KB a fixed name buffer would hold: every chord
// is listed and found, and check has nothing to say.
// A name too long for the system is said to be so, not "not found".
TEST_F(CheckAndList, ASettingsFileNamedPastTheSystemsLimitIsNotCalledMissing) {
  fretwise::testing::WriteText(dir_ / "FRETWISE.INI", "[Chords]\nmaj=1 3 5\n");
  std::string longName = dir_.Path().string() + "/";
  while (longName.size() < 5000) longName += "./";
  const CliRun run = Cli(longName + "FRETWISE.INI", "list chords");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_THAT(run.err, ::testing::HasSubstr("cannot look at settings file"));
  EXPECT_THAT(run.err, ::testing::HasSubstr("File name too long"));
}

TEST_F(CheckAndList, FourteenHundredChordsAreAllListedAndFound) {
  std::string file = "[Tunings]\nStandard=6 E2 A2 D3 G3 B3 E4\n[Chords]\n";
  std::string expected;
  for (int i = 0; i < 1400; ++i) {
    const std::string name = "extra chord number " + std::to_string(1000 + i);
    file += name + "=1 3 5 b7 9\n";
    expected += name + "\n";
  }
  file += "maj7=1 3 5 7\n";
  expected += "maj7\n";
  const fs::path ini = dir_ / "big.ini";
  fretwise::testing::WriteText(ini, file);
  const CliRun list = Cli(ini, "list chords");
  EXPECT_EQ(list.exitCode, 0) << list.err;
  EXPECT_EQ(list.out, expected);
  const CliRun voicings = Cli(ini, "voicings --key C --chord maj7 --tuning Standard --fd 2 --rs 6");
  EXPECT_EQ(voicings.exitCode, 0) << voicings.err;
  EXPECT_EQ(voicings.err, "");
  const CliRun check = Cli(ini, "check");
  EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
  EXPECT_EQ(ReadText(ini), file);
}

}  // namespace

namespace {

// Every number no dialog would write is listed by check with its key and
// range, and read as its dialog would replace it.
TEST_F(CheckAndList, CheckListsEveryValueOutOfItsRange) {
  const fs::path ini = dir_ / "ranges.ini";
  const std::string file =
      "[Parameter]\nFontSize=32767\nMidiChannel=16\nMidiPatch=-1\nMidiVel=0\nMidiOctave=9\nMidiTime=32767\n"
      "MidiArpDelay=1000\nPageTop=-32768\nPageLeft=32767\nFretSpacing=19\nStringSpacing=301\nCapo=12\n"
      "[Chords]\nmaj=1 3 5\n[Tunings]\nStandard=6 E2 A2 D3 G3 B3 E4\n";
  fretwise::testing::WriteText(ini, file);
  const CliRun check = Cli(ini, "check");
  EXPECT_EQ(check.exitCode, 1);
  EXPECT_EQ(check.out,
            "FontSize out of -128..128, set to -12\n"
            "MidiChannel out of 0..15, set to 1\n"
            "MidiPatch out of 0..127, set to 1\n"
            "MidiVel out of 1..127, set to 100\n"
            "MidiOctave out of -3..3, set to 0\n"
            "MidiTime out of 0..9, set to 1\n"
            "MidiArpDelay out of 0..999, set to 50\n"
            "PageTop out of 0..100, set to 30\n"
            "PageLeft out of 0..100, set to 30\n"
            "FretSpacing out of 20..300, set to 30\n"
            "StringSpacing out of 20..300, set to 30\n"
            "Capo out of 0..11, set to 0\n");
  EXPECT_EQ(ReadText(ini), file);
  // The play holds its notes MidiTime as replaced (1 s), not nine hours, on
  // channel 1 (status C1, 91), patch 1, velocity 100 and no octave shift.
  const fs::path log = dir_ / "midi.log";
  const CliRun play = Cli(ini, "play --key C --chord maj --tuning Standard --fd 2 --rs 6 --midi-log " + log.string());
  EXPECT_EQ(play.exitCode, 0) << play.err;
  EXPECT_EQ(ReadText(log), "000001C1\n00643091\n00643491\n00643791\n00003091\n00003491\n00003791\n");
}

}  // namespace
