#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/scratch_dir.h"
#include "support/text_file.h"

namespace {

namespace fs = std::filesystem;
using CliRun = fretwise::testing::ProgramRun;

class SpellingAndCapo : public ::testing::Test {
 protected:
  static CliRun Cli(const fs::path& ini, const std::string& arguments) {
    std::vector<std::string> argv = fretwise::testing::Words(arguments);
    argv.insert(argv.begin(), {FRETWISE_CLI, "--ini", ini.string()});
    return fretwise::testing::RunProgram(argv);
  }
  static fs::path Fixture(const char* name) { return fs::path(FRETWISE_FIXTURES) / name; }
  // The key-line fixture with lines added to its [Parameter] section.
  fs::path WithParameters(const std::string& lines) const {
    std::string text = fretwise::testing::ReadText(Fixture("spelling_key_lines.ini"));
    // 12 is the length of the heading with its newline, so the added lines stand directly below it
    // and belong to that section. The fixture must contain the heading, and the added lines must
    // bring their own newlines.
    text.insert(text.find("[Parameter]\n") + 12, lines);
    // The name is the same for each call, so a second call within a test replaces the settings of
    // the first.
    const fs::path ini = dir_ / "FRETWISE.INI";
    fretwise::testing::WriteText(ini, text);
    return ini;
  }
  // Returns a line without its newline, counting from 0. Each step of the loop moves start just
  // past the next newline, so the output must have more than index lines.
  static std::string Line(const std::string& out, int index) {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) start = out.find('\n', start) + 1;
    return out.substr(start, out.find('\n', start) - start);
  }

  fretwise::testing::ScratchDir dir_;
};

// Starts with a space because it is appended directly to a key or to other options.
constexpr const char* kSelection = " --chord maj7 --tuning Standard --fd 2 --rs 1";

TEST_F(SpellingAndCapo, EveryKeyIsTakenInEverySpelling) {
  const fs::path ini = Fixture("spelling_key_lines.ini");
  for (const char* spelling : {"classic", "sharps", "flats", "key"}) {
    // Seven natural keys and five black keys in two spellings make 17 names, each tried under the
    // four spellings.
    for (const char* key : {"C", "C#", "Db", "D", "D#", "Eb", "E", "F", "F#", "Gb", "G", "G#", "Ab", "A", "A#", "Bb", "B"}) {
      SCOPED_TRACE(std::string(spelling) + " " + key);
      const CliRun run = Cli(ini, std::string("voicings --spelling ") + spelling + " --key " + key + kSelection);
      EXPECT_EQ(run.exitCode, 0) << run.err;
      // The title repeats the key as it was typed: Db stays Db even when the notes are spelled
      // with sharps.
      EXPECT_EQ(Line(run.out, 0), std::string("* Fretboard view for: ") + key + " maj7");
    }
  }
}

TEST_F(SpellingAndCapo, TheOptionOverridesTheFileForOneCommand) {
  // The same pitches are named by different rules. Classic mixes signs, writing C# and G# but Bb,
  // and it is also what the unknown name german in the file falls back to. The key spelling gives
  // each chord tone its own letter, so maj7 on F# is F# A# C# E#, with E# where classic writes F.
  struct Case {
    const char* lines;
    const char* options;
    const char* keyLine;
  } const cases[] = {
      {"", "--key Db", "For key Db: C# F G# C "},  // no Spelling key: classic
      {"Spelling=key\n", "--key Db", "For key Db: Db F Ab C "},
      {"Spelling=key\n", "--key Db --spelling classic", "For key Db: C# F G# C "},
      {"Spelling=german\n", "--key F# --spelling flats", "For key F#: Gb Bb Db F "},
      {"Spelling=german\n", "--key F#", "For key F#: F# Bb C# F "},
      {"", "--key F# --spelling key", "For key F#: F# A# C# E# "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lines) + c.options);
    const CliRun run = Cli(WithParameters(c.lines), std::string("voicings ") + c.options + kSelection);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Line(run.out, 2), c.keyLine);
  }
}

TEST_F(SpellingAndCapo, CapoRaisesTheTuningLineLabelsAndFinder) {
  const fs::path ini = Fixture("spelling_key_lines.ini");
  const CliRun view = Cli(ini, "voicings --key A --chord maj7 --tuning Standard --fd 2 --rs 6 --capo 2 --json");
  ASSERT_EQ(view.exitCode, 0) << view.err;
  const auto json = nlohmann::json::parse(view.out);
  // The open notes in the header are those that sound with the capo on, two semitones up: E2
  // becomes F#2 and G3 becomes A3.
  EXPECT_EQ(json["header"][3], "Tuning = Standard, capo 2 (F#2 B2 E3 A3 C#4 F#4)");
  EXPECT_EQ(json["blocks"][0]["title"], "Root/bass note on string 6 (F#2)");
  EXPECT_EQ(json["blocks"][0]["strings"][0]["label"], "[ 1]F#4:   ");
  // A at fret 5 on E2 is at fret 3 from a capo at 2.
  EXPECT_EQ(json["blocks"][0]["strings"][5]["frets"][3], "1");

  const CliRun fromFile = Cli(WithParameters("Capo=2\n"), "voicings --key A --chord maj7 --tuning Standard --fd 2 --rs 6");
  EXPECT_EQ(Line(fromFile.out, 3), "Tuning = Standard, capo 2 (F#2 B2 E3 A3 C#4 F#4)");
  // An explicit 0 counts as a given value and switches off the file's capo; the header then drops
  // the capo note.
  const CliRun overridden = Cli(WithParameters("Capo=2\n"), "voicings --capo 0 --key A --chord maj7 --tuning Standard --fd 2 --rs 6");
  EXPECT_EQ(Line(overridden.out, 3), "Tuning = Standard (E2 A2 D3 G3 B3 E4)");

  // These are the picks of an open E minor. The capo raises the sounding root to F#, while the
  // distances between the notes, and so the intervals, stay the same.
  const CliRun identify = Cli(ini, "identify --capo 2 --tuning Standard 6:0 5:2 4:2 3:0 2:0 1:0");
  EXPECT_EQ(identify.out, "Intervals: 1 b3 5 (F#m)\n");
}

TEST_F(SpellingAndCapo, BadSpellingCapoOrKeyEndsWithExit2NamingIt) {
  const fs::path ini = Fixture("spelling_key_lines.ini");
  struct Case {
    const char* arguments;
    const char* message;
  } const cases[] = {
      {"voicings --spelling german --key C --chord maj7 --tuning Standard --fd 2 --rs 1", "unknown spelling: german"},
      {"voicings --capo 12 --key C --chord maj7 --tuning Standard --fd 2 --rs 1", "capo out of range: 12 (0..11)"},
      {"voicings --capo two --key C --chord maj7 --tuning Standard --fd 2 --rs 1", "capo out of range: two (0..11)"},
      {"play --midi-log /dev/null --capo -1 --key C --chord maj7 --tuning Standard --fd 2 --rs 1", "capo out of range: -1"},
      {"voicings --key Cb --chord maj7 --tuning Standard --fd 2 --rs 1", "unknown key: Cb"},
      {"voicings --spelling key --key E# --chord maj7 --tuning Standard --fd 2 --rs 1", "unknown key: E#"},
      {"voicings --key dbb --chord maj7 --tuning Standard --fd 2 --rs 1", "unknown key: dbb"},
      {"identify --spelling none --tuning Standard 6:0", "unknown spelling: none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const CliRun run = Cli(ini, c.arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.err, ::testing::HasSubstr(c.message));
    EXPECT_EQ(run.out, "");
  }
}

TEST_F(SpellingAndCapo, PlayListAndFinderNamesFollowTheSpelling) {
  const fs::path ini = Fixture("spelling_key_lines.ini");
  const CliRun view = Cli(ini, "voicings --spelling key --key C# --chord maj7 --tuning Standard --fd 2 --rs 1 --json");
  // The octave number belongs to the letter: B#4 sounds as C5, the seventh above C#4, although its
  // number is still 4.
  EXPECT_EQ(nlohmann::json::parse(view.out)["play_list"], nlohmann::json({"C#4", "E#4", "G#4", "B#4"}));

  // Bb minor: Bb2, Db3, F3.
  const CliRun finder = Cli(ini, "identify --spelling key --json --tuning Standard 6:6 5:4 4:3");
  ASSERT_EQ(finder.exitCode, 0) << finder.err;
  const auto report = nlohmann::json::parse(finder.out);
  EXPECT_EQ(report["result"], "Intervals: 1 b3 5 (Bbm)");
  // The labels cover strings 4, 5 and 6 in that order, so index 1 is string 5. Its note is named
  // from the root Bb, whose minor third is Db and not C#.
  EXPECT_EQ(report["labels"][1], nlohmann::json({{"string", 5}, {"fret", 4}, {"interval", "b3"}, {"note", "Db"}}));
}

TEST_F(SpellingAndCapo, IdentifyJsonListsEveryReadingOfThePicks) {
  const fs::path ini = Fixture("finder_slash_chords.ini");
  // E2, G3, C4 picked from the bass.
  const CliRun run = Cli(ini, "identify --json --tuning Standard 6:0 4:5 3:5");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto report = nlohmann::json::parse(run.out);
  EXPECT_EQ(report["result"], "Intervals: 1 b3 #5 (Em#5)");
  EXPECT_EQ(report["names"], nlohmann::json::parse(R"([
      {"name": "Em#5", "root": "E", "chord": "m#5", "bass": "E", "omitted": []},
      {"name": "C/E", "root": "C", "chord": "maj", "bass": "E", "omitted": []}])"));

  const auto none = nlohmann::json::parse(Cli(ini, "identify --json --tuning Standard 5:3 4:0 3:1").out);
  EXPECT_EQ(none["names"], nlohmann::json::array());
  // The text form: the result line, then the other readings as the finder shows them.
  EXPECT_EQ(Cli(ini, "identify --tuning Standard 6:0 4:5 3:5").out, "Intervals: 1 b3 #5 (Em#5)\nAlso: C/E\n");
  EXPECT_EQ(Cli(ini, "identify --tuning Standard 5:3 4:0 3:1").out.find("Also:"), std::string::npos);
}

// A capo at 2 makes the shapes of A those of G, two semitones higher.
TEST_F(SpellingAndCapo, ShapesCountFretsFromTheCapoAndSpellTheirNotes) {
  const fs::path ini = Fixture("shapes_worked_examples.ini");
  const auto shapes = [&](const std::string& arguments) {
    const CliRun run = Cli(ini, "shapes --limit 0 --json --tuning Standard --chord maj " + arguments);
    // EXPECT and not ASSERT, because the lambda returns a value and a fatal assertion can only
    // stand in a function that returns void.
    EXPECT_EQ(run.exitCode, 0) << arguments << ": " << run.err;
    return nlohmann::json::parse(run.out)["shapes"];
  };
  const auto raised = shapes("--key A --capo 2");
  const auto open = shapes("--key G");
  ASSERT_EQ(raised.size(), open.size());
  // Without this check two empty lists would pass, as the loop below would compare nothing.
  ASSERT_FALSE(raised.empty());
  for (std::size_t i = 0; i < raised.size(); ++i) {
    EXPECT_EQ(raised[i]["frets"], open[i]["frets"]);
    EXPECT_EQ(raised[i]["intervals"], open[i]["intervals"]);
  }

  const auto flat = shapes("--key Db --spelling key");
  const auto sharp = shapes("--key Db --spelling sharps");
  ASSERT_FALSE(flat.empty());
  for (const auto& note : flat[0]["notes"]) {
    // Muted strings have null in place of a note and carry no name to check.
    if (note.is_null()) continue;
    const std::string name = note.get<std::string>();
    // Compared by prefix, since an octave number follows the name. Db major has the notes Db, F
    // and Ab.
    EXPECT_TRUE(name.starts_with("Db") || name.starts_with("F") || name.starts_with("Ab")) << name;
  }
  for (const auto& note : sharp[0]["notes"]) {
    if (note.is_null()) continue;
    // Searches for the lower-case flat sign, so the note name B would not match.
    EXPECT_EQ(note.get<std::string>().find('b'), std::string::npos) << note;
  }
}

TEST_F(SpellingAndCapo, CheckReportsSettingsReadOtherwiseThanWritten) {
  const CliRun run = Cli(WithParameters("Spelling=german\nCapo=15\n"), "check");
  EXPECT_EQ(run.exitCode, 1);
  // Each replaced setting gets its own line, and exit code 1 tells this apart from a refused
  // command, which ends with 2.
  EXPECT_EQ(run.out, "Unknown Spelling \"german\", classic used\nCapo out of 0..11, set to 0\n");
  // Both values are accepted: Key with a capital is read without complaint, and 11 is the highest
  // capo.
  EXPECT_EQ(Cli(WithParameters("Spelling=Key\nCapo=11\n"), "check").exitCode, 0);
}

}  // namespace
