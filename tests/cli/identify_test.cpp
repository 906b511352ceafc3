#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/run_program.h"

namespace {

using Outcome = fretwise::testing::ProgramRun;

class Identify : public ::testing::Test {
 protected:
  // fretwise-cli on a fixture settings file, by default the worked examples'.
  static Outcome Cli(const std::string& arguments, const char* fixture = "finder_worked_examples.ini") {
    std::vector<std::string> argv = fretwise::testing::Words(arguments);
    // Inserted at the front, so the caller's words follow as arguments of identify.
    argv.insert(argv.begin(), {FRETWISE_CLI, "--ini", std::string(FRETWISE_FIXTURES) + "/" + fixture, "identify"});
    return fretwise::testing::RunProgram(argv);
  }
};

// Gives E2 B2 E3 G3 B3 E4, which from the root E are 1 5 1 b3 5 1, so the result lists three
// different intervals.
constexpr const char* kOpenEMinor = "--tuning Standard 6:0 5:2 4:2 3:0 2:0 1:0";

TEST_F(Identify, PrintsTheResultLine) {
  struct Case {
    const char* arguments;
    const char* out;
  } const cases[] = {
      {kOpenEMinor, "Intervals: 1 b3 5 (Em)\n"},
      {"--tuning Standard 5:3 2:3 1:0", "Intervals: 1 3 9 \nAlso: Cadd9 (no 5)\n"},
      {"--tuning Standard 5:3 2:3 1:0 3:0", "Intervals: 1 3 5 9 (Cadd9)\n"},
      // The root position again changes nothing.
      {"--tuning Standard 6:3 6:3", "Intervals: 1 \n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Outcome run = Cli(c.arguments);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
  }
}

TEST_F(Identify, JsonNamesIntervalsChordAndLabels) {
  const Outcome run = Cli(std::string(kOpenEMinor) + " --json");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto report = nlohmann::json::parse(run.out);
  EXPECT_EQ(report["result"], "Intervals: 1 b3 5 (Em)");
  EXPECT_EQ(report["intervals"], nlohmann::json({"1", "b3", "5"}));
  EXPECT_EQ(report["chord"], "Em");
  // Asserted before indexing, because a const json array does not check for an index past its end.
  ASSERT_EQ(report["labels"].size(), 6u);
  EXPECT_EQ(report["labels"][0], nlohmann::json({{"string", 1}, {"fret", 0}, {"interval", "1"}, {"note", "E"}}));
  // Labels run from string 1 upwards although the picks start at string 6, so index 3 is string 4.
  EXPECT_EQ(report["labels"][3], nlohmann::json({{"string", 4}, {"fret", 2}, {"interval", "1"}, {"note", "E"}}));
  EXPECT_EQ(report["labels"][4], nlohmann::json({{"string", 5}, {"fret", 2}, {"interval", "5"}, {"note", "B"}}));

  const auto noChord = nlohmann::json::parse(Cli("--json --tuning Standard 5:3 2:3 1:0").out);
  // Without a matching chord the key stays in the report and holds null.
  EXPECT_TRUE(noChord["chord"].is_null());
  EXPECT_EQ(noChord["intervals"], nlohmann::json({"1", "3", "9"}));
  EXPECT_EQ(noChord["labels"][1], nlohmann::json({{"string", 2}, {"fret", 3}, {"interval", "9"}, {"note", "D"}}));
}

TEST_F(Identify, JsonShowsANameThatIsNotUtf8Replaced) {
  const Outcome run = Cli(std::string(kOpenEMinor) + " --json", "finder_latin1_chord_name.ini");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto report = nlohmann::json::parse(run.out);
  // The byte E9 before the closing bracket is not valid UTF-8, so the JSON report carries U+FFFD
  // (EF BF BD) in its place, while the text form passes the byte on unchanged.
  EXPECT_EQ(report["chord"], "Em\xEF\xBF\xBD");
  EXPECT_EQ(Cli(kOpenEMinor, "finder_latin1_chord_name.ini").out, "Intervals: 1 b3 5 (Em\xE9)\n");
}

TEST_F(Identify, RefusedOrImpossiblePicksEndWithExit2) {
  struct Case {
    const char* arguments;
    const char* err;
  } const cases[] = {
      {"--tuning Standard 6:3 4:2 6:5",
       "fretwise-cli: pick 6:5 would move the root: the first pick, on string 6, is the root and stays where it is\n"},
      {"--tuning Standard 6:3 7:0",
       "fretwise-cli: pick 7:0 is off the fretboard (strings 1..6, fret positions 0..11)\n"},
      {"--tuning Standard 1:12", "fretwise-cli: pick 1:12 is off the fretboard (strings 1..6, fret positions 0..11)\n"},
      {"--tuning Standard 6", "fretwise-cli: bad pick: 6 (expected STRING:FRET)\n"},
      {"--tuning Standard 6:x", "fretwise-cli: bad pick: 6:x (expected STRING:FRET)\n"},
      {"--tuning standards 6:0", "fretwise-cli: unknown tuning: standards\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Outcome run = Cli(c.arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
}

}  // namespace
