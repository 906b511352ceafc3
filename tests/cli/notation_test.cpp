#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/batch_process.h"
#include "support/run_program.h"
#include "support/scratch_dir.h"
#include "support/text_file.h"

namespace {

namespace fs = std::filesystem;
using CliRun = fretwise::testing::ProgramRun;

class NotationOption : public ::testing::Test {
 protected:
  // The key-line fixture spelled by the key, as the starter catalogue spells.
  fs::path Ini(const std::string& lines = "") {
    std::string text = fretwise::testing::ReadText(fs::path(FRETWISE_FIXTURES) / "spelling_key_lines.ini");
    text.insert(text.find("[Parameter]\n") + 12, "Spelling=key\n" + lines);
    const fs::path ini = dir_ / "FRETWISE.INI";
    fretwise::testing::WriteText(ini, text);
    return ini;
  }
  static CliRun Cli(const fs::path& ini, const std::string& arguments) {
    std::vector<std::string> argv = fretwise::testing::Words(arguments);
    argv.insert(argv.begin(), {FRETWISE_CLI, "--ini", ini.string()});
    return fretwise::testing::RunProgram(argv);
  }
  static std::vector<std::string> Lines(const std::string& out) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < out.size();) {
      const std::size_t end = out.find('\n', start);
      lines.push_back(out.substr(start, end - start));
      start = end == std::string::npos ? out.size() : end + 1;
    }
    return lines;
  }

  fretwise::testing::ScratchDir dir_;
};

constexpr const char* kView = " --tuning Standard --fd 2 --rs 1";

TEST_F(NotationOption, GermanReadsHAsBAndWritesTheViewInItsNames) {
  const CliRun run = Cli(Ini(), std::string("voicings --key H --chord maj7 --notation German") + kView);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  EXPECT_EQ(lines[0], "* Fretboard view for: H maj7");
  EXPECT_EQ(lines[2], "For key H: H D# F# A# ");
  EXPECT_EQ(lines[3], "Tuning = Standard (E2 A2 D3 G3 H3 E4)");
  EXPECT_THAT(run.out, ::testing::HasSubstr("[ 2]H3:"));
}

TEST_F(NotationOption, TheSettingsFileChoosesItAndTheOptionOverridesItForOneCommand) {
  const fs::path ini = Ini("Notation=Solfege\n");
  const CliRun fromFile = Cli(ini, std::string("voicings --key Sib --chord maj7") + kView);
  ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err;
  EXPECT_EQ(Lines(fromFile.out)[2], "For key Sib: Sib Re Fa La ");
  EXPECT_EQ(Lines(fromFile.out)[3], "Tuning = Standard (Mi2 La2 Re3 Sol3 Si3 Mi4)");
  // English keys still read where the notation has no name of their own.
  const CliRun english = Cli(ini, std::string("voicings --key Bb --chord maj7 --notation Dutch") + kView);
  ASSERT_EQ(english.exitCode, 0) << english.err;
  EXPECT_EQ(Lines(english.out)[2], "For key Bes: Bes D F A ");
  // A name of no system is refused; the error lists the keys as the notation writes them.
  const CliRun h = Cli(ini, std::string("voicings --key H --chord maj7 --notation Solfege") + kView);
  EXPECT_EQ(h.exitCode, 2);
  EXPECT_EQ(h.err,
            "fretwise-cli: unknown key: H (keys: Do Do# Reb Re Re# Mib Mi Fa Fa# Solb Sol Sol# Lab La La# Sib Si)\n");
  const CliRun plain = Cli(ini, std::string("voicings --key H --chord maj7 --notation English") + kView);
  EXPECT_EQ(plain.err, "fretwise-cli: unknown key: H\n");
  const CliRun bad = Cli(ini, std::string("voicings --key C --chord maj7 --notation Latin") + kView);
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_THAT(bad.err, ::testing::HasSubstr("unknown notation: Latin"));
}

TEST_F(NotationOption, SymbolsFinderAndShapesSpeakTheNotation) {
  const fs::path ini = Ini();
  const CliRun symbol = Cli(ini, std::string("voicings --symbol Re/Fa# --notation Solfege") + kView);
  ASSERT_EQ(symbol.exitCode, 0) << symbol.err;
  EXPECT_EQ(Lines(symbol.out)[0], "* Fretboard view for: Re maj");
  const CliRun finder = Cli(ini, "identify --notation German --tuning Standard 5:2 4:4 3:4 2:4");
  ASSERT_EQ(finder.exitCode, 0) << finder.err;
  EXPECT_EQ(Lines(finder.out)[0], "Intervals: 1 3 5 (Hmaj)");
  EXPECT_EQ(Lines(finder.out)[1], "Also: Ebm#5/H");
  const CliRun shapes = Cli(ini, "shapes --key Fis --chord m7 --tuning Standard --limit 1 --notation Dutch");
  ASSERT_EQ(shapes.exitCode, 0) << shapes.err;
  EXPECT_THAT(shapes.out, ::testing::HasSubstr("  Fis2 A2 E3 A3 Cis4 Fis4  1 b3 b7 b3 5 1"));
}

TEST_F(NotationOption, AutoFollowsTheLanguageOfTheEnvironment) {
  const fs::path ini = Ini("Notation=Auto\n");
  const std::vector<std::string> argv = {FRETWISE_CLI, "--ini", ini.string(), "voicings", "--key", "Bb", "--chord",
                                         "maj7", "--tuning", "Standard", "--fd", "2", "--rs", "1"};
  struct Case {
    std::map<std::string, std::string> env;
    const char* keyLine;
  } const cases[] = {
      {{{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "de_AT.UTF-8"}}, "For key B: B D F A "},
      {{{"LANGUAGE", "nl:en"}, {"LANG", "de_DE.UTF-8"}}, "For key Bes: Bes D F A "},
      {{{"LANGUAGE", ""}, {"LC_ALL", "it_IT.UTF-8"}}, "For key Sib: Sib Re Fa La "},
      {{{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "C.UTF-8"}}, "For key Bb: Bb D F A "},
  };
  for (const Case& c : cases) {
    const CliRun run = fretwise::testing::RunProgram(argv, c.env);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Lines(run.out)[2], c.keyLine);
  }
}

TEST_F(NotationOption, AChordProSongKeepsItsGermanNames) {
  const fs::path song = dir_ / "lied.cho";
  fretwise::testing::WriteText(song, "{title: Lied}\n[H7]Eins [B]zwei [Fis/Ais]drei\n");
  const CliRun run = Cli(Ini(), "chordpro " + song.string() + " --tuning Standard --notation German");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_THAT(run.out, ::testing::HasSubstr("{define: H7 base-fret 1 frets x 2 1 2 0 2"));
  EXPECT_THAT(run.out, ::testing::HasSubstr("{define: B base-fret 1 frets x 1 3 3 3 1"));  // B flat
  EXPECT_THAT(run.out, ::testing::HasSubstr("{define: Fis/Ais "));
  EXPECT_THAT(run.out, ::testing::HasSubstr("[H7]Eins [B]zwei [Fis/Ais]drei\n"));
}

TEST_F(NotationOption, ABatchLineNamesItsNotationAndTheNextOneIsAsTheFileSays) {
  fretwise::testing::BatchProcess batch(FRETWISE_CLI, Ini());
  const nlohmann::json solfege = nlohmann::json::parse(batch.Ask(
      R"({"shapes": {"key": "Sib", "chord": "maj7", "tuning": "Standard", "limit": 1, "notation": "Solfege"}})"));
  EXPECT_EQ(solfege["key"], "Bb");
  EXPECT_EQ(solfege["key_written"], "Sib");
  const std::string plain = batch.Ask(R"({"shapes": {"key": "Bb", "chord": "maj7", "tuning": "Standard", "limit": 1}})");
  EXPECT_EQ(plain.find("_written"), std::string::npos) << plain;
  EXPECT_EQ(nlohmann::json::parse(batch.Ask(R"({"shapes": {"key": "Sib", "chord": "maj7", "tuning": "Standard"}})")),
            nlohmann::json::parse(R"({"error": "unknown key: Sib"})"));
}

TEST_F(NotationOption, JsonKeepsTheEnglishNames) {
  const fs::path ini = Ini();
  const std::string view = std::string("voicings --key Bb --chord maj7") + kView + " --json";
  const CliRun english = Cli(ini, view);
  const CliRun german = Cli(ini, view + " --notation German");
  ASSERT_EQ(german.exitCode, 0) << german.err;
  const nlohmann::json json = nlohmann::json::parse(german.out);
  EXPECT_EQ(json["header"][0], "* Fretboard view for: Bb maj7");
  EXPECT_EQ(json["play_list"], nlohmann::json({"Bb4", "D5", "F5", "A5"}));
  const nlohmann::json plain = nlohmann::json::parse(english.out);
  for (const char* field : {"header", "play_list"}) EXPECT_EQ(json[field], plain[field]) << field;
  for (std::size_t b = 0; b < plain["blocks"].size(); ++b) {
    EXPECT_EQ(json["blocks"][b]["title"], plain["blocks"][b]["title"]);
    for (std::size_t t = 0; t < plain["blocks"][b]["strings"].size(); ++t) {
      EXPECT_EQ(json["blocks"][b]["strings"][t]["label"], plain["blocks"][b]["strings"][t]["label"]);
    }
  }
  EXPECT_EQ(Cli(ini, view + " --notation English").out, english.out);
  // What a person reads follows in fields of the notation's own.
  EXPECT_EQ(json["notation"], "German");
  EXPECT_EQ(json["header_written"][0], "* Fretboard view for: B maj7");
  EXPECT_EQ(json["header_written"][3], "Tuning = Standard (E2 A2 D3 G3 H3 E4)");
  EXPECT_EQ(json["blocks"][0]["strings"][1]["label_written"], "[ 2]H3:   ");
  EXPECT_EQ(json["play_list_written"], nlohmann::json({"B4", "D5", "F5", "A5"}));

  const nlohmann::json shapes =
      nlohmann::json::parse(Cli(ini, "shapes --key Fis --chord m7 --tuning Standard --limit 1 --json --notation Dutch").out);
  EXPECT_EQ(shapes["key"], "F#");
  EXPECT_EQ(shapes["key_written"], "Fis");
  EXPECT_EQ(shapes["shapes"][0]["notes"][0], "F#2");
  EXPECT_EQ(shapes["shapes"][0]["notes_written"][0], "Fis2");

  const nlohmann::json found =
      nlohmann::json::parse(Cli(ini, "identify --json --notation German --tuning Standard 5:2 4:4 3:4 2:4").out);
  EXPECT_EQ(found["chord"], "Bmaj");
  EXPECT_EQ(found["result_written"], "Intervals: 1 3 5 (Hmaj)");
  EXPECT_EQ(found["labels"][1]["note"], "B");
  EXPECT_EQ(found["labels"][1]["note_written"], "H");
  EXPECT_EQ(found["names"][0]["name"], "B");
  EXPECT_EQ(found["names"][0]["name_written"], "H");
  const std::string plainFound = Cli(ini, "identify --json --tuning Standard 5:2 4:4 3:4 2:4").out;
  EXPECT_EQ(plainFound.find("_written"), std::string::npos);
}

}  // namespace
