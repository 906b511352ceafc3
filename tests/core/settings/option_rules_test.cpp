#include "core/settings/option_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/platform/message_boxes.h"

namespace fretwise {
namespace {

using ::testing::ElementsAre;

struct RecordedBoxes : MessageBoxes {
  // Text and caption are joined with a bar so that one string comparison covers both; the icon is
  // not recorded.
  void Show(std::string_view text, std::string_view caption, MessageIcon) override {
    shown.push_back(std::string(text) + "|" + std::string(caption));
  }
  std::vector<std::string> shown;
};

// Field texts by edit name; a field not named is empty; the first of two entries wins.
FieldTexts Fields(std::map<std::string, std::string, std::less<>> texts) {
  // The map moves into the lambda, so the returned reader owns its texts and stays usable after
  // this call ends. The transparent std::less<> lets find take the string_view without building a
  // string.
  return [texts = std::move(texts)](std::string_view field) {
    const auto found = texts.find(field);
    return found == texts.end() ? std::string() : found->second;
  };
}

// Only the first seven characters count, leading blanks included: six blanks and a 9 give 9, while
// seven blanks push the 9 out and give 0. A larger number keeps its low 16 bits as a signed value,
// so 65537 becomes 1 and 1234567 becomes -10617. Text without a leading number gives 0, not an
// error.
TEST(ReadFieldNumber, ReadsTheLeadingIntegerOfSevenCharacters) {
  const struct {
    const char* text;
    int value;
  } cases[] = {
      {"15", 15},
      {"  -3", -3},
      {"+7", 7},
      {"\t42", 42},
      {"", 0},
      {"abc", 0},
      {"-", 0},
      {"12ab", 12},
      {"1 2", 1},
      {"--5", 0},
      {"- 5", 0},
      {"1234567", 1234567 & 0xFFFF},
      {"12345678", 1234567 & 0xFFFF},
      {"      9", 9},
      {"       9", 0},
      {"65537", 1},
      {"40000", 40000 - 65536},
      {"-32768", -32768},
      {"32767", 32767},
      {"-999999", static_cast<std::int16_t>(-999999 & 0xFFFF)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadFieldNumber(c.text), static_cast<std::int16_t>(c.value)) << '"' << c.text << '"';
  }
}

// A value outside its range is replaced by a fixed default, not moved to the nearest limit:
// channel 16 becomes 1, not 15, and octave 4 becomes 0, not 3. An empty or unreadable text first
// reads as 0, so it stays 0 where 0 is allowed, as for the channel, but gives 100 for the
// velocity, whose range starts at 1.
TEST(MidiSetup, ValuesOutsideTheirRangeAreReplaced) {
  const struct {
    const char* field;
    const char* text;
    // A pointer to member lets one table check different settings with the same loop.
    std::int16_t TSettings::*setting;
    int expected;
  } cases[] = {
      {"midiChannelEdit", "16", &TSettings::MidiChannel, 1},
      {"midiChannelEdit", "-1", &TSettings::MidiChannel, 1},
      {"midiChannelEdit", "15", &TSettings::MidiChannel, 15},
      {"midiChannelEdit", "", &TSettings::MidiChannel, 0},
      {"midiChannelEdit", "0", &TSettings::MidiChannel, 0},
      {"midiPatchEdit", "128", &TSettings::MidiPatch, 1},
      {"midiPatchEdit", "127", &TSettings::MidiPatch, 127},
      {"midiPatchEdit", "0", &TSettings::MidiPatch, 0},
      {"midiVelocityEdit", "0", &TSettings::MidiVel, 100},
      {"midiVelocityEdit", "", &TSettings::MidiVel, 100},
      {"midiVelocityEdit", "1", &TSettings::MidiVel, 1},
      {"midiVelocityEdit", "128", &TSettings::MidiVel, 100},
      {"octaveShiftEdit", "-3", &TSettings::MidiOctave, -3},
      {"octaveShiftEdit", "4", &TSettings::MidiOctave, 0},
      {"octaveShiftEdit", "-4", &TSettings::MidiOctave, 0},
      {"octaveShiftEdit", "3", &TSettings::MidiOctave, 3},
      {"midiTimeoutEdit", "9", &TSettings::MidiTime, 9},
      {"midiTimeoutEdit", "-1", &TSettings::MidiTime, 1},
      {"arpeggioTimeEdit", "999", &TSettings::MidiArpDelay, 999},
      {"arpeggioTimeEdit", "-1", &TSettings::MidiArpDelay, 50},
      {"arpeggioTimeEdit", "x", &TSettings::MidiArpDelay, 0},
  };
  for (const auto& c : cases) {
    TSettings s;
    // The field under test comes first so that it takes precedence over its own default below. The
    // other five fields hold values that are in range.
    StoreMidiSetup(s, Fields({{c.field, c.text},
                              {"midiChannelEdit", "1"},
                              {"midiPatchEdit", "1"},
                              {"midiVelocityEdit", "100"},
                              {"octaveShiftEdit", "0"},
                              {"midiTimeoutEdit", "1"},
                              {"arpeggioTimeEdit", "50"}}));
    EXPECT_EQ(s.*(c.setting), c.expected) << c.field << " \"" << c.text << '"';
  }
}

TEST(MidiSetup, WritesTheSixKeysInOrderAsDecimalText) {
  TSettings s;
  s.MidiChannel = 20;  // out of range from the file: shown as is, replaced on OK
  StoreMidiSetup(s, Fields({{"midiChannelEdit", "20"},
                            {"midiPatchEdit", "5"},
                            {"midiVelocityEdit", "90"},
                            {"octaveShiftEdit", "-2"},
                            {"midiTimeoutEdit", "3"},
                            {"arpeggioTimeEdit", "120"}}));
  // The channel shows 1 because 20 was replaced while storing; the writes only turn the stored
  // numbers into text, sign included.
  EXPECT_THAT(MidiSetupWrites(s), ElementsAre(SettingWrite{"MidiChannel", "1"}, SettingWrite{"MidiPatch", "5"},
                                              SettingWrite{"MidiVel", "90"}, SettingWrite{"MidiOctave", "-2"},
                                              SettingWrite{"MidiTime", "3"}, SettingWrite{"MidiArpDelay", "120"}));
}

TEST(GeneralOptions, StoresRangesBoxesAndEditor) {
  const struct {
    const char *top, *left, *fret, *string;
    std::string editor;
    bool intervals, chord;
    NoteSpelling spelling;
    // PageTop, PageLeft, FretSpacing, StringSpacing, CFIntervals, CFChord
    std::vector<int> stored;
    std::string editorStored;
  } cases[] = {
      {"150", "0", "10", "1000", std::string(140, 'e'), true, false, NoteSpelling::Key, {30, 0, 30, 30, 1, 0},
       std::string(127, 'e')},
      {"100", "-1", "300", "20", "vi -n", false, true, NoteSpelling::Classic, {100, 30, 300, 20, 0, 1}, "vi -n"},
  };
  for (const auto& c : cases) {
    TSettings s;
    StoreGeneralOptions(s,
                        Fields({{"topPageBorderEdit", c.top},
                                {"leftPageBorderEdit", c.left},
                                {"fretSpacingEdit", c.fret},
                                {"stringSpacingEdit", c.string},
                                {"preferredEditorEdit", c.editor}}),
                        c.intervals, c.chord, c.spelling, NoteNotation::Dutch);
    EXPECT_EQ(std::vector<int>({s.PageTop, s.PageLeft, s.FretSpacing, s.StringSpacing, s.CFIntervals, s.CFChord}),
              c.stored)
        << c.top;
    EXPECT_EQ(s.PrefEditor, c.editorStored) << c.top;
    EXPECT_EQ(s.Spelling, c.spelling) << c.top;
    EXPECT_EQ(s.Notation, NoteNotation::Dutch) << c.top;
  }
}

TEST(GeneralOptions, WritesNineKeysInOrder) {
  TSettings s;
  StoreGeneralOptions(s,
                      Fields({{"topPageBorderEdit", "10"},
                              {"leftPageBorderEdit", "20"},
                              {"fretSpacingEdit", "40"},
                              {"stringSpacingEdit", "50"},
                              {"preferredEditorEdit", "kate"}}),
                      true, true, NoteSpelling::Flats, NoteNotation::GermanIsEs);
  EXPECT_THAT(
      GeneralOptionsWrites(s),
      ElementsAre(SettingWrite{"PageTop", "10"}, SettingWrite{"PageLeft", "20"}, SettingWrite{"FretSpacing", "40"},
                  SettingWrite{"StringSpacing", "50"}, SettingWrite{"CFIntervals", "1"}, SettingWrite{"CFChord", "1"},
                  SettingWrite{"PrefEditor", "kate"}, SettingWrite{"Spelling", "flats"},
                  SettingWrite{"Notation", "GermanIsEs"}));
}

TEST(GeneralOptions, EditorCutKeepsWholeCharacters) {
  TSettings s;
  // 126 ASCII bytes, then a two-byte character that would straddle byte 127.
  const std::string editor = std::string(126, 'a') + "\xC3\xA9" + "z";
  StoreGeneralOptions(s, Fields({{"preferredEditorEdit", editor}}), false, false, NoteSpelling::Classic, NoteNotation::English);
  EXPECT_EQ(s.PrefEditor, std::string(126, 'a'));
}

// The expected fret spacings fit a minimum of 3 * CharWidth + 2: a width of 12 gives 38 and a
// width of 10 gives 32. The string spacing has to reach at least LineHeight, so 30 passes for a
// height of 30 but becomes 31 for a height of 31. A value exactly at its minimum is kept and shows
// no message.
TEST(OptionSpacings, RaisedWithTheirMessages) {
  const struct {
    int charWidth, lineHeight, fret, string;
    int fretAfter, stringAfter;
    std::vector<std::string> shown;
  } cases[] = {
      {12, 15, 30, 30, 38, 30, {"FretSpacing too small, adjusted|General Options"}},
      {12, 15, 38, 30, 38, 30, {}},
      {10, 31, 32, 30, 32, 31, {"StringSpacing too small, adjusted|General Options"}},
      {10, 30, 32, 30, 32, 30, {}},
      // After the font command raised the fret spacing only to CharWidth + 2.
      {10,
       40,
       12,
       20,
       32,
       40,
       {"FretSpacing too small, adjusted|General Options", "StringSpacing too small, adjusted|General Options"}},
  };
  for (const auto& c : cases) {
    TSettings s;
    s.CharWidth = static_cast<std::int16_t>(c.charWidth);
    s.LineHeight = static_cast<std::int16_t>(c.lineHeight);
    s.FretSpacing = static_cast<std::int16_t>(c.fret);
    s.StringSpacing = static_cast<std::int16_t>(c.string);
    RecordedBoxes boxes;
    CheckSpacingsForOptions(s, &boxes);
    EXPECT_EQ(s.FretSpacing, c.fretAfter);
    EXPECT_EQ(s.StringSpacing, c.stringAfter);
    // Comparing the whole list also proves that a case without a correction stays silent, and that
    // the fret message comes before the string message.
    EXPECT_EQ(boxes.shown, c.shown);
  }
}

// These minimums differ from those of the options dialog: CharWidth + 2 for frets and LineHeight +
// 2 for strings. A width of 29 raises 30 to 31, while 28 needs exactly 30 and changes nothing. For
// a width of 10 a fret spacing of 12 is enough here, yet the options check would raise it to 32.
TEST(FontSpacings, RaisedSilentlyToTheFontsOwnMinimums) {
  const struct {
    int charWidth, lineHeight, fret, string;
    int fretAfter, stringAfter;
  } cases[] = {
      {10, 30, 30, 30, 30, 32},  // a large font: string spacing 30 becomes 32
      {10, 28, 30, 30, 30, 30}, {29, 15, 30, 30, 31, 30}, {28, 15, 30, 30, 30, 30}, {40, 40, 20, 20, 42, 42},
  };
  for (const auto& c : cases) {
    TSettings s;
    s.CharWidth = static_cast<std::int16_t>(c.charWidth);
    s.LineHeight = static_cast<std::int16_t>(c.lineHeight);
    s.FretSpacing = static_cast<std::int16_t>(c.fret);
    s.StringSpacing = static_cast<std::int16_t>(c.string);
    // There is no message box argument, so the corrections cannot be announced.
    RaiseSpacingsForFont(s);
    EXPECT_EQ(s.FretSpacing, c.fretAfter) << c.charWidth;
    EXPECT_EQ(s.StringSpacing, c.stringAfter) << c.lineHeight;
  }
}

TEST(FontChoice, BecomesTheDisplayFontAndTheNextDialogsStart) {
  TSettings s;
  s.DisplayFont = FontDescription{.face = "Courier", .height = -12};
  s.FontDialogData.flags = TFontDialogData::CF_SCREENFONTS;
  // With a display font present, the flags already set are kept and the one that makes the dialog
  // start from the given font is added.
  PrepareFontDialog(s);
  EXPECT_EQ(s.FontDialogData.flags, TFontDialogData::CF_SCREENFONTS | TFontDialogData::CF_INITTOLOGFONTSTRUCT);

  FontChoice choice;
  choice.description = FontDescription{.face = "DejaVu Serif", .height = -16, .weight = 700, .italic = true};
  choice.style = "Bold Italic";
  choice.colour = MakeColour(0, 0, 255);
  AcceptFontChoice(s, choice);
  // The line height is the font height plus its external leading, 19 + 1 = 20; the character width
  // is the average width as it stands.
  SetFontMeasures(s, FontMetrics{.height = 19, .externalLeading = 1, .averageCharWidth = 9});

  EXPECT_EQ(*s.DisplayFont, choice.description);
  // The choice is stored twice, as the font to draw with and as the dialog's next starting point,
  // and the two must agree.
  EXPECT_EQ(s.FontDialogData.description, choice.description);
  EXPECT_EQ(s.FontDialogData.colour, MakeColour(0, 0, 255));
  EXPECT_EQ(s.FontColor, MakeColour(0, 0, 255));
  EXPECT_EQ(s.LineHeight, 20);
  EXPECT_EQ(s.CharWidth, 9);
  // The face name is passed in separately instead of being taken from the description. The size is
  // the description's height with its sign, and the colour is written as red, green and blue.
  EXPECT_THAT(FontWrites(s, "DejaVu Serif"),
              ElementsAre(SettingWrite{"FontName", "DejaVu Serif"}, SettingWrite{"FontSize", "-16"},
                          SettingWrite{"FontStyle", "Bold Italic"}, SettingWrite{"FontColor", "0 0 255"}));
}

// The 31-byte limit applies when the writes are made, to the passed name as well as to the style.
// A positive height is written without a sign.
TEST(FontChoice, NamesAndStylesAreCutTo31Bytes) {
  TSettings s;
  FontChoice choice;
  choice.description.height = 14;
  choice.style = std::string(40, 's');
  AcceptFontChoice(s, choice);
  const SettingWrites writes = FontWrites(s, std::string(40, 'f'));
  EXPECT_EQ(writes[0].value, std::string(31, 'f'));
  EXPECT_EQ(writes[1].value, "14");
  EXPECT_EQ(writes[2].value, std::string(31, 's'));
}

// Without a display font the flags are set from scratch, without the one that starts from a given
// font, and the colour is taken from FontColor. The description already in the record is left
// alone.
TEST(FontDialog, WithoutADisplayFontTheRecordIsPreparedAfresh) {
  TSettings s;
  s.FontColor = MakeColour(1, 2, 3);
  s.FontDialogData.description.face = "Kept";
  PrepareFontDialog(s);
  const TFontDialogData& d = s.FontDialogData;
  EXPECT_TRUE(d.prepared);
  EXPECT_EQ(d.flags,
            TFontDialogData::CF_SCREENFONTS | TFontDialogData::CF_EFFECTS | TFontDialogData::CF_FORCEFONTEXIST);
  EXPECT_EQ(d.colour, MakeColour(1, 2, 3));
  EXPECT_EQ(d.fontType, TFontDialogData::SCREEN_FONTTYPE);
  EXPECT_EQ(d.description.face, "Kept");
}

TEST(ColourWrites, AllSixteenIntervalColoursInOrder) {
  TSettings s;
  // The three parts follow different formulas, so swapped parts or a shifted index would show:
  // colour 3 must read "3 6 252".
  for (int i = 0; i < 16; ++i) s.IntervalColors[i] = MakeColour(i, 2 * i, 255 - i);
  const SettingWrites writes = IntervalColourWrites(s);
  // This has to stop the test on a wrong size, because the loop below indexes all sixteen entries.
  ASSERT_EQ(writes.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(writes[i].key, "DefColor" + std::to_string(i));
    EXPECT_EQ(writes[i].value, std::to_string(i) + " " + std::to_string(2 * i) + " " + std::to_string(255 - i));
  }
  EXPECT_EQ(ColourWrite("FretColor", MakeColour(0, 0, 255)), (SettingWrite{"FretColor", "0 0 255"}));
}

// The limit counts bytes, and text of exactly that length is kept whole. The euro sign takes three
// bytes, so "a" plus the sign needs 4 and only the "a" fits into 3.
TEST(CutToBytes, KeepsShortTextAndWholeCharacters) {
  EXPECT_EQ(CutToBytes("abc", 3), "abc");
  EXPECT_EQ(CutToBytes("abcd", 3), "abc");
  EXPECT_EQ(CutToBytes("a\xE2\x82\xAC", 3), "a");  // the euro sign does not fit
  EXPECT_EQ(CutToBytes("", 3), "");
}

}  // namespace
}  // namespace fretwise
