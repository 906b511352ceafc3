#include "core/settings/private_profile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>

#include "core/settings/settings_file_problem.h"
#include "support/folder_entries.h"
#include "support/scratch_dir.h"
#include "support/text_file.h"

namespace fretwise {
namespace {

namespace fs = std::filesystem;
using testing::FolderEntries;
using testing::ReadText;
using testing::WriteText;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A visible text as the default tells a missing key from one that is present with an empty value.
constexpr const char* kDefault = "<default>";

// GoogleTest builds a new fixture for each test, so each one starts with its own scratch folder
// and no settings file until it puts one there.
class ProfileFile : public ::testing::Test {
 protected:
  fs::path Ini() const { return dir_ / "FRETWISE.INI"; }
  void Put(std::string_view bytes) const { WriteText(Ini(), bytes); }
  std::string Text() const { return ReadText(Ini()); }

  testing::ScratchDir dir_;
};

// --- Reading -----------------------------------------------------------------

TEST_F(ProfileFile, ReadsEntriesTheWayTheFileMeansThem) {
  // The sample mixes the cases that matter: an entry before any section, comments with both signs,
  // a line without an equals sign, blanks around names and values, a repeated key and a section
  // that appears twice.
  Put("; a comment before any section\n"
      "orphan=outside every section\n"
      "[Parameter]\n"
      "FontName =  Courier New  \n"
      "FontSize=-16\n"
      "; MidiVel=99\n"
      "#MidiPatch=5\n"
      "a line without the sign\n"
      "Empty=\n"
      "  Spaced Key\t=  v a l  \n"
      "FONTNAME=second, not seen\n"
      "  [ chords ]  \n"
      "maj=1 3 5\n"
      "[PARAMETER]\n"
      "Later=the section again\n");
  const PrivateProfile profile(Ini());

  struct Case {
    const char* section;
    const char* key;
    const char* value;
  };
  // Section and key names match without regard to case, and the blanks around them are ignored.
  // Blanks inside a key or value count. The first of two equal keys wins, and blocks with the same
  // section name act as one, which is why Later is found under Parameter.
  const Case cases[] = {
      {"Parameter", "FontName", "Courier New"},
      {"pArAmEtEr", "fontname", "Courier New"},
      {"Parameter", "FontSize", "-16"},
      {"Parameter", "Empty", ""},  // present, so not the default
      {"Parameter", "Spaced Key", "v a l"},
      {"Parameter", "MidiVel", kDefault},
      {"Parameter", "; MidiVel", kDefault},
      {"Parameter", "#MidiPatch", kDefault},
      {"Parameter", "a line without the sign", kDefault},
      {"Parameter", "orphan", kDefault},
      {"", "orphan", kDefault},
      {"CHORDS", "MAJ", "1 3 5"},
      {"Parameter", "Later", "the section again"},
      {"Parameter", "maj", kDefault},
      {"Missing", "FontName", kDefault},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(profile.GetString(c.section, c.key, kDefault, 128), c.value)
        << "[" << c.section << "] " << c.key;
  }
  // Names are listed as first spelled, so FONTNAME does not appear again, and the list runs on
  // into the section's second block.
  EXPECT_THAT(profile.KeyNames("parameter"),
              ElementsAre("FontName", "FontSize", "Empty", "Spaced Key", "Later"));
  EXPECT_THAT(profile.KeyNames("Chords"), ElementsAre("maj"));
  EXPECT_THAT(profile.KeyNames("Missing"), IsEmpty());
}

// Line ends are recognised line by line, so one file may mix both kinds. A carriage return left on
// a value would break the text comparison, and a byte-order mark left in place would hide the
// first header.
TEST_F(ProfileFile, ReadsAnyLineEndAndAByteOrderMark) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"LF", "[Parameter]\nFontSize=-16\n[Chords]\nm7=1 b3 5 b7\n"},
      {"CRLF", "[Parameter]\r\nFontSize=-16\r\n[Chords]\r\nm7=1 b3 5 b7\r\n"},
      {"BOM", "\xEF\xBB\xBF[Parameter]\r\nFontSize=-16\r\n[Chords]\r\nm7=1 b3 5 b7\r\n"},
      {"no final line end", "[Parameter]\nFontSize=-16\n[Chords]\nm7=1 b3 5 b7"},
      {"mixed", "[Parameter]\r\nFontSize=-16\n[Chords]\r\nm7=1 b3 5 b7\n"},
  };
  for (const auto& c : cases) {
    Put(c.bytes);
    const PrivateProfile profile(Ini());
    EXPECT_EQ(profile.GetInt("Parameter", "FontSize", 0), -16) << c.name;
    EXPECT_EQ(profile.GetString("Chords", "m7", kDefault, 128), "1 b3 5 b7") << c.name;
    EXPECT_THAT(profile.KeyNames("Chords"), ElementsAre("m7")) << c.name;
  }
}

// ASCII text as UTF-16 or UTF-32 of either byte order, as an editor saves "Unicode".
std::string Wide(std::string_view ascii, int width, bool bigEndian) {
  std::string out;
  for (char c : ascii) {
    std::string unit(static_cast<std::size_t>(width), '\0');
    unit[bigEndian ? unit.size() - 1 : 0] = c;
    out += unit;
  }
  return out;
}

TEST_F(ProfileFile, AFileInAnEncodingItCannotEditIsNeitherReadNorWritten) {
  const std::string_view text = "[Chords]\r\nmaj7=1 3 5 7\r\n";
  struct Case {
    const char* name;
    std::string bytes;
    const char* said;
  };
  const Case cases[] = {
      {"UTF-16LE", "\xFF\xFE" + Wide(text, 2, false), "UTF-16"},
      {"UTF-16BE", "\xFE\xFF" + Wide(text, 2, true), "UTF-16"},
      {"UTF-32LE", std::string("\xFF\xFE\0\0", 4) + Wide(text, 4, false), "UTF-32"},
      {"UTF-32BE", std::string("\0\0\xFE\xFF", 4) + Wide(text, 4, true), "UTF-32"},
      {"UTF-16 without a mark", Wide(text, 2, false), "NUL bytes"},
      {"a zero byte late in the first kilobytes", "[Chords]\nmaj7=1 3 5 7\n;" + std::string(3000, ' ') + '\0', "NUL"},
  };
  for (const auto& c : cases) {
    Put(c.bytes);
    PrivateProfile profile(Ini());
    EXPECT_THAT(profile.KeyNames("Chords"), IsEmpty()) << c.name;
    EXPECT_EQ(profile.GetString("Chords", "maj7", kDefault, 128), kDefault) << c.name;
    EXPECT_FALSE(profile.WriteString("ErrorMsg", "LastError", "None.")) << c.name;
    EXPECT_EQ(Text(), c.bytes) << c.name;
    const auto problem = SettingsFileProblem(Ini());
    ASSERT_TRUE(problem) << c.name;
    EXPECT_THAT(*problem, ::testing::HasSubstr(c.said)) << c.name;
  }
  // A UTF-8 mark is read past and kept.
  Put("\xEF\xBB\xBF[Chords]\nmaj7=1 3 5 7\n");
  EXPECT_EQ(SettingsFileProblem(Ini()), std::nullopt);
}

TEST_F(ProfileFile, AWriteKeepsTheFilesLineEndsAndItsMark) {
  struct Case {
    const char* name;
    std::string before;
    std::string after;
  };
  const Case cases[] = {
      {"LF", "[P]\nA=1\n", "[P]\nA=1\nB=2\n\n[Q]\nC=3\n"},
      {"CRLF", "[P]\r\nA=1\r\n", "[P]\r\nA=1\r\nB=2\r\n\r\n[Q]\r\nC=3\r\n"},
      {"CR alone", "[P]\rA=1\r", "[P]\rA=1\rB=2\r\r[Q]\rC=3\r"},
      {"CR alone, no final line end", "[P]\rA=1", "[P]\rA=1\rB=2\r\r[Q]\rC=3\r"},
      {"UTF-8 mark and CRLF", "\xEF\xBB\xBF[P]\r\nA=1\r\n", "\xEF\xBB\xBF[P]\r\nA=1\r\nB=2\r\n\r\n[Q]\r\nC=3\r\n"},
  };
  for (const auto& c : cases) {
    Put(c.before);
    PrivateProfile profile(Ini());
    EXPECT_EQ(profile.GetInt("P", "A", 0), 1) << c.name;
    ASSERT_TRUE(profile.WriteString("P", "B", "2")) << c.name;
    ASSERT_TRUE(profile.WriteString("Q", "C", "3")) << c.name;
    EXPECT_EQ(Text(), c.after) << c.name;
    EXPECT_EQ(PrivateProfile(Ini()).GetInt("Q", "C", 0), 3) << c.name;
  }
}

// The capacity includes a terminating zero, as in a C buffer: 4 leaves room for "abc", and both 1
// and 0 leave room for nothing.
TEST_F(ProfileFile, CutsTextsToTheCapacity) {
  Put("[P]\nA=abcdef\n");
  const PrivateProfile profile(Ini());
  struct Case {
    const char* key;
    std::size_t capacity;
    const char* value;
  };
  const Case cases[] = {
      {"A", 0, ""}, {"A", 1, ""}, {"A", 4, "abc"}, {"A", 7, "abcdef"}, {"A", 100, "abcdef"},
      {"Missing", 3, "<d"},  // the default is cut the same way
  };
  for (const auto& c : cases) {
    EXPECT_EQ(profile.GetString("P", c.key, kDefault, c.capacity), c.value)
        << c.key << " in " << c.capacity;
  }
}

// A number too large or too small stops at the 16-bit limits, so 32768 gives 32767. This differs
// from the dialog fields, where such a number wraps round.
TEST_F(ProfileFile, ReadsTheNumberAtTheStartOfAValue) {
  struct Case {
    const char* value;
    std::int16_t number;
  };
  const Case cases[] = {
      {"12", 12},        {"-16", -16},      {"+5", 5},
      {"  7  ", 7},      {"12abc", 12},     {"3 4", 3},
      {"yes", 0},        {"", 0},           {"-", 0},
      {"- 1", 0},        {"x12", 0},        {"32767", 32767},
      {"32768", 32767},  {"-32768", -32768}, {"-99999", -32768},
      {"123456789012345678901234567890", 32767},
  };
  std::string file = "[Parameter]\n";
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    file += "K" + std::to_string(i) + "=" + cases[i].value + "\n";
  }
  Put(file);
  const PrivateProfile profile(Ini());
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // The default of 42 must not appear here: a key that is present but holds no number gives 0.
    // The default is for a missing key or section.
    EXPECT_EQ(profile.GetInt("Parameter", "K" + std::to_string(i), 42), cases[i].number)
        << '"' << cases[i].value << '"';
  }
  EXPECT_EQ(profile.GetInt("Parameter", "Missing", 42), 42);
  EXPECT_EQ(profile.GetInt("Missing", "K0", -3), -3);
}

TEST_F(ProfileFile, ListsOnlyTheNamesThatFitTheBuffer) {
  Put("[S]\nab=1\ncde=2\nf=3\n");
  const PrivateProfile profile(Ini());
  struct Case {
    std::size_t capacity;
    std::vector<std::string> names;
  };
  // Each name takes its length and a zero; the list ends with one more zero.
  const Case cases[] = {
      {0, {}}, {1, {}}, {3, {}}, {4, {"ab"}}, {7, {"ab"}},
      {8, {"ab", "cde"}}, {9, {"ab", "cde"}}, {10, {"ab", "cde", "f"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(profile.KeyNames("S", c.capacity), c.names) << c.capacity;
  }
}

TEST_F(ProfileFile, ListsEveryNameHoweverLongTheList) {
  std::string file = "[Chords]\n";
  for (int i = 0; i < 1000; ++i) {
    char name[24];
    std::snprintf(name, sizeof name, "Chord%06d", i);
    file += std::string(name) + "=1 3 5\n";
    if (i == 10) file += std::string(9000, 'n') + "=1 5\n";  // one name longer than 8 KB hides nothing
  }
  Put(file);
  const PrivateProfile profile(Ini());
  const auto names = profile.KeyNames("Chords");
  ASSERT_EQ(names.size(), 1001u);
  EXPECT_EQ(names.front(), "Chord000000");
  EXPECT_EQ(names[11], std::string(9000, 'n'));
  EXPECT_EQ(names.back(), "Chord000999");
}

TEST_F(ProfileFile, NamesStandingTwiceAreListedOnceWhereTheyFirstStand) {
  Put("[Chords]\nmaj=1 3 5\nm=1 b3 5\nMAJ=other\n7=1 3 5 b7\nm=again\n");
  const PrivateProfile profile(Ini());
  // A repeated name keeps the place and spelling of its first line, and reading it gives that
  // line's value, so the list and the lookups agree.
  EXPECT_THAT(profile.KeyNames("Chords"), ElementsAre("maj", "m", "7"));
  EXPECT_EQ(profile.GetString("Chords", "Maj", kDefault, 128), "1 3 5");
  EXPECT_EQ(profile.GetString("Chords", "m", kDefault, 128), "1 b3 5");
}

TEST_F(ProfileFile, AMissingFileGivesDefaultsAndTheFirstWriteCreatesIt) {
  PrivateProfile profile(Ini());
  EXPECT_EQ(profile.GetString("Parameter", "FontName", "Courier", 80), "Courier");
  EXPECT_EQ(profile.GetInt("Parameter", "FontSize", -12), -12);
  EXPECT_THAT(profile.KeyNames("Chords"), IsEmpty());

  ASSERT_TRUE(profile.WriteString("ErrorMsg", "LastError", "None."));
  // The first section of a new file gets no blank line before it, unlike a section added after
  // existing text.
  EXPECT_EQ(Text(), "[ErrorMsg]\nLastError=None.\n");
  EXPECT_EQ(profile.GetString("errormsg", "lasterror", kDefault, 128), "None.");
}

TEST_F(ProfileFile, SurvivesOddAndBrokenFiles) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  // None of these inputs contains a section P, though several hold pieces that look like headers
  // or entries. An unclosed header must not open a section, and its A must not be found under P.
  const Case cases[] = {
      {"empty", ""},
      {"only a mark", "\xEF\xBB\xBF"},
      {"blank lines", "\n\r\n \n\t\n"},
      {"open bracket", "["},
      {"lone sign", "="},
      {"empty section name", "[]\n=x\n"},
      {"closing brackets", "]]]\n[[[\n"},
      {"unclosed header", "[Other\nA=1\n"},
      {"lone CRs", "\r\r\r[Other]\rA=1\r"},
  };
  for (const auto& c : cases) {
    Put(c.bytes);
    PrivateProfile profile(Ini());
    EXPECT_EQ(profile.GetString("P", "A", kDefault, 128), kDefault) << c.name;
    EXPECT_THAT(profile.KeyNames("P"), IsEmpty()) << c.name;
    ASSERT_TRUE(profile.WriteString("P", "A", "1")) << c.name;
    // The write may add text after the odd bytes but must not repair or drop any of them.
    EXPECT_TRUE(Text().starts_with(c.bytes)) << c.name;
    EXPECT_EQ(profile.GetString("P", "A", kDefault, 128), "1") << c.name;
    // The second profile has no earlier state, so it proves that the value reached the disk and
    // can be parsed again there.
    EXPECT_EQ(PrivateProfile(Ini()).GetString("P", "A", kDefault, 128), "1") << c.name;
  }
}

TEST_F(ProfileFile, SurvivesBinaryData) {
  std::mt19937 random(1234);
  std::string junk(65536, '\0');
  for (char& c : junk) c = static_cast<char>(random() & 0xFF);
  // A zero byte near the start marks a file that is not text; later ones are kept.
  std::replace(junk.begin(), junk.begin() + 8192, '\0', '\1');
  // The junk may hold headers of its own; a section name it cannot hold keeps the test exact.
  Put(junk + "\n[Known Section]\nA=1\n");
  PrivateProfile profile(Ini());
  EXPECT_EQ(profile.GetString("Known Section", "A", kDefault, 128), "1");
  profile.KeyNames("P");

  ASSERT_TRUE(profile.WriteString("Known Section", "A", "2"));
  EXPECT_EQ(Text(), junk + "\n[Known Section]\nA=2\n");
}

TEST_F(ProfileFile, KeepsZeroBytesInsideValuesPastTheFirstKilobytes) {
  Put(";" + std::string(8192, '-') + "\n" + std::string("[P]\nA=x\0y\nB\0C=2\nD=4\n", 20));
  const PrivateProfile profile(Ini());
  EXPECT_EQ(profile.GetString("P", "A", kDefault, 128), std::string("x\0y", 3));
  EXPECT_EQ(profile.GetString("P", std::string("B\0C", 3), kDefault, 128), "2");
  EXPECT_EQ(profile.GetInt("P", "D", 0), 4);
}

TEST_F(ProfileFile, ReadsAMegabyteLine) {
  const std::string longValue(1 << 20, 'x');
  // The middle line is a megabyte without an equals sign; it has to be skipped without losing the
  // entry after it.
  Put("[P]\nLong=" + longValue + "\n" + std::string(1 << 20, 'y') + "\nB=2\n");
  const PrivateProfile profile(Ini());
  // The capacity of 128 leaves 127 characters and the zero. The larger capacity on the next line
  // shows that the value was cut on return, not while the file was read.
  EXPECT_EQ(profile.GetString("P", "Long", kDefault, 128), std::string(127, 'x'));
  EXPECT_EQ(profile.GetString("P", "Long", kDefault, 2 << 20), longValue);
  EXPECT_EQ(profile.GetString("P", "B", kDefault, 128), "2");
}

TEST_F(ProfileFile, ReadsAndWritesAHundredThousandLines) {
  std::string file = "[Chords]\n";
  for (int i = 0; i < 100000; ++i) file += "c" + std::to_string(i) + "=1 3 5\n";
  Put(file);
  PrivateProfile profile(Ini());
  EXPECT_EQ(profile.GetString("Chords", "c99999", kDefault, 128), "1 3 5");
  EXPECT_FALSE(profile.KeyNames("Chords").empty());

  ASSERT_TRUE(profile.WriteString("Chords", "added", "1 b3 5"));
  // The new key goes after the last entry, which here is the end of the file, and all the lines
  // before it must come back byte for byte.
  EXPECT_EQ(Text(), file + "added=1 b3 5\n");
  EXPECT_EQ(profile.GetString("Chords", "added", kDefault, 128), "1 b3 5");
}

// --- Writing -----------------------------------------------------------------

TEST_F(ProfileFile, AWriteChangesOnlyItsOwnLine) {
  struct Case {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
  };
  // Replacing a value swaps only its own characters, so the blanks around it, the key's spelling
  // and the line end survive. A new key goes below the last entry of the section's first block, or
  // right below the header if there is none. A new section goes at the end, set off by one blank
  // line unless one is already there. New lines take the file's kind of line end, and a missing
  // final one is added first.
  const Case cases[] = {
      {"replace, keeping blanks and CRLF", "[P]\r\n; note\r\nA = 1 \r\nB=2\r\n", "P", "A", "10",
       "[P]\r\n; note\r\nA = 10 \r\nB=2\r\n"},
      {"replace the first of two", "[P]\nA=1\nA=2\n", "P", "A", "9", "[P]\nA=9\nA=2\n"},
      {"replace, keeping the file's spelling", "[parameter]\nfontsize=1\n", "Parameter",
       "FontSize", "-16", "[parameter]\nfontsize=-16\n"},
      {"fill an empty value", "[P]\nA=\nB=2\n", "P", "A", "x", "[P]\nA=x\nB=2\n"},
      {"empty a value", "[P]\nA=1\n", "P", "A", "", "[P]\nA=\n"},
      {"new key after the last entry", "[P]\nA=1\n\n; about Q\n[Q]\nB=2\n", "P", "C", "3",
       "[P]\nA=1\nC=3\n\n; about Q\n[Q]\nB=2\n"},
      {"new key in an empty section", "[P]\n\n[Q]\n", "P", "C", "3", "[P]\nC=3\n\n[Q]\n"},
      {"new key: comments are not entries", "[P]\n;A=1\n", "P", "A", "2", "[P]\nA=2\n;A=1\n"},
      {"new key in the first of two blocks", "[P]\nA=1\n[Q]\n[P]\nB=2\n", "P", "C", "3",
       "[P]\nA=1\nC=3\n[Q]\n[P]\nB=2\n"},
      {"replace in the second block", "[P]\nA=1\n[Q]\n[P]\nB=2\n", "P", "B", "5",
       "[P]\nA=1\n[Q]\n[P]\nB=5\n"},
      {"new key, CRLF", "[P]\r\nA=1\r\n", "P", "C", "3", "[P]\r\nA=1\r\nC=3\r\n"},
      {"new key after a last line without its end", "[P]\nA=1", "P", "C", "3",
       "[P]\nA=1\nC=3\n"},
      {"new section", "; c\n[P]\nA=1\n", "Q", "B", "2", "; c\n[P]\nA=1\n\n[Q]\nB=2\n"},
      {"new section after a blank line", "[P]\nA=1\n\n", "Q", "B", "2",
       "[P]\nA=1\n\n[Q]\nB=2\n"},
      {"new section, CRLF, no final end", "[P]\r\nA=1", "Q", "B", "2",
       "[P]\r\nA=1\r\n\r\n[Q]\r\nB=2\r\n"},
      {"byte-order mark kept", "\xEF\xBB\xBF[P]\nA=1\n", "P", "A", "2",
       "\xEF\xBB\xBF[P]\nA=2\n"},
      {"bytes outside ASCII", "[P]\nName=\xC3\xA9t\xE9\n", "P", "Name", "\xFF\xFE",
       "[P]\nName=\xFF\xFE\n"},
  };
  for (const auto& c : cases) {
    Put(c.before);
    PrivateProfile profile(Ini());
    ASSERT_TRUE(profile.WriteString(c.section, c.key, c.value)) << c.name;
    EXPECT_EQ(Text(), c.after) << c.name;
    EXPECT_EQ(profile.GetString(c.section, c.key, kDefault, 128), c.value) << c.name;
  }
}

TEST_F(ProfileFile, ValuesTheSystemWritesReadBackUnchanged) {
  const char* values[] = {"None.", "-16", "0 0 255", "chord definition error in maj7#11",
                          "C:\\Program Files\\edit.exe", "Standard", "1 3 5 b7 9"};
  {
    PrivateProfile profile(Ini());
    // Each text serves as key and value at once. That works because none contains an equals sign
    // or starts like a comment or header; the # in maj7#11 stands inside the name.
    for (const char* value : values) ASSERT_TRUE(profile.WriteString("Parameter", value, value));
  }
  // A new profile reads the file itself, so the check does not rest on anything the writing
  // profile remembered.
  const PrivateProfile fresh(Ini());
  for (const char* value : values) {
    EXPECT_EQ(fresh.GetString("Parameter", value, kDefault, 128), value);
  }
}

TEST_F(ProfileFile, RefusesEntriesThatCannotStandInALine) {
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  };
  const Case cases[] = {
      {"P", "A", "two\nlines"}, {"P", "A", "x\r"},   {"P", "A=B", "1"}, {"P", "", "1"},
      {"P", "  ", "1"},         {"", "A", "1"},      {"P]", "A", "1"},  {"P\nQ", "A", "1"},
      {"P", "[Q]", "1"},        {"P", ";A", "1"},    {"P", "#A", "1"},  {"P", "A\nB", "1"},
  };
  const std::string before = "[P]\nA=1\n";
  for (const auto& c : cases) {
    Put(before);
    PrivateProfile profile(Ini());
    EXPECT_FALSE(profile.WriteString(c.section, c.key, c.value))
        << "[" << c.section << "] " << c.key << "=" << c.value;
    EXPECT_EQ(Text(), before);
  }
  // A NUL byte would make the file read as no text at all.
  PrivateProfile profile(Ini());
  EXPECT_FALSE(profile.WriteString("P", "A", std::string("x\0y", 3)));
  EXPECT_FALSE(profile.WriteString("P", std::string("B\0", 2), "1"));
  EXPECT_EQ(Text(), before);
  EXPECT_THAT(FolderEntries(dir_.Path()), ElementsAre("FRETWISE.INI"));
}

TEST_F(ProfileFile, AnInterruptedWriteLeavesTheOldFile) {
  const std::string before = "[P]\r\nA=1\r\n; keep me\r\n";
  Put(before);
  PrivateProfile profile(Ini());
  // This read loads the old state first, so the later check can show that a failed write does not
  // change what the profile returns.
  ASSERT_EQ(profile.GetString("P", "A", kDefault, 128), "1");

  std::vector<std::string> duringWrite;
  // The hook runs when the new text is complete but has not yet taken the old file's place.
  // Throwing there ends the write at its last step before the change becomes visible.
  profile.SetBeforeRenameHook([&] {
    duringWrite = FolderEntries(dir_.Path());
    throw std::runtime_error("power cut");
  });
  // The exception stays inside WriteString and comes out as false.
  EXPECT_FALSE(profile.WriteString("P", "A", "2"));

  EXPECT_EQ(duringWrite.size(), 2u);  // the new text waited beside the old file
  EXPECT_EQ(Text(), before);
  // The waiting file must be removed on failure, or each failed write would leave one behind.
  EXPECT_THAT(FolderEntries(dir_.Path()), ElementsAre("FRETWISE.INI"));
  EXPECT_EQ(profile.GetString("P", "A", kDefault, 128), "1");

  // The hook stays set until it is cleared; after that the same profile can write again.
  profile.SetBeforeRenameHook(nullptr);
  EXPECT_TRUE(profile.WriteString("P", "A", "2"));
  EXPECT_EQ(Text(), "[P]\r\nA=2\r\n; keep me\r\n");
}

TEST_F(ProfileFile, AWriteIntoAMissingFolderFails) {
  const fs::path nowhere = dir_ / "nowhere" / "FRETWISE.INI";
  PrivateProfile profile(nowhere);
  EXPECT_FALSE(profile.WriteString("P", "A", "1"));
  // The profile creates a missing file but not a missing folder.
  EXPECT_FALSE(fs::exists(dir_ / "nowhere"));
  EXPECT_EQ(profile.GetString("P", "A", kDefault, 128), kDefault);
}

TEST_F(ProfileFile, AFileThatCannotBeReadIsNotReplaced) {
  // A folder at this path exists but cannot be read as text. Reading gives the default, as for a
  // missing file, but writing must tell the two apart and refuse, since starting from an empty
  // text would discard what is there.
  fs::create_directory(Ini());  // a folder where the file should be
  PrivateProfile profile(Ini());
  EXPECT_EQ(profile.GetString("P", "A", kDefault, 128), kDefault);
  EXPECT_FALSE(profile.WriteString("P", "A", "1"));
  EXPECT_TRUE(fs::is_directory(Ini()));
  EXPECT_THAT(FolderEntries(dir_.Path()), ElementsAre("FRETWISE.INI"));
}

TEST_F(ProfileFile, AWriteIntoAReadOnlyFolderFails) {
  const std::string before = "[P]\nA=1\n";
  Put(before);
  fs::permissions(dir_.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  // Some users, such as root, can write despite the permissions, and then the failure expected
  // below would not occur. Trying to create a file finds this out directly.
  if (std::ofstream(dir_ / "probe")) {
    GTEST_SKIP() << "running with rights that ignore folder permissions";
  }
  PrivateProfile profile(Ini());
  EXPECT_FALSE(profile.WriteString("P", "A", "2"));
  EXPECT_EQ(Text(), before);
  EXPECT_THAT(FolderEntries(dir_.Path()), ElementsAre("FRETWISE.INI"));
}

// Decided by the mode bits, so that the superuser, whom every access check
// lets through, leaves a 0444 file alone too.
TEST_F(ProfileFile, AWriteProtectedFileIsLeftAsItIs) {
  const std::string before = "[P]\nA=1\n";
  for (const fs::perms mode : {fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                               fs::perms::owner_read}) {
    Put(before);
    fs::permissions(Ini(), mode);
    PrivateProfile profile(Ini());
    EXPECT_FALSE(profile.WriteString("P", "A", "2"));
    EXPECT_EQ(Text(), before);
    EXPECT_EQ(fs::status(Ini()).permissions(), mode);
    EXPECT_THAT(FolderEntries(dir_.Path()), ElementsAre("FRETWISE.INI"));
    fs::permissions(Ini(), fs::perms::owner_read | fs::perms::owner_write);
  }
}

// A write puts a new file in the place of the old one, so the old mode has to be carried over to
// it.
TEST_F(ProfileFile, AWriteKeepsThePermissions) {
  Put("[P]\nA=1\n");
  const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(Ini(), mode);
  PrivateProfile profile(Ini());
  ASSERT_TRUE(profile.WriteString("P", "A", "2"));
  EXPECT_EQ(fs::status(Ini()).permissions(), mode);
}

TEST_F(ProfileFile, ANewFileGetsTheUsualMode) {
  // The mask can only be read by setting another, so the old one is put back at once.
  const mode_t mask = ::umask(022);
  ::umask(mask);
  PrivateProfile profile(Ini());
  ASSERT_TRUE(profile.WriteString("P", "A", "1"));
  struct stat st {};
  ASSERT_EQ(::stat(Ini().c_str(), &st), 0);
  // With a mask of 022 this expects 0644, the mode an ordinary program's new file would get.
  EXPECT_EQ(st.st_mode & 07777, 0666 & ~mask);
}

TEST_F(ProfileFile, AWriteGoesThroughASymbolicLink) {
  fs::create_directory(dir_ / "store");
  const fs::path target = dir_ / "store" / "real.ini";
  WriteText(target, "[P]\nA=1\n");
  // The link is relative, so its target counts from the folder that holds the link, not from the
  // working directory.
  fs::create_symlink(fs::path("store") / "real.ini", Ini());

  PrivateProfile profile(Ini());
  ASSERT_TRUE(profile.WriteString("P", "A", "2"));
  // Renaming onto the link's own path would replace the link with a plain file and leave the
  // target with its old text.
  EXPECT_TRUE(fs::is_symlink(Ini()));
  EXPECT_EQ(ReadText(target), "[P]\nA=2\n");
  EXPECT_THAT(FolderEntries(dir_ / "store"), ElementsAre("real.ini"));
  EXPECT_EQ(profile.GetString("P", "A", kDefault, 128), "2");
}

TEST_F(ProfileFile, AWriteThroughADanglingLinkMakesNoStubAtItsEnd) {
  const fs::path target = dir_ / "unmounted" / "real.ini";
  fs::create_symlink(target, Ini());
  fs::create_directory(dir_ / "unmounted");  // the folder is there, the file is not
  PrivateProfile profile(Ini());
  EXPECT_FALSE(profile.WriteString("P", "A", "1"));
  EXPECT_TRUE(fs::is_symlink(Ini()));
  EXPECT_TRUE(fs::is_empty(dir_ / "unmounted"));
}

// --- Edits from outside ------------------------------------------------------

TEST_F(ProfileFile, SeesAnEditThatChangesTheSize) {
  Put("[P]\nA=1\n");
  const PrivateProfile profile(Ini());
  ASSERT_EQ(profile.GetString("P", "A", kDefault, 128), "1");
  Put("[P]\nA=22\n");
  EXPECT_EQ(profile.GetString("P", "A", kDefault, 128), "22");
}

TEST_F(ProfileFile, SeesAnEditThatOnlyChangesTheTime) {
  // A time one day back is well past, so here the changed time alone has to reveal the edit.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
  Put("[P]\nA=1\n");
  fs::last_write_time(Ini(), old);
  const PrivateProfile profile(Ini());
  ASSERT_EQ(profile.GetString("P", "A", kDefault, 128), "1");

  Put("[P]\nA=2\n");  // same size, same file
  // Putting the text stamps the file with the current time, so the time is set again afterwards,
  // to the smallest possible difference.
  fs::last_write_time(Ini(), old + std::chrono::nanoseconds(1));
  EXPECT_EQ(profile.GetString("P", "A", kDefault, 128), "2");
}

TEST_F(ProfileFile, SeesAnEditRightAfterItsOwnWrite) {
  PrivateProfile profile(Ini());
  ASSERT_TRUE(profile.WriteString("P", "A", "1"));
  ASSERT_EQ(profile.GetString("P", "A", kDefault, 128), "1");
  Put("[P]\nA=2\n");  // same size, same file, likely within the same clock tick
  EXPECT_EQ(profile.GetString("P", "A", kDefault, 128), "2");
  // A write starts from the file as it is now. Had it used the remembered text, the outside A=2
  // would have gone back to 1.
  EXPECT_TRUE(profile.WriteString("P", "B", "3"));
  EXPECT_EQ(Text(), "[P]\nA=2\nB=3\n");
}

// Where file times are coarse, two edits within one clock tick carry the same
// time; a time not yet past stands for such a tick here.
TEST_F(ProfileFile, SeesAnEditThatKeepsSizeAndTimeWithinOneTick) {
  const auto tick = fs::file_time_type::clock::now() + std::chrono::minutes(10);
  Put("[P]\nA=1\n");
  fs::last_write_time(Ini(), tick);
  const PrivateProfile profile(Ini());
  ASSERT_EQ(profile.GetString("P", "A", kDefault, 128), "1");

  Put("[P]\nA=2\n");
  // Size and time now equal those of the first version, so comparing them cannot show the edit;
  // the contents have to be looked at again.
  fs::last_write_time(Ini(), tick);
  EXPECT_EQ(profile.GetString("P", "A", kDefault, 128), "2");
}

TEST_F(ProfileFile, SeesAFileReplacedOrRemoved) {
  Put("[P]\nA=1\n");
  const PrivateProfile profile(Ini());
  ASSERT_EQ(profile.GetString("P", "A", kDefault, 128), "1");

  WriteText(dir_ / "new.ini", "[P]\nA=9\n");
  // The rename puts a different file at the same path, which is how many editors save.
  fs::rename(dir_ / "new.ini", Ini());
  EXPECT_EQ(profile.GetString("P", "A", kDefault, 128), "9");

  fs::remove(Ini());
  // Once the file is gone the values read earlier must go too, and the caller's defaults apply
  // again.
  EXPECT_EQ(profile.GetString("P", "A", kDefault, 128), kDefault);
  EXPECT_EQ(profile.GetInt("P", "A", 5), 5);
}

// Neither profile is told of the other's write, so each has to notice it through the file.
TEST_F(ProfileFile, TwoProfilesOnOneFileSeeEachOthersWrites) {
  PrivateProfile first(Ini());
  PrivateProfile second(Ini());
  ASSERT_TRUE(first.WriteString("P", "A", "1"));
  EXPECT_EQ(second.GetString("P", "A", kDefault, 128), "1");
  ASSERT_TRUE(second.WriteString("P", "A", "2"));
  EXPECT_EQ(first.GetString("P", "A", kDefault, 128), "2");
}

// One operation looks at the file once: inside a read scope every read sees
// the file as it was at the scope's first read, own writes included; the next
// operation sees an edit from outside.
TEST_F(ProfileFile, AReadScopeSeesOneStateOfTheFile) {
  Put("[Chords]\nmaj=1 3 5\n");
  PrivateProfile profile(Ini());
  {
    // The scope lasts until the end of this block, and its destructor lets the profile look at the
    // file again.
    const PrivateProfile::ReadScope oneLook(profile);
    EXPECT_EQ(profile.GetString("Chords", "maj", "", 80), "1 3 5");
    const auto document = profile.Document();
    Put("[Chords]\nmaj=1 3 5 7\nm=1 b3 5\n");
    EXPECT_EQ(profile.GetString("Chords", "maj", "", 80), "1 3 5");
    // The name m is already on disk but stays hidden, so a name list and the lookups that follow
    // it cannot disagree within one operation.
    EXPECT_EQ(profile.KeyNames("Chords"), std::vector<std::string>{"maj"});
    EXPECT_EQ(profile.Document(), document);
    // The write must build on the file on disk, not on the scope's older view. That is why both
    // the outside m and the new LastChord are found after the block.
    ASSERT_TRUE(profile.WriteString("Parameter", "LastChord", "maj"));
    EXPECT_EQ(profile.GetString("Parameter", "LastChord", "", 80), "maj");
  }
  EXPECT_EQ(profile.GetString("Chords", "m", "", 80), "1 b3 5");
  EXPECT_EQ(profile.GetString("Parameter", "LastChord", "", 80), "maj");
}


}  // namespace
}  // namespace fretwise
