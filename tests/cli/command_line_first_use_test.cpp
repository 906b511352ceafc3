// What a newcomer types first: names in another case, a misspelt command, a
// limit below 0, the batch's own help, and text output without trailing blanks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/batch_process.h"
#include "support/run_program.h"

namespace {

using fretwise::testing::ProgramRun;

std::string Fixture(const char* name) { return std::string(FRETWISE_FIXTURES) + "/" + name; }

ProgramRun Cli(const std::string& arguments, const char* fixture = "names_in_mixed_case.ini") {
  std::vector<std::string> argv = fretwise::testing::Words(arguments);
  argv.insert(argv.begin(), {FRETWISE_CLI, "--ini", Fixture(fixture)});
  return fretwise::testing::RunProgram(argv);
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(CommandLineNames, AKeyInAnyCaseAndTheOneNameThatFoldsToTheGivenOneAreTaken) {
  struct Case {
    const char* arguments;
    const char* header;
  } const cases[] = {
      {"--key c --chord m7 --tuning Standard --fd 2 --rs 1", "* Fretboard view for: C m7"},
      {"--key BB --chord M7 --tuning OPEN-G --fd 2 --rs 1", "* Fretboard view for: Bb m7"},
      {"--key f# --chord MAJ --tuning standard --fd 2 --rs 1", "* Fretboard view for: F# maj"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const ProgramRun run = Cli(std::string("voicings ") + c.arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(FirstLine(run.out), c.header);
  }
  const ProgramRun identify = Cli("identify --tuning open-g 6:0");
  EXPECT_EQ(identify.exitCode, 0) << identify.err;
  const ProgramRun unknown = Cli("voicings --key C --chord MAJ7 --tuning Standard --fd 2 --rs 1");
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_EQ(unknown.err, "fretwise-cli: unknown chord: MAJ7\n");
}

TEST(CommandLineCommands, AnUnknownOrMissingCommandListsTheCommands) {
  const char* const commands = "(commands: check, list, voicings, play, identify, batch, shapes, chordpro; fretwise-cli COMMAND --help)";
  const struct {
    const char* arguments;
    std::string err;
  } cases[] = {
      {"vocings --key C", std::string("fretwise-cli: unknown command: vocings ") + commands + "\n"},
      {"", std::string("fretwise-cli: no command given ") + commands + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const ProgramRun run = Cli(c.arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
  }
}

TEST(CommandLineCommands, ShapesLimitTakesZeroOrMore) {
  const ProgramRun below = Cli("shapes --key C --chord maj --tuning Standard --limit -1");
  EXPECT_EQ(below.exitCode, 2);
  EXPECT_EQ(below.err, "fretwise-cli: --limit: must be 0 or more\n");
  EXPECT_EQ(below.out, "");
  for (const char* limit : {"0", "1"}) {
    SCOPED_TRACE(limit);
    EXPECT_EQ(Cli(std::string("shapes --key C --chord maj --tuning Standard --limit ") + limit).exitCode, 0);
  }
}

// Each request has its own paragraph with an example line, and each example
// is answered, not refused.
TEST(CommandLineBatch, HelpDocumentsEachRequestWithAnExampleThatIsAnswered) {
  const ProgramRun help = Cli("batch --help");
  ASSERT_EQ(help.exitCode, 0);
  std::vector<std::string> examples;
  std::istringstream lines(help.out);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("  {")) examples.push_back(line.substr(2));
  }
  ASSERT_EQ(examples.size(), 3u);
  fretwise::testing::BatchProcess batch(FRETWISE_CLI, Fixture("view_worked_examples.ini"));
  for (const char* request : {"voicings", "identify", "shapes"}) {
    SCOPED_TRACE(request);
    EXPECT_THAT(help.out, ::testing::HasSubstr(std::string("\n") + request + ": "));
    const auto example = std::find_if(examples.begin(), examples.end(), [&](const std::string& line) {
      return nlohmann::json::parse(line).contains(request);
    });
    ASSERT_NE(example, examples.end());
    const nlohmann::json answer = nlohmann::json::parse(batch.Ask(*example));
    EXPECT_FALSE(answer.contains("error")) << answer.dump();
  }
}

// The lines the Parts write themselves keep their last blank: the view's
// "For key" line and the finder's result without a chord name.
TEST(CommandLineText, NoLineEndsInABlankButThoseThePartsWrite) {
  const char* const commands[] = {
      "check",
      "list chords",
      "list tunings",
      "voicings --key C --chord maj --tuning Standard --fd 2 --rs 2",
      "identify --tuning Standard 6:0 4:5 3:5",
      "identify --tuning Standard 5:3 2:3 1:0",
      "shapes --key C --chord maj --tuning Standard",
  };
  for (const char* command : commands) {
    SCOPED_TRACE(command);
    // check says 1 for the worked examples' rejected entries, which it lists.
    const ProgramRun run = Cli(command, "view_worked_examples.ini");
    ASSERT_TRUE(run.exitCode == 0 || (run.exitCode == 1 && std::string(command) == "check")) << run.err;
    ASSERT_FALSE(run.out.empty());
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with("For key ") || line.starts_with("Intervals: ")) continue;
      EXPECT_FALSE(!line.empty() && line.back() == ' ') << '"' << line << '"';
    }
  }
}

}  // namespace
