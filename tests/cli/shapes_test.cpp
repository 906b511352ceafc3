#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/text_file.h"

namespace {

using CliRun = fretwise::testing::ProgramRun;
using fretwise::testing::Lines;

class ShapesCommand : public ::testing::Test {
 protected:
  // The entries of after are appended as they stand, for values that contain a space, such as
  // "Bass 4", which splitting into words would break into two arguments.
  static CliRun Cli(const std::string& arguments, const std::vector<std::string>& after = {}) {
    std::vector<std::string> argv = fretwise::testing::Words(arguments);
    argv.insert(argv.begin(),
                {FRETWISE_CLI, "--ini", std::string(FRETWISE_FIXTURES) + "/shapes_worked_examples.ini", "shapes"});
    argv.insert(argv.end(), after.begin(), after.end());
    return fretwise::testing::RunProgram(argv);
  }
};

TEST_F(ShapesCommand, TextListsOneShapeALineBestFirst) {
  const CliRun run = Cli("--key C --chord maj --tuning Standard");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 12u);  // the default limit
  // The chart reads from the lowest string: x is muted, A2 at fret 3 is C3, D3 at fret 2 is E3, G3
  // is open, B3 at fret 1 is C4 and E4 is open. Notes and intervals follow for the five sounding
  // strings.
  EXPECT_EQ(lines[0], "x32010  C3 E3 G3 C4 E4  1 3 5 1 3");

  // A limit of 0 lists everything. The limit cuts the end of the list and does not change the
  // order, so the first twelve entries here equal the default output.
  const auto all = Lines(Cli("--key C --chord maj --tuning Standard --limit 0").out);
  EXPECT_GT(all.size(), 12u);
  EXPECT_EQ(Lines(Cli("--key C --chord maj --tuning Standard --limit 3").out).size(), 3u);
  EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + 12), lines);
}

TEST_F(ShapesCommand, FretsAboveNineStandInBrackets) {
  const auto lines = Lines(Cli("--key D --chord m --tuning Standard --limit 0").out);
  // Brackets keep a two-digit fret apart from its neighbours: without them 101010 could be read as
  // six strings. At fret 10, G3 gives F4, B3 gives A4 and E4 gives D5.
  EXPECT_THAT(lines, ::testing::Contains("xx0(10)(10)(10)  D3 F4 A4 D5  1 b3 5 1"));
}

TEST_F(ShapesCommand, JsonGivesEveryStringInTheOrderOfTheTuning) {
  const CliRun run = Cli("--key C --chord maj --tuning Standard --json --limit 1");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto report = nlohmann::json::parse(run.out);
  EXPECT_EQ(report, nlohmann::json::parse(R"({"key": "C", "chord": "maj", "structure": "1 3 5",
      "tuning": "Standard", "shapes": [{"frets": [-1, 3, 2, 0, 1, 0], "fingers": [0, 3, 2, 0, 1, 0], "chart": "x32010",
      "barre": null, "second_barre": null, "notes": [null, "C3", "E3", "G3", "C4", "E4"],
      "intervals": [null, "1", "3", "5", "1", "3"], "omitted": [], "lowest_fret": 1, "span": 3,
      "variant_of": null}], "truncated": false})"));

  const auto barre = nlohmann::json::parse(Cli("--key F --chord maj --tuning Standard --json --limit 1").out);
  EXPECT_EQ(barre["shapes"][0]["frets"], nlohmann::json({1, 3, 3, 2, 1, 1}));
  EXPECT_EQ(barre["shapes"][0]["barre"], nlohmann::json({{"fret", 1}, {"from", 0}, {"to", 5}}));

  const auto ninth = nlohmann::json::parse(Cli("--key C --chord 9 --tuning Standard --json --limit 0").out);
  bool omitsTheFifth = false;
  for (const auto& shape : ninth["shapes"]) omitsTheFifth = omitsTheFifth || shape["omitted"] == nlohmann::json({"5"});
  EXPECT_TRUE(omitsTheFifth);
}

TEST_F(ShapesCommand, CoursesAndOptionsReachTheSearch) {
  const auto twelve = Lines(Cli("--key G --chord maj --tuning 12-String --limit 1").out);
  ASSERT_EQ(twelve.size(), 1u);
  EXPECT_THAT(twelve[0], ::testing::StartsWith("320003  G2 G3 B2 B3 "));

  const auto inversions = Lines(Cli("--key C --chord maj --tuning Standard --bass any --limit 0").out);
  EXPECT_THAT(inversions, ::testing::Contains(::testing::StartsWith("032010  E2 ")));
  const auto strict = Lines(Cli("--key C --chord maj --tuning Standard --strict --limit 0").out);
  EXPECT_THAT(strict, ::testing::Contains(::testing::StartsWith("x320xx  ")));
  EXPECT_THAT(strict, ::testing::Not(::testing::Contains(::testing::StartsWith("x32010  "))));
  for (const std::string& line : Lines(Cli("--key C --chord maj --tuning Standard --max-fret 3 --limit 0").out)) {
    const std::string chart = line.substr(0, line.find(' '));
    EXPECT_EQ(chart.find_first_of("(456789"), std::string::npos) << line;
  }
}

TEST_F(ShapesCommand, NoPlayableShapeIsAnEmptyList) {
  const CliRun allTones = Cli("--key C --chord all --tuning Standard");
  EXPECT_EQ(allTones.exitCode, 0) << allTones.err;
  EXPECT_EQ(allTones.out, "");
  // The tuning's name contains a space, so it goes in as a separate argument.
  const CliRun onBass = Cli("--key C --chord 13 --tuning", {"Bass 4"});
  EXPECT_EQ(onBass.exitCode, 0) << onBass.err;
  EXPECT_EQ(onBass.out, "");
  const CliRun json = Cli("--key C --chord all --tuning Standard --json");
  EXPECT_EQ(json.exitCode, 0);
  // The shapes key stays in the report with an empty array, so a reader needs no special case for
  // a missing key.
  EXPECT_EQ(nlohmann::json::parse(json.out)["shapes"], nlohmann::json::array());
}

TEST_F(ShapesCommand, RefusesBadLimitsAndUnknownNames) {
  // The numbers lie just outside both ends of the range 1 to 24: 0 below and 25 above. The
  // messages are matched in part, as some rows leave out the range that follows.
  struct Case {
    const char* arguments;
    const char* message;  // part of the one line on standard error
  } const cases[] = {
      {"--key C --chord maj --tuning Standard --max-span 0", "--max-span out of range: 0 (1..24)"},
      {"--key C --chord maj --tuning Standard --max-span 25", "--max-span out of range: 25"},
      {"--key C --chord maj --tuning Standard --max-fret 0", "--max-fret out of range: 0"},
      {"--key C --chord maj --tuning Standard --max-fret 25", "--max-fret out of range: 25"},
      {"--key C --chord maj --tuning Standard --bass low", "--bass"},
      {"--key H --chord maj --tuning Standard", "unknown key: H"},
      {"--key C --chord nine --tuning Standard", "unknown chord: nine"},
      {"--key C --chord maj --tuning Open", "unknown tuning: Open"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const CliRun run = Cli(c.arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, ::testing::HasSubstr(c.message));
    // One newline means that a single error is reported, with no usage text after it.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

}  // namespace
