#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/symbols/chordpro_define.h"
#include "support/run_program.h"
#include "support/scratch_dir.h"
#include "support/text_file.h"

namespace {

using CliRun = fretwise::testing::ProgramRun;
using fretwise::DefinedChord;
using fretwise::ReadDefineDirective;

const std::string kStarter = std::string(FRETWISE_FIXTURES) + "/../../resources/FRETWISE.INI";
const std::string kSong = std::string(FRETWISE_FIXTURES) + "/song_ten_chords.cho";

CliRun Cli(const std::vector<std::string>& arguments) {
  std::vector<std::string> argv{FRETWISE_CLI, "--ini", kStarter};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return fretwise::testing::RunProgram(argv);
}

using fretwise::testing::Lines;

// The frets and fingers of the best shape the shapes command lists (bass
// empty: its default).
DefinedChord BestShape(const std::string& symbol, const std::string& tuning, const std::string& bass) {
  std::vector<std::string> arguments{"shapes", "--symbol", symbol, "--tuning", tuning, "--json", "--limit", "1"};
  if (!bass.empty()) arguments.insert(arguments.end(), {"--bass", bass});
  const CliRun run = Cli(arguments);
  const auto shapes = nlohmann::json::parse(run.out)["shapes"];
  DefinedChord chord;
  chord.name = symbol;
  if (shapes.empty()) return chord;
  chord.frets = shapes[0]["frets"].get<std::vector<int>>();
  chord.fingers = shapes[0]["fingers"].get<std::vector<int>>();
  return chord;
}

TEST(ShapesChordPro, WritesEachShapeAsADefineDirective) {
  const CliRun run = Cli({"shapes", "--key", "C", "--chord", "maj", "--tuning", "Standard", "--chordpro", "--limit", "2"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Lines(run.out), (std::vector<std::string>{"{define: C base-fret 1 frets x 3 2 0 1 0 fingers 0 3 2 0 1 0}",
                                                      "{define: C base-fret 1 frets x 3 2 0 1 3 fingers 0 3 2 0 1 4}"}));
  // Up the neck the frets count from the base fret; the name is the symbol asked for.
  const CliRun high = Cli({"shapes", "--symbol", "Bbmaj7/D", "--tuning", "Standard", "--chordpro", "--limit", "0",
                           "--no-fingers"});
  ASSERT_EQ(high.exitCode, 0) << high.err;
  bool upTheNeck = false;
  for (const std::string& line : Lines(high.out)) {
    const auto read = ReadDefineDirective(line);
    ASSERT_TRUE(read) << line;
    EXPECT_EQ(read->name, "Bbmaj7/D");
    EXPECT_TRUE(read->fingers.empty());
    upTheNeck = upTheNeck || read->baseFret > 1;
  }
  EXPECT_TRUE(upTheNeck);
  // Without a symbol, the name is written in the notation the parser reads.
  const CliRun named = Cli({"shapes", "--key", "A", "--chord", "m7b5", "--tuning", "Standard", "--chordpro", "--limit", "1"});
  EXPECT_THAT(named.out, ::testing::StartsWith("{define: Am7b5 base-fret "));
}

TEST(ChordProSong, DefinesEveryChordAfterTheHeaderAndReadsBackAsTheShapes) {
  for (const std::string tuning : {"Standard", "Ukulele"}) {
    SCOPED_TRACE(tuning);
    const CliRun run = Cli({"chordpro", kSong, "--tuning", tuning});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, ::testing::HasSubstr("fretwise-cli: no catalogue chord for C7(b9,#11): 1 3 5 b7 b9 #11\n"));

    // The song unchanged, with the defines after its four header lines.
    const std::string song = fretwise::testing::ReadText(kSong);
    const std::vector<std::string> in = Lines(song);
    const std::vector<std::string> out = Lines(run.out);
    std::vector<std::string> kept;
    std::vector<DefinedChord> defines;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const auto read = ReadDefineDirective(out[i]);
      if (read && i >= 4 && read->name != "Em7") {
        EXPECT_LT(i, 4 + 10u) << "a define after the header: " << out[i];
        defines.push_back(*read);
      } else {
        kept.push_back(out[i]);
      }
    }
    EXPECT_EQ(kept, in);

    // Every chord once, in order of first use; the song's own Em7 kept; the
    // one the catalogue lacks left out; each the best shape, its bass honoured.
    std::vector<std::string> names;
    for (const DefinedChord& d : defines) names.push_back(d.name);
    std::vector<std::string> expected{"G", "D/F#", "Cmaj7", "Am7", "G/B", "C/Bb", "D7sus4", "Bbmaj7/D", "E7#9"};
    std::vector<std::string> unplaced;
    for (const std::string& error : Lines(run.err)) {
      if (error.starts_with("fretwise-cli: no shape of ")) unplaced.push_back(error.substr(26, error.find(" on ") - 26));
    }
    std::erase_if(expected, [&](const std::string& n) { return std::find(unplaced.begin(), unplaced.end(), n) != unplaced.end(); });
    EXPECT_EQ(names, expected);
    EXPECT_EQ(Lines(run.err).size(), 1 + unplaced.size()) << run.err;
    if (tuning == "Standard") {
      EXPECT_TRUE(unplaced.empty()) << run.err;
    }
    for (DefinedChord d : defines) {
      const bool slash = d.name.find('/') != std::string::npos;
      DefinedChord best = BestShape(d.name, tuning, "");
      if (best.frets.empty() && !slash) best = BestShape(d.name, tuning, "any");
      d.baseFret = 1;
      EXPECT_EQ(d, best);
    }
  }
}

TEST(ChordProSong, ChordsOnlyFromLyricsAndGridsAndUnreadableOnesListed) {
  fretwise::testing::ScratchDir dir;
  const auto song = dir / "song.cho";
  fretwise::testing::WriteText(song,
                               "{t: Marks}\n[Am]a [N.C.]b [*Coda]c [Hm]d\n{c: [F] in a comment directive}\n"
                               "# [Bb] in a comment\n{sot}\n[E] in a tab\n{eot}\n{sog}\n|: Dm . | % . :| |2 G |.\n{eog}\n");
  const CliRun run = Cli({"chordpro", song.string(), "--tuning", "Standard", "--no-fingers"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "fretwise-cli: cannot read chord symbol \"Hm\": it must start with its root, one of C C# Db D "
                     "D# Eb E F F# Gb G G# Ab A A# Bb B\n");
  std::vector<std::string> names;
  for (const std::string& line : Lines(run.out)) {
    if (const auto read = ReadDefineDirective(line)) names.push_back(read->name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Am", "Dm", "G"}));
  EXPECT_EQ(Lines(run.out)[1], "{define: Am base-fret 1 frets x 0 2 2 1 0}");

  EXPECT_EQ(Cli({"chordpro", (dir / "missing.cho").string(), "--tuning", "Standard"}).exitCode, 2);
  const CliRun clean = Cli({"chordpro", song.string(), "--tuning", "No Such Tuning"});
  EXPECT_EQ(clean.exitCode, 2);
  EXPECT_EQ(clean.out, "");
}

TEST(ChordProSong, ChordiiRendersTheGuitarSongWithoutAnUnknownChord) {
  fretwise::testing::ScratchDir dir;
  const CliRun written = Cli({"chordpro", kSong, "--tuning", "Standard", "--no-fingers"});
  ASSERT_EQ(written.exitCode, 1) << written.err;
  const auto song = dir / "written.cho";
  fretwise::testing::WriteText(song, written.out);
  const CliRun chordii = fretwise::testing::RunProgram({"chordii", "-o", (dir / "song.ps").string(), song.string()});
  if (chordii.exitCode == 127) GTEST_SKIP() << "chordii is not installed (scripts/setup installs it)";
  EXPECT_EQ(chordii.exitCode, 0) << chordii.err;
  EXPECT_THAT(chordii.err, ::testing::Not(::testing::HasSubstr("syntax error")));
  for (const std::string& line : Lines(written.out)) {
    if (const auto read = ReadDefineDirective(line)) {
      EXPECT_THAT(chordii.err, ::testing::Not(::testing::HasSubstr("'" + read->name + "'"))) << chordii.err;
    }
  }
  // The one chord without a define is the one chordii names.
  EXPECT_THAT(chordii.err, ::testing::HasSubstr("'C7(b9,#11)' has never been defined"));
  EXPECT_GT(std::filesystem::file_size(dir / "song.ps"), 0u);
}

}  // namespace
