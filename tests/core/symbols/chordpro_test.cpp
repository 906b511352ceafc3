#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/symbols/chordpro_define.h"
#include "core/symbols/chordpro_song.h"

namespace fretwise {
namespace {

using Names = std::vector<std::string>;

TEST(ChordProSongText, TheDefinesGoAfterTheHeaderAndEveryByteStays) {
  struct Case {
    const char* what;
    const char* song;
    const char* written;
  } const cases[] = {
      {"header, comment and blank line", "{title: T}\n# c\n{key: G}\n\n[G]la\n",
       "{title: T}\n# c\n{key: G}\n{define: G}\n\n[G]la\n"},
      {"no header", "[G]la\n{title: late}\n", "{define: G}\n[G]la\n{title: late}\n"},
      {"a section ends the header", "{t:T}\n{start_of_chorus}\n{artist: A}\n[G]la\n",
       "{t:T}\n{define: G}\n{start_of_chorus}\n{artist: A}\n[G]la\n"},
      {"line ends kept", "{title: T}\r\n[G]la\r\n", "{title: T}\r\n{define: G}\n[G]la\r\n"},
      {"only a header, no last line end", "{title: T}", "{title: T}\n{define: G}\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(WithLinesAfterHeader(c.song, {"{define: G}"}), c.written) << c.what;
}

TEST(ChordProSongText, FindsTheChordsOfLyricsAndGridsOnly) {
  const SongChords chords = ChordsOfSong(
      "{title: [X]}\n[Am]one [ G/B ]two[Am] [N.C.][*Coda] [\n# [Bb]\n{define Dm base-fret 1 frets x x 0 2 3 1}\n"
      "{chord: E7}\n{start_of_tab}\n[F]\n{end_of_tab}\n{start_of_grid}\n||: C . . . | C7 . / . :|| %  |2 NC |.\n"
      "{end_of_grid}\n[C]\n");
  EXPECT_EQ(chords.used, (Names{"Am", "G/B", "C", "C7"}));
  EXPECT_EQ(chords.defined, (Names{"Dm", "E7"}));
}

TEST(ChordProDefine, ReadsBackWhatItWrites) {
  Shape barre;
  barre.frets = {-1, 7, 9, 9, 8, 7};
  barre.fingers = {0, 1, 3, 4, 2, 1};
  barre.lowestFret = 7;
  Shape open;
  open.frets = {-1, 3, 2, 0, 1, 0};
  open.fingers = {0, 3, 2, 0, 1, 0};
  open.lowestFret = 1;
  EXPECT_EQ(DefineDirective("D/F#", barre), "{define: D/F# base-fret 7 frets x 1 3 3 2 1 fingers 0 1 3 4 2 1}");
  EXPECT_EQ(DefineDirective("C", open, DefineFingers::Left), "{define: C base-fret 1 frets x 3 2 0 1 0}");
  for (const Shape& shape : {barre, open}) {
    const auto read = ReadDefineDirective(DefineDirective("X", shape));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->frets, shape.frets);
    EXPECT_EQ(read->fingers, shape.fingers);
  }
  // Other writers' forms: no colon, N or - for none.
  const auto other = ReadDefineDirective("  {define Am base-fret 1 frets N 0 2 2 1 0 fingers - - 2 3 1 -}\r");
  ASSERT_TRUE(other);
  EXPECT_EQ(other->frets, (std::vector<int>{-1, 0, 2, 2, 1, 0}));
  EXPECT_EQ(other->fingers, (std::vector<int>{0, 0, 2, 3, 1, 0}));
  for (const char* bad : {"{define: Am frets 0 2}", "{define: Am base-fret 0 frets 0}", "{define: Am base-fret 1 frets}",
                          "{define: Am base-fret 1 frets 0 2 fingers 1}", "{define: Am base-fret 1 frets 0 q}",
                          "[Am]la", "{title: Am base-fret 1 frets 0}"}) {
    EXPECT_FALSE(ReadDefineDirective(bad)) << bad;
  }
}

}  // namespace
}  // namespace fretwise
