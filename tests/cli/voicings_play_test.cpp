#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/scratch_dir.h"
#include "support/text_file.h"

namespace {

namespace fs = std::filesystem;
using fretwise::testing::ReadText;
using CliRun = fretwise::testing::ProgramRun;

class VoicingsAndPlay : public ::testing::Test {
 protected:
  // Runs the command line on a fixture (read, never written): the words of
  // arguments, then the arguments of after as they stand.
  static CliRun Cli(const char* fixture, const std::string& arguments, const std::vector<std::string>& after = {}) {
    std::vector<std::string> argv = fretwise::testing::Words(arguments);
    argv.insert(argv.begin(), {FRETWISE_CLI, "--ini", std::string(FRETWISE_FIXTURES) + "/" + fixture});
    // Appended after the split words, so a path in after stays one argument even if the scratch
    // folder's name contains a space.
    argv.insert(argv.end(), after.begin(), after.end());
    return fretwise::testing::RunProgram(argv);
  }

  fretwise::testing::ScratchDir dir_;
};

constexpr const char* kViews = "view_worked_examples.ini";

TEST_F(VoicingsAndPlay, TextShowsTheHeaderThenEachBlockWithItsStrings) {
  const CliRun run = Cli(kViews, "voicings --key C --chord maj --tuning Standard --fd 2 --rs 2");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The column before the bar is the open string and the eleven after it are frets 1 to 11. In the
  // first block E4 has 1 at fret 8, which is C5, and A2 has 3 at fret 7 and 5 at fret 10, which
  // are E3 and G3. --rs 2 gives two blocks, with the root on string 6 and then on string 5.
  EXPECT_EQ(run.out,
            "* Fretboard view for: C maj\n"
            "Interval structure: 1 3 5\n"
            "For key C: C E G \n"
            "Tuning = Standard (E2 A2 D3 G3 B3 E4)\n"
            "\n"
            "Root/bass note on string 6 (E2)\n"
            "[ 1]E4:       - |   -   -   -   -   -   -   -   1   -   -   -\n"
            "[ 2]B3:       - |   -   -   -   -   -   -   -   5   -   -   -\n"
            "[ 3]G3:       - |   -   -   -   -   -   -   -   -   3   -   -\n"
            "[ 4]D3:       - |   -   -   -   -   -   -   -   -   -   1   -\n"
            "[ 5]A2:       - |   -   -   -   -   -   -   3   -   -   5   -\n"
            "[ 6]E2:       - |   -   -   -   -   -   -   -   1   -   -   -\n"
            "\n"
            "Root/bass note on string 5 (A2)\n"
            "[ 1]E4:       - |   -   -   5   -   -   -   -   -   -   -   -\n"
            "[ 2]B3:       - |   1   -   -   -   3   -   -   -   -   -   -\n"
            "[ 3]G3:       - |   -   -   -   -   1   -   -   -   -   -   -\n"
            "[ 4]D3:       - |   -   3   -   -   5   -   -   -   -   -   -\n"
            "[ 5]A2:       - |   -   -   1   -   -   -   -   -   -   -   -\n"
            "[ 6]E2:       - |   -   -   5   -   -   -   -   -   -   -   -\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(VoicingsAndPlay, StrictTextMarksTheHeaderAndTheMutedStrings) {
  const CliRun run = Cli(kViews, "voicings --key E --chord maj --tuning Standard --fd 2 --rs 1 --strict");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The sounding notes are the open E2, the root, and A2 at fret 2, which is B2, the fifth. The
  // other four strings carry X after their label and have no mark in any column, the open one
  // included.
  EXPECT_EQ(run.out,
            "* Fretboard view for: E maj (strict)\n"
            "Interval structure: 1 3 5\n"
            "For key E: E G# B \n"
            "Tuning = Standard (E2 A2 D3 G3 B3 E4)\n"
            "\n"
            "Root/bass note on string 6 (E2)\n"
            "[ 1]E4: X     - |   -   -   -   -   -   -   -   -   -   -   -\n"
            "[ 2]B3: X     - |   -   -   -   -   -   -   -   -   -   -   -\n"
            "[ 3]G3: X     - |   -   -   -   -   -   -   -   -   -   -   -\n"
            "[ 4]D3: X     - |   -   -   -   -   -   -   -   -   -   -   -\n"
            "[ 5]A2:       - |   -   5   -   -   -   -   -   -   -   -   -\n"
            "[ 6]E2:       1 |   -   -   -   -   -   -   -   -   -   -   -\n");
}

TEST_F(VoicingsAndPlay, JsonHoldsHeaderBlocksAndThePlayList) {
  const CliRun run = Cli(kViews, "voicings --key C --chord maj --tuning Standard --fd 2 --rs 6 --json");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const nlohmann::json json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["header"], nlohmann::json::array({"* Fretboard view for: C maj", "Interval structure: 1 3 5",
                                                   "For key C: C E G ", "Tuning = Standard (E2 A2 D3 G3 B3 E4)"}));
  // The play list holds the chord's notes, not those of a block: six blocks are shown, but C4, E4
  // and G4 are listed once.
  EXPECT_EQ(json["play_list"], nlohmann::json::array({"C4", "E4", "G4"}));
  ASSERT_EQ(json["blocks"].size(), 6u);
  // Blocks go from the root on string 6 down to string 1, while the strings within a block go from
  // 1 up to 6. A strings index is therefore one less than the string number.
  for (int b = 0; b < 6; ++b) {
    const auto& block = json["blocks"][b];
    EXPECT_EQ(block["root_string"], 6 - b);
    ASSERT_EQ(block["strings"].size(), 6u);
    for (int t = 0; t < 6; ++t) {
      EXPECT_EQ(block["strings"][t]["string"], t + 1);
      // Twelve positions: the open string and frets 1 to 11.
      EXPECT_EQ(block["strings"][t]["frets"].size(), 12u);
    }
  }
  const auto& first = json["blocks"][0];
  EXPECT_EQ(first["title"], "Root/bass note on string 6 (E2)");
  EXPECT_EQ(first["strings"][4]["label"], "[ 5]A2:   ");
  // The index is the fret, and null means that no note is shown there. On A2 the third stands at 7
  // and the fifth at 10, as in the first block of the text form.
  EXPECT_EQ(first["strings"][4]["frets"],
            nlohmann::json::parse(R"([null, null, null, null, null, null, null, "3", null, null, "5", null])"));
}

// The play list names what sounds: the chord built on the key, whatever the
// root strings' passes leave behind when the structure does not start at 1.
TEST_F(VoicingsAndPlay, JsonPlayListNamesTheKeysChordWhenTheFirstIntervalIsNotTheRoot) {
  struct Case {
    const char* arguments;
    const char* tuning;
    std::vector<std::string> names;
  };
  const std::vector<Case> cases = {
      {"--key F# --chord minv --fd 11 --rs 2", "Drop D", {"C#4", "F#4", "A4"}},
      {"--key F --chord minv --fd 11 --rs 6", "Half Step Down", {"C4", "F4", "G#4"}},
      {"--key F --chord minv --fd 11 --rs 6 --spelling key", "Half Step Down", {"C4", "F4", "Ab4"}},
      {"--key D --chord rootless7 --fd 4 --rs 6", "Standard", {"F#4", "A4", "C5"}},
  };
  for (const Case& c : cases) {
    const CliRun run = Cli("play_list_first_interval_not_root.ini", std::string("voicings --json ") + c.arguments,
                           {"--tuning", c.tuning});
    ASSERT_EQ(run.exitCode, 0) << c.arguments << ": " << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["play_list"], nlohmann::json(c.names)) << c.arguments;
  }
}

TEST_F(VoicingsAndPlay, JsonWritesNamesOfAnyBytesAsTheJsonLibraryDoes) {
  // Names are bytes: quotes, backslashes and control bytes are escaped, UTF-8
  // kept and what is not UTF-8 replaced, exactly as the library would dump them.
  const std::vector<std::string> names = {"q\"uote", "back\\slash", "\x01a", "tab\there", "caf\xc3\xa9",
                                          "\xff\xfe", "cut\xe2\x82", "\x7f"};
  std::string ini = "[Chords]\n";
  // The name goes into the file byte for byte, and the same bytes are passed as the --chord
  // argument below, so the lookup has to match them unchanged.
  for (const std::string& name : names) ini += name + "=1 3 5\n";
  ini += "[Tunings]\nStandard=6 E2 A2 D3 G3 B3 E4\n";
  const fs::path file = dir_.Path() / "FRETWISE.INI";
  fretwise::testing::WriteText(file, ini);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    // Calls the program directly, since the file is not a fixture and splitting into words would
    // cut the name that contains a tab.
    const CliRun run = fretwise::testing::RunProgram({FRETWISE_CLI, "--ini", file.string(), "voicings", "--key", "C",
                                                      "--chord", name, "--tuning", "Standard", "--fd", "2", "--rs",
                                                      "6", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The arguments ask for compact output, no escaping of characters beyond ASCII, and a
    // replacement character for invalid UTF-8 instead of an exception.
    const std::string title = nlohmann::json("* Fretboard view for: C " + name)
                                  .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Compares the raw text, because a parsed value would look the same whichever escapes were
    // used. The check after it covers the rest of the output, which must be valid JSON as a whole.
    EXPECT_THAT(run.out, ::testing::StartsWith("{\"header\":[" + title + ","));
    EXPECT_TRUE(nlohmann::json::accept(run.out));
  }
}

TEST_F(VoicingsAndPlay, UnknownSelectionsAreRefusedByName) {
  struct Case {
    const char* arguments;
    const char* message;
  } const cases[] = {
      {"--key C --chord nosuch --tuning Standard --fd 2 --rs 6", "unknown chord: nosuch"},
      {"--key C --chord maj --tuning Nosuch --fd 2 --rs 6", "unknown tuning: Nosuch"},
      {"--key H --chord maj --tuning Standard --fd 2 --rs 6", "unknown key: H"},
      {"--key C --chord Majj --tuning Standard --fd 2 --rs 6", "unknown chord: Majj"},
  };
  for (const Case& c : cases) {
    for (const char* command : {"voicings ", "play --midi-log /dev/null "}) {
      SCOPED_TRACE(std::string(command) + c.arguments);
      const CliRun run = Cli(kViews, command + std::string(c.arguments));
      EXPECT_EQ(run.exitCode, 2);
      EXPECT_THAT(run.err, ::testing::HasSubstr(c.message));
      EXPECT_EQ(run.out, "");
    }
  }
}

// A chord the file defines is never "unknown": STRICT says why it leaves it out.
TEST_F(VoicingsAndPlay, StrictNamesWhyItLeavesAChordOut) {
  const CliRun run = Cli("catalogue_each_rejection.ini", "voicings --strict --key C --chord rootless --tuning Standard --fd 2 --rs 6");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, "fretwise-cli: chord rootless has no root interval 1, so --strict leaves it out\n");
  const CliRun bad = Cli("catalogue_each_rejection.ini", "voicings --strict --key C --chord bad --tuning Standard --fd 2 --rs 6");
  EXPECT_EQ(bad.err, "fretwise-cli: chord bad is in the settings file but its entry is rejected (check says why)\n");
}

TEST_F(VoicingsAndPlay, PlayLogsTheChordAndItsSilencing) {
  for (const char* arpeggio : {"", " --arpeggio"}) {
    SCOPED_TRACE(arpeggio);
    // The second pass uses the same path and expects the same seven lines, so play has to replace
    // an existing log and not append to it.
    const fs::path log = dir_ / "midi.log";
    const CliRun run = Cli("play_midi_defaults_time_zero.ini",
                           std::string("play --key C --chord maj --tuning Standard --fd 2 --rs 6") + arpeggio,
                           {"--midi-log", log.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Each line is a MIDI message in hex with the status byte last. C1 is a program change and 91
    // a note-on, both on channel 2. 3C, 40 and 43 are the notes 60, 64 and 67, or C4, E4 and G4,
    // first at velocity 7F. A note-on with velocity 0 ends a note, so the last three lines silence
    // the chord.
    EXPECT_EQ(ReadText(log),
              "000001C1\n007F3C91\n007F4091\n007F4391\n"
              "00003C91\n00004091\n00004391\n");
  }
}

// A disk that fills up under the log, as a file size limit of zero blocks
// makes it: the play says so and fails rather than leave a short log behind.
TEST_F(VoicingsAndPlay, ALogThatCannotBeWrittenToTheEndFailsThePlay) {
  const fs::path log = dir_ / "midi.log";
  const CliRun run = fretwise::testing::RunProgram(
      {"/bin/sh", "-c", "trap '' XFSZ; ulimit -f 0 && exec \"$0\" \"$@\"", FRETWISE_CLI, "--ini",
       std::string(FRETWISE_FIXTURES) + "/play_midi_defaults_time_zero.ini", "play", "--key", "C", "--chord", "maj",
       "--tuning", "Standard", "--fd", "2", "--rs", "6", "--midi-log", log.string()});
  EXPECT_EQ(run.exitCode, 2) << run.err;
  EXPECT_THAT(run.err, ::testing::HasSubstr("cannot write MIDI log " + log.string() + ": File too large"));
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

TEST_F(VoicingsAndPlay, AnUnwritableLogIsRefused) {
  // The folder missing does not exist, and play reports this instead of creating it.
  const CliRun run = Cli("play_midi_defaults_time_zero.ini", "play --key C --chord maj --tuning Standard --fd 2 --rs 6",
                         {"--midi-log", (dir_ / "missing" / "midi.log").string()});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_THAT(run.err, ::testing::HasSubstr("cannot write MIDI log"));
}

}  // namespace
