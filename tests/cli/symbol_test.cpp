#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "batch_process.h"
#include "support/run_program.h"
#include "support/scratch_dir.h"
#include "support/text_file.h"

namespace {

using CliRun = fretwise::testing::ProgramRun;

const std::string kStarter = std::string(FRETWISE_FIXTURES) + "/../../resources/FRETWISE.INI";

CliRun Cli(const std::string& arguments, const std::vector<std::string>& after = {}) {
  std::vector<std::string> argv = fretwise::testing::Words(arguments);
  argv.insert(argv.begin(), {FRETWISE_CLI, "--ini", kStarter});
  argv.insert(argv.end(), after.begin(), after.end());
  return fretwise::testing::RunProgram(argv);
}

using fretwise::testing::Lines;

// The pitch name of the lowest of spelled notes with their octave digit ("F#4").
std::string Lowest(const std::vector<std::string>& notes) {
  auto pitch = [](const std::string& name) {
    const int letter = static_cast<int>(std::string("C D EF G A B").find(name[0]));
    const int accidental = name.size() > 2 ? (name[1] == '#' ? 1 : -1) : 0;
    return (name.back() - '0') * 12 + letter + accidental;
  };
  std::string lowest;
  for (const std::string& note : notes) {
    if (lowest.empty() || pitch(note) < pitch(lowest)) lowest = note;
  }
  return lowest.substr(0, lowest.size() - 1);
}

TEST(SymbolOption, NamesTheSameSelectionAsKeyAndChord) {
  struct Case {
    const char* symbol;
    const char* keyAndChord;
  } const cases[] = {{"Bbmaj7", "--key Bb --chord maj7"},
                     {"C#m7b5", "--key C# --chord m7b5"},
                     {"G", "--key G --chord maj"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.symbol);
    for (const std::string command :
         {"voicings --tuning Standard --fd 3 --rs 2 --json", "shapes --tuning Standard --limit 0",
          "play --tuning Standard --fd 2 --rs 1 --midi-log /dev/stdout"}) {
      const CliRun bySymbol = Cli(command, {"--symbol", c.symbol});
      const CliRun byName = Cli(command + " " + c.keyAndChord);
      ASSERT_EQ(bySymbol.exitCode, 0) << command << ": " << bySymbol.err;
      EXPECT_EQ(bySymbol.out, byName.out) << command;
      EXPECT_FALSE(bySymbol.out.empty()) << command;
    }
  }
}

TEST(SymbolOption, ASlashBassKeepsTheShapesWithThatBass) {
  for (const auto& [symbol, bass] : {std::pair("D/F#", "F#"), std::pair("G/B", "B"), std::pair("C/Bb", "Bb")}) {
    const CliRun run = Cli("shapes --tuning Standard --limit 0", {"--symbol", symbol});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_FALSE(lines.empty()) << symbol;
    for (const std::string& line : lines) {
      // The frets, the sounding notes, the intervals, two blanks apart.
      const std::size_t notesAt = line.find("  ") + 2;
      std::istringstream words(line.substr(notesAt, line.find("  ", notesAt) - notesAt));
      std::vector<std::string> notes;
      for (std::string note; words >> note;) notes.push_back(note);
      EXPECT_EQ(Lowest(notes), bass) << symbol << ": " << line;
    }
  }
  // The bass is the lowest pitch, not the first string: on a re-entrant ukulele C/E.
  const CliRun uke = Cli("shapes --tuning Ukulele --limit 0 --json", {"--symbol", "C/E"});
  ASSERT_EQ(uke.exitCode, 0) << uke.err;
  const auto shapes = nlohmann::json::parse(uke.out)["shapes"];
  ASSERT_FALSE(shapes.empty());
  for (const auto& shape : shapes) {
    std::vector<std::string> notes;
    for (const auto& note : shape["notes"]) {
      if (!note.is_null()) notes.push_back(note.get<std::string>());
    }
    EXPECT_EQ(Lowest(notes), "E") << shape.dump();
  }
}

TEST(SymbolOption, BadSymbolsAndOptionMixesAreUsageErrors) {
  struct Case {
    std::vector<std::string> arguments;
    const char* message;
  } const cases[] = {
      {{"voicings", "--tuning", "Standard", "--fd", "2", "--rs", "1", "--symbol", "Hm7"},
       "fretwise-cli: cannot read chord symbol \"Hm7\": it must start with its root, one of C C# Db D D# Eb E F F# Gb "
       "G G# Ab A A# Bb B\n"},
      {{"shapes", "--tuning", "Standard", "--symbol", "C7(b9,#11)"},
       "fretwise-cli: no catalogue chord for C7(b9,#11): 1 3 5 b7 b9 #11\n"},
      {{"play", "--tuning", "Standard", "--fd", "2", "--rs", "1", "--midi-log", "/dev/null", "--symbol", "Cxyz"},
       "fretwise-cli: cannot read chord symbol \"Cxyz\": no quality or modifier reads \"xyz\"\n"},
      {{"voicings", "--tuning", "Standard", "--fd", "2", "--rs", "1"},
       "fretwise-cli: --key and --chord, or --symbol, are required\n"},
      {{"shapes", "--tuning", "Standard", "--key", "C"}, "fretwise-cli: --key and --chord, or --symbol, are required\n"},
  };
  for (const Case& c : cases) {
    const CliRun run = Cli("", c.arguments);
    EXPECT_EQ(run.exitCode, 2) << c.arguments[0];
    EXPECT_EQ(run.err, c.message);
    EXPECT_EQ(run.out, "");
  }
  const CliRun both = Cli("shapes --tuning Standard --key C --symbol C");
  EXPECT_EQ(both.exitCode, 2);
  EXPECT_THAT(both.err, ::testing::HasSubstr("excludes"));
}

TEST(SymbolOption, BatchLinesTakeASymbol) {
  fretwise::testing::BatchProcess batch(FRETWISE_CLI, kStarter);
  EXPECT_EQ(batch.Ask(R"({"voicings": {"symbol": "Bbmaj7/D", "tuning": "Standard", "fd": 2, "rs": 2}})"),
            batch.Ask(R"({"voicings": {"key": "Bb", "chord": "maj7", "tuning": "Standard", "fd": 2, "rs": 2}})"));
  const auto slash = nlohmann::json::parse(batch.Ask(R"({"shapes": {"symbol": "D/F#", "tuning": "Standard", "limit": 0}})"));
  ASSERT_TRUE(slash.contains("shapes")) << slash.dump();
  ASSERT_FALSE(slash["shapes"].empty());
  for (const auto& shape : slash["shapes"]) {
    std::vector<std::string> notes;
    for (const auto& note : shape["notes"]) {
      if (!note.is_null()) notes.push_back(note.get<std::string>());
    }
    EXPECT_EQ(Lowest(notes), "F#") << shape.dump();
  }
  EXPECT_EQ(batch.Ask(R"({"shapes": {"symbol": "Dm7b9", "tuning": "Standard"}})"),
            R"({"error":"no catalogue chord for Dm7b9: 1 b3 5 b7 b9"})");
  EXPECT_EQ(batch.Ask(R"({"voicings": {"tuning": "Standard", "fd": 2, "rs": 2}})"),
            R"({"error":"voicings: missing field: key"})");
}

}  // namespace
