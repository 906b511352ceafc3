#include "core/settings/load_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "core/context.h"
#include "core/platform/fixed_metrics_canvas.h"
#include "core/settings/note_parameters.h"
#include "core/settings/parameter_table.h"
#include "core/settings/parameter_values.h"
#include "settings_test_support.h"

namespace fretwise {
namespace {

using settings_test::Fixture;
using settings_test::ScratchDir;

// Keeps each message as text|caption|icon for comparison. An icon other than None is recorded as
// stop, so the tests can tell apart only these two kinds.
struct RecordedBoxes : MessageBoxes {
  void Show(std::string_view text, std::string_view caption, MessageIcon icon) override {
    shown.push_back(std::string(text) + "|" + std::string(caption) + (icon == MessageIcon::None ? "|none" : "|stop"));
  }
  std::vector<std::string> shown;
};

struct Loaded {
  explicit Loaded(const std::filesystem::path& ini, FixedMetricsCanvas canvas = FixedMetricsCanvas())
      : ctx(ini), measure(std::move(canvas)) {
    ctx.Messages = &boxes;
    LoadSettings(ctx.Profile, ctx.Settings, measure, ctx.Messages);
  }
  Context ctx;
  FixedMetricsCanvas measure;
  RecordedBoxes boxes;
  const TSettings& s() const { return ctx.Settings; }
};

TEST(LoadSettings, MissingFileGivesEveryDefault) {
  const ScratchDir dir;
  // With these metrics the line height is 17 + 3 = 20 and the average width 8, so neither can be
  // mistaken for the 15 and 10 used when the font cannot be selected.
  const Loaded loaded(dir.Path() / "FRETWISE.INI", FixedMetricsCanvas({17, 3, 2, 8, 12}));
  const TSettings& s = loaded.s();

  FontDescription font;
  font.face = "Courier";
  font.height = -12;
  ASSERT_TRUE(s.DisplayFont.has_value());
  EXPECT_EQ(*s.DisplayFont, font);
  EXPECT_EQ(s.DisplayFont->weight, 400);
  EXPECT_EQ(s.FontStyle, "");
  EXPECT_EQ(s.FontColor, MakeColour(0, 0, 0));
  EXPECT_EQ(s.MidiChannel, 1);
  EXPECT_EQ(s.MidiPatch, 1);
  EXPECT_EQ(s.MidiVel, 127);
  EXPECT_EQ(s.MidiOctave, 1);
  EXPECT_EQ(s.MidiTime, 1);
  EXPECT_EQ(s.MidiArpDelay, 50);
  EXPECT_EQ(s.PrefEditor, "NOTEPAD.EXE");
  EXPECT_EQ(s.PageTop, 50);
  EXPECT_EQ(s.PageLeft, 50);
  EXPECT_EQ(s.FretSpacing, 30);
  EXPECT_EQ(s.StringSpacing, 30);
  EXPECT_EQ(s.CFIntervals, 0);
  EXPECT_EQ(s.CFChord, 0);
  for (Colour c : s.IntervalColors) EXPECT_EQ(c, MakeColour(0, 0, 0));
  EXPECT_EQ(s.FretColor, MakeColour(60, 60, 60));
  EXPECT_EQ(s.StringColor, MakeColour(200, 0, 0));
  // Keys beyond the first settings files: today's behaviour when missing.
  EXPECT_EQ(s.Spelling, NoteSpelling::Classic);
  EXPECT_EQ(s.Capo, 0);
  EXPECT_EQ(s.LeftHanded, 0);
  EXPECT_EQ(s.Columns, ViewColumns::One);
  // Measured on the canvas: height plus external leading, average width.
  EXPECT_EQ(s.LineHeight, 20);
  EXPECT_EQ(s.CharWidth, 8);
  EXPECT_THAT(loaded.boxes.shown, ::testing::IsEmpty());
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "FRETWISE.INI")) << "loading writes nothing";
}

TEST(LoadSettings, FontDialogDataStartsFromTheDisplayFont) {
  const Loaded loaded(Fixture("settings_values_as_written.ini"));
  const TFontDialogData& dialog = loaded.s().FontDialogData;
  EXPECT_TRUE(dialog.prepared);
  EXPECT_EQ(dialog.flags, 0x40u | 0x1u | 0x100u | 0x10000u);
  EXPECT_EQ(dialog.description, *loaded.s().DisplayFont);
  EXPECT_EQ(dialog.colour, MakeColour(0, 0, 255));
  EXPECT_EQ(dialog.fontType, 0x2000u);
  EXPECT_EQ(dialog.minSize, 0);
  EXPECT_EQ(dialog.maxSize, 0);
  // The display font is the one selected on the canvas, so the measured sizes belong to the font
  // in use.
  EXPECT_EQ(loaded.measure.SelectedFont(), loaded.s().DisplayFont);
}

// Values in their ranges are taken as the file holds them; one outside is
// replaced as its dialog would replace it, and said once at start.
TEST(LoadSettings, ValuesAreTakenAsTheFileHoldsThemWithinTheirRanges) {
  const Loaded loaded(Fixture("settings_values_as_written.ini"));
  const TSettings& s = loaded.s();
  ASSERT_TRUE(s.DisplayFont.has_value());
  EXPECT_EQ(s.DisplayFont->face, "DejaVu Sans Mono");
  EXPECT_EQ(s.DisplayFont->height, -16);
  // The style text is kept for the dialog but never makes the font bold or italic.
  EXPECT_EQ(s.FontStyle, "Bold Italic and a style text lo");
  EXPECT_EQ(s.DisplayFont->weight, 400);
  EXPECT_FALSE(s.DisplayFont->italic);
  EXPECT_EQ(s.MidiChannel, 1);
  EXPECT_EQ(s.MidiPatch, 1);
  EXPECT_EQ(s.MidiVel, 100);
  EXPECT_EQ(s.MidiOctave, -2);
  EXPECT_EQ(s.MidiTime, 9);
  EXPECT_EQ(s.MidiArpDelay, 999);
  EXPECT_EQ(s.PrefEditor, "gedit");
  EXPECT_EQ(s.PageTop, 0) << "a value that is no number reads as 0, not as the default";
  EXPECT_EQ(s.PageLeft, 12);
  EXPECT_EQ(s.FretSpacing, 30);
  EXPECT_EQ(s.StringSpacing, 300);
  EXPECT_EQ(s.CFIntervals, 1) << "7 switches it on";
  EXPECT_THAT(loaded.boxes.shown, ::testing::ElementsAre("MidiChannel out of 0..15, set to 1|General Options|none",
                                                         "MidiPatch out of 0..127, set to 1|General Options|none",
                                                         "MidiVel out of 1..127, set to 100|General Options|none",
                                                         "FretSpacing out of 20..300, set to 30|General Options|none"));
  EXPECT_EQ(s.CFChord, 0) << "yes is no number";
}

// The result depends on the reading order: FontColor, DefColor0 to DefColor15, FretColor,
// StringColor, each starting from the components before it. DefColor2 holds just 7 and takes 255
// and 255 from DefColor1. The missing DefColor4 reads as 0 0 0, so DefColor5 with 1 2 gets blue 0,
// and FretColor with 9 8 gets its 100 from DefColor15.
TEST(LoadSettings, ColourTextsCarryMissingComponentsFromTheColourBefore) {
  const Loaded loaded(Fixture("settings_colour_texts.ini"));
  const TSettings& s = loaded.s();
  struct Case {
    const char* what;
    Colour actual;
    Colour expected;
  };
  const Case cases[] = {
      {"FontColor 300 0 0", s.FontColor, MakeColour(44, 0, 0)},
      {"DefColor0 255 0 0", s.IntervalColors[0], MakeColour(255, 0, 0)},
      {"DefColor1 -1 -1 -1", s.IntervalColors[1], MakeColour(255, 255, 255)},
      {"DefColor2 7", s.IntervalColors[2], MakeColour(7, 255, 255)},
      {"DefColor3 wide blanks", s.IntervalColors[3], MakeColour(12, 34, 56)},
      {"DefColor4 missing", s.IntervalColors[4], MakeColour(0, 0, 0)},
      {"DefColor5 1 2", s.IntervalColors[5], MakeColour(1, 2, 0)},
      {"DefColor15", s.IntervalColors[15], MakeColour(100, 100, 100)},
      {"FretColor 9 8", s.FretColor, MakeColour(9, 8, 100)},
      {"StringColor none", s.StringColor, MakeColour(9, 8, 100)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(LoadSettings, FontThatCannotBeSelectedShowsFontErrorOnceAndReadsTheRest) {
  const Loaded loaded(Fixture("settings_values_as_written.ini"), FixedMetricsCanvas({17, 3, 2, 8, 12}, false));
  const TSettings& s = loaded.s();
  EXPECT_EQ(loaded.boxes.shown.front(), "Font Error||none");
  EXPECT_EQ(std::count(loaded.boxes.shown.begin(), loaded.boxes.shown.end(), "Font Error||none"), 1);
  EXPECT_EQ(s.LineHeight, 15);
  EXPECT_EQ(s.CharWidth, 10);
  EXPECT_FALSE(s.FontDialogData.prepared);
  EXPECT_EQ(s.FontDialogData.flags, 0u);
  EXPECT_EQ(s.MidiChannel, 1);
  EXPECT_EQ(s.StringSpacing, 300);
  EXPECT_EQ(s.CFIntervals, 1);
  EXPECT_EQ(s.StringColor, MakeColour(200, 0, 0));
}

// A capo outside 0 to 11 becomes 0, not the nearest limit, and shows a box. An unknown spelling
// becomes Classic without one and turns up only in the problem list, where it comes before the
// capo even if the file has them the other way round.
TEST(LoadSettings, SpellingCapoAndLeftHandedAreReadAndBadValuesReplaced) {
  struct Case {
    const char* lines;
    NoteSpelling spelling;
    int capo;
    int leftHanded;
    std::vector<std::string> boxes;
    std::vector<std::string> problems;  // as check reports them
  } const cases[] = {
      {"Spelling=key\nCapo=2\nLeftHanded=1\n", NoteSpelling::Key, 2, 1, {}, {}},
      {"Spelling=FLATS\nCapo=11\nLeftHanded=7\n", NoteSpelling::Flats, 11, 1, {}, {}},
      {"Spelling=sharps\nCapo=0\nLeftHanded=0\n", NoteSpelling::Sharps, 0, 0, {}, {}},
      {"Spelling=german\n", NoteSpelling::Classic, 0, 0, {}, {"Unknown Spelling \"german\", classic used"}},
      {"Capo=12\n", NoteSpelling::Classic, 0, 0, {"Capo out of 0..11, set to 0|General Options|none"},
       {"Capo out of 0..11, set to 0"}},
      {"Capo=-1\nSpelling=x\n", NoteSpelling::Classic, 0, 0, {"Capo out of 0..11, set to 0|General Options|none"},
       {"Unknown Spelling \"x\", classic used", "Capo out of 0..11, set to 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    const ScratchDir dir;
    const Loaded loaded(dir.Write(std::string("[Parameter]\n") + c.lines));
    EXPECT_EQ(loaded.s().Spelling, c.spelling);
    EXPECT_EQ(loaded.s().Capo, c.capo);
    EXPECT_EQ(loaded.s().LeftHanded, c.leftHanded);
    EXPECT_EQ(loaded.boxes.shown, c.boxes);
    // Reads the file again, because the loaded settings already hold the replacements and no
    // longer show what was wrong.
    EXPECT_EQ(NoteParameterProblems(ReadNoteParameters(loaded.ctx.Profile)), c.problems);
  }
}

// Case and surrounding blanks do not matter. A value other than auto, or an empty or missing one,
// gives One without a message.
TEST(LoadSettings, ColumnsAreAutoOnlyWhenTheFileSaysSo) {
  struct Case {
    const char* lines;
    ViewColumns columns;
  } const cases[] = {
      {"Columns=auto\n", ViewColumns::Auto},
      {"Columns= AUTO \n", ViewColumns::Auto},
      {"Columns=one\n", ViewColumns::One},
      {"Columns=\n", ViewColumns::One},
      {"Columns=2\n", ViewColumns::One},
      {"", ViewColumns::One},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    const ScratchDir dir;
    const Loaded loaded(dir.Write(std::string("[Parameter]\n") + c.lines));
    EXPECT_EQ(loaded.s().Columns, c.columns);
    EXPECT_THAT(loaded.boxes.shown, ::testing::IsEmpty());
  }
}

TEST(LoadSettings, TheColourSchemeAndTheDarkSetAreReadAndWritten) {
  struct Case {
    const char* lines;
    ColourScheme scheme;
  } const cases[] = {
      {"ColourScheme=system\n", ColourScheme::System},
      {"ColourScheme= Dark \n", ColourScheme::Dark},
      {"ColourScheme=light\n", ColourScheme::Light},
      {"ColourScheme=sepia\n", ColourScheme::Light},
      {"", ColourScheme::Light},  // a file from before the key: today's white paper
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    const ScratchDir dir;
    const Loaded loaded(dir.Write(std::string("[Parameter]\n") + c.lines + "DarkColor3=1 2 3\nDefColor3=4 5 6\n"));
    EXPECT_EQ(loaded.s().Scheme, c.scheme);
    EXPECT_EQ(ParameterText(loaded.s(), ParameterKeyNamed("ColourScheme")), ColourSchemeName(c.scheme));
    // The two sets are apart: neither key fills the other's entry.
    EXPECT_EQ(loaded.s().DarkIntervalColors[3], MakeColour(1, 2, 3));
    EXPECT_EQ(loaded.s().IntervalColors[3], MakeColour(4, 5, 6));
    EXPECT_EQ(loaded.s().DarkIntervalColors[4], TSettings().DarkIntervalColors[4]);
  }
}

}  // namespace
}  // namespace fretwise
