#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct CliRun {
  int exitCode;
  std::string out;
  std::string err;
};

// A scratch folder holding copies of the fixtures the command reads.
class CheckAndList : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("fretwise-cli-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  fs::path Copy(const char* fixture) const {
    const fs::path target = dir_ / fixture;
    fs::copy_file(fs::path(FRETWISE_FIXTURES) / fixture, target);
    return target;
  }

  CliRun Cli(const std::string& arguments) const {
    const fs::path out = dir_ / "stdout";
    const fs::path err = dir_ / "stderr";
    const std::string command =
        std::string("'") + FRETWISE_CLI + "' " + arguments + " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(out), ReadText(err)};
  }
  static std::string Ini(const fs::path& file) { return "--ini '" + file.string() + "' "; }

  fs::path dir_;
};

TEST_F(CheckAndList, CheckPrintsEveryRejectionInLoadOrderAndWritesNothing) {
  const fs::path ini = Copy("catalogue_each_rejection.ini");
  const std::string before = ReadText(ini);
  const CliRun run = Cli(Ini(ini) + "check");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out,
            "chord definition error in bad\n"
            "chord definition error in empty\n"
            "chord definition error in flat one\n"
            "chord name a chord name of exactly 33 chars! to long\n"
            "chord name rootless chord named with 33 char to long\n"
            "invalid string count in three strings\n"
            "invalid string count in thirteen strings\n"
            "invalid string count in no count\n"
            "invalid tuning def separators only\n"
            "unexpected EOL in five notes\n"
            "invalid note in with H\n"
            "invalid note in bad note tuning with 33 char name\n"
            "tuning name bad note tuning with 33 char name to long\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(ReadText(ini), before) << "check must not write [ErrorMsg]";
}

TEST_F(CheckAndList, CheckOfACleanCatalogueSucceedsSilently) {
  const CliRun run = Cli(Ini(Copy("rescan_before.ini")) + "check");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "");
}

TEST_F(CheckAndList, ListPrintsTheEntriesAsTheToolbarHoldsThem) {
  struct Case {
    const char* fixture;
    const char* arguments;
    const char* out;
  };
  const Case cases[] = {
      {"catalogue_each_rejection.ini", "list chords",
       "maj\nmixed\nrootless\nrootlast\neleven\na chord name of exactly 32 chars\n"},
      {"catalogue_each_rejection.ini", "list chords --strict", "maj\nmixed\nrootlast\na chord name of exactly 32 chars\n"},
      {"catalogue_each_rejection.ini", "list tunings",
       "Standard\nseven notes\nmandolin mixed\ntuning name of exactly 32 chars.\n"},
      {"sort_chords_not_tunings.ini", "list chords", "Add9\naug\nB7 shell\nm\nmaj7\n"},
      {"sort_chords_not_tunings.ini", "list tunings", "Standard\nDrop D\nBass\n"},
      {"chords_strict_prefix.ini", "list tunings", ""},
  };
  for (const Case& c : cases) {
    const fs::path ini = Copy(c.fixture);
    const std::string before = ReadText(ini);
    const CliRun run = Cli(Ini(ini) + c.arguments);
    EXPECT_EQ(run.exitCode, 0) << c.fixture << " " << c.arguments << ": " << run.err;
    EXPECT_EQ(run.out, c.out) << c.fixture << " " << c.arguments;
    EXPECT_EQ(ReadText(ini), before) << c.fixture << " " << c.arguments;
    fs::remove(ini);
  }
}

TEST_F(CheckAndList, BadUsageAndMissingFileExitWithTwo) {
  const fs::path missing = dir_ / "NOPE.INI";
  const CliRun check = Cli(Ini(missing) + "check");
  EXPECT_EQ(check.exitCode, 2);
  EXPECT_EQ(check.out, "");
  EXPECT_EQ(check.err, "fretwise-cli: settings file not found: " + missing.string() + "\n");
  EXPECT_FALSE(fs::exists(missing));

  const CliRun list = Cli(Ini(Copy("rescan_before.ini")) + "list colours");
  EXPECT_EQ(list.exitCode, 2);
  EXPECT_EQ(list.out, "");
  EXPECT_NE(list.err, "");
}

}  // namespace
