// Where the command line finds its settings file when no --ini names one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "support/run_program.h"
#include "support/scratch_dir.h"
#include "support/text_file.h"

namespace {

namespace fs = std::filesystem;
using fretwise::testing::ProgramRun;
using fretwise::testing::ReadText;
using fretwise::testing::RunProgram;
using fretwise::testing::ScratchDir;
using fretwise::testing::WriteText;

// Gives a test its own working, home and configuration folders under one scratch folder, so a
// lookup meets the files that the test itself has written.
class CliSettingsLookup : public ::testing::Test {
 protected:
  CliSettingsLookup() {
    // config_ is not created here, because the starter test checks that the program has not
    // created it either.
    fs::create_directories(work_);
    fs::create_directories(home_);
  }
  ProgramRun ListChords() const {
    return RunProgram({FRETWISE_CLI, "list", "chords"},
                      {{"HOME", home_.string()}, {"XDG_CONFIG_HOME", config_.string()}}, work_);
  }
  fs::path ConfigFile() const { return config_ / "fretwise" / "FRETWISE.INI"; }

  // Must stay the first member: members are initialised in declaration order, and the three paths
  // below are built from it.
  ScratchDir dir_;
  fs::path work_ = dir_ / "work";
  fs::path home_ = dir_ / "home";
  fs::path config_ = dir_ / "config";
};

TEST_F(CliSettingsLookup, TheWorkingDirectoryFileComesBeforeTheConfigurationFolder) {
  fs::create_directories(ConfigFile().parent_path());
  WriteText(ConfigFile(), "[Chords]\nfrom-config=1 3 5\n");
  ProgramRun run = ListChords();
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "from-config\n");
  EXPECT_EQ(run.err, "");

  // From here on both files exist. The list then holds just from-work, so the working folder's
  // file is read alone and not merged with the other one.
  WriteText(work_ / "FRETWISE.INI", "[Chords]\nfrom-work=1 3 5\n");
  run = ListChords();
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "from-work\n");
}

TEST_F(CliSettingsLookup, AWorkingDirectoryFileOthersCouldHavePutThereIsPassedOverWithOneLine) {
  fs::create_directories(ConfigFile().parent_path());
  WriteText(ConfigFile(), "[Chords]\nfrom-config=1 3 5\n");
  WriteText(work_ / "FRETWISE.INI", "[Chords]\nplanted=1 3 5\n");
  fs::permissions(work_, fs::perms::all);  // writable by all, not sticky
  const std::string before = ReadText(work_ / "FRETWISE.INI");
  ProgramRun run = ListChords();
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "from-config\n");
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_NE(run.err.find((work_ / "FRETWISE.INI").string() + " is not used"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("folder others may write"), std::string::npos) << run.err;
  EXPECT_EQ(ReadText(work_ / "FRETWISE.INI"), before);
  // Named with --ini, it is the user's choice and is read.
  run = RunProgram({FRETWISE_CLI, "--ini", (work_ / "FRETWISE.INI").string(), "list", "chords"},
                   {{"XDG_CONFIG_HOME", config_.string()}}, work_);
  EXPECT_EQ(run.out, "planted\n") << run.err;
  EXPECT_EQ(run.err, "");
}

TEST_F(CliSettingsLookup, WithNoFileAnywhereTheBuiltInStarterIsReadAndNothingIsWritten) {
  const ProgramRun run = ListChords();
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The catalogue holds more names than this one, so the output is searched instead of compared as
  // a whole.
  EXPECT_NE(run.out.find("maj7\n"), std::string::npos) << run.out;
  // One line, naming where it looked.
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_NE(run.err.find("built-in starter catalogue"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(ConfigFile().string()), std::string::npos) << run.err;
  // Reading the starter must not save a copy: the two existing folders stay empty and the
  // configuration folder stays absent.
  EXPECT_TRUE(fs::is_empty(work_));
  EXPECT_FALSE(fs::exists(config_));
  EXPECT_TRUE(fs::is_empty(home_));
}

TEST_F(CliSettingsLookup, HelpSaysWhereItLooks) {
  const ProgramRun run = RunProgram({FRETWISE_CLI, "--help"}, {{"XDG_CONFIG_HOME", config_.string()}}, work_);
  EXPECT_EQ(run.exitCode, 0);
  // Help prints full paths built from the run's own working folder and XDG_CONFIG_HOME, not a
  // general description of them.
  EXPECT_NE(run.out.find((work_ / "FRETWISE.INI").string()), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(ConfigFile().string()), std::string::npos) << run.out;
}

TEST_F(CliSettingsLookup, AnIniThatIsNotThereIsStillAnError) {
  const ProgramRun run = RunProgram({FRETWISE_CLI, "--ini", (work_ / "typo.ini").string(), "list", "chords"},
                                    {{"XDG_CONFIG_HOME", config_.string()}}, work_);
  // A path given with --ini has no fallback: a mistyped name ends with 2, where the same list
  // command without --ini reads the starter and ends with 0.
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("settings file not found"), std::string::npos) << run.err;
}

}  // namespace
