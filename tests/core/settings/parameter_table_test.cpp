#include "core/settings/parameter_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/platform/fixed_metrics_canvas.h"
#include "core/settings/load_settings.h"
#include "core/settings/option_rules.h"
#include "core/settings/parameter_values.h"
#include "settings_test_support.h"

namespace fretwise {
namespace {

using settings_test::ScratchDir;

// The default as the file would hold it.
std::string DefaultText(const ParameterKey& key) {
  switch (key.type) {
    case KeyType::Int:
      return std::to_string(key.number);
    case KeyType::Flag:
      return key.number != 0 ? "1" : "0";
    default:
      return std::string(key.text);
  }
}

struct Boxes : MessageBoxes {
  void Show(std::string_view text, std::string_view caption, MessageIcon) override {
    shown.push_back(std::string(text) + "|" + std::string(caption));
  }
  std::vector<std::string> shown;
};

TEST(ParameterTable, EveryDefaultIsWhatAFreshSettingsHoldsAndReadsBackAsWritten) {
  const TSettings fresh;
  std::string file = "[Parameter]\n";
  for (const ParameterKey& key : kParameterKeys) {
    EXPECT_EQ(ParameterText(fresh, key), DefaultText(key)) << key.name;
    file += std::string(key.name) + "=" + ParameterText(fresh, key) + "\n";
  }
  const ScratchDir dir;
  const PrivateProfile written(dir.Write(file));
  const PrivateProfile missing(dir.Path() / "none.ini");
  for (const PrivateProfile* profile : {&written, &missing}) {
    TSettings read;
    read.MidiChannel = 9;  // every field is read, so none keeps what it held
    read.Spelling = NoteSpelling::Key;
    EXPECT_THAT(ReadParameters(*profile, read), ::testing::IsEmpty());
    for (const ParameterKey& key : kParameterKeys) {
      EXPECT_EQ(ParameterText(read, key), DefaultText(key)) << key.name;
      if (key.type == KeyType::Int || key.type == KeyType::Flag) {
        EXPECT_EQ(ReadParameterNumber(*profile, key), key.number) << key.name;
      } else {
        EXPECT_EQ(ReadParameterText(*profile, key), key.text) << key.name;
      }
    }
    EXPECT_THAT(ParameterProblems(*profile), ::testing::IsEmpty());
  }
}

// Every key that is replaced at load: check says so in the key's words, and
// the window shows those the table gives to the start.
TEST(ParameterTable, AValueTheKeyDoesNotTakeIsReplacedAndSaid) {
  int said = 0;
  for (const ParameterKey& key : kParameterKeys) {
    if (key.said == Said::No) continue;
    SCOPED_TRACE(key.name);
    ++said;
    const std::string bad = key.range ? std::to_string(key.range->high + 1) : "nonsense";
    const std::string replaced = key.range ? std::to_string(key.range->replacement) : DefaultText(key);
    const ScratchDir dir;
    Context ctx(dir.Write("[Parameter]\n" + std::string(key.name) + "=" + bad + "\n"));
    Boxes boxes;
    ctx.Messages = &boxes;
    FixedMetricsCanvas measure;
    LoadSettings(ctx.Profile, ctx.Settings, measure, ctx.Messages);

    EXPECT_EQ(ParameterText(ctx.Settings, key), replaced);
    const std::vector<std::string> problems = ParameterProblems(ctx.Profile);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_THAT(problems[0], ::testing::HasSubstr(std::string(key.name)));
    EXPECT_THAT(problems[0], ::testing::HasSubstr(key.range ? replaced : bad));
    const std::vector<std::string> atStart{problems[0] + "|General Options"};
    EXPECT_EQ(boxes.shown, key.said == Said::AtStart ? atStart : std::vector<std::string>{});
  }
  EXPECT_GT(said, 0);
  // The capo's words, with its range from the table.
  const ScratchDir dir;
  EXPECT_THAT(ParameterProblems(PrivateProfile(dir.Write("[Parameter]\nCapo=-1\n"))),
              ::testing::ElementsAre("Capo out of 0..11, set to 0"));
}

TEST(ParameterTable, NumbersOutOfTheirRangeAreTakenAsTheyStandWhenTheKeySaysNothing) {
  for (const ParameterKey& key : kParameterKeys) {
    if (!key.range || key.said != Said::No) continue;
    SCOPED_TRACE(key.name);
    const std::string high = std::to_string(key.range->high + 1);
    const ScratchDir dir;
    const PrivateProfile profile(dir.Write("[Parameter]\n" + std::string(key.name) + "=" + high + "\n"));
    TSettings read;
    EXPECT_THAT(ReadParameters(profile, read), ::testing::IsEmpty());
    EXPECT_EQ(ParameterText(read, key), high);
  }
}

// The option dialogs hold each field to its key's range and write it under its key.
TEST(ParameterTable, DialogFieldsTakeTheirRangeAndNameFromTheTable) {
  struct Dialog {
    std::span<const NumberField> fields;
    void (*store)(TSettings&, const FieldTexts&);
    SettingWrites (*writes)(const TSettings&);
  };
  const Dialog dialogs[] = {
      {kMidiFields, &StoreMidiSetup, &MidiSetupWrites},
      {kPageFields, [](TSettings& s, const FieldTexts& t) { StoreGeneralOptions(s, t, false, false, s.Spelling, s.Notation); },
       &GeneralOptionsWrites},
  };
  for (const Dialog& dialog : dialogs) {
    for (const bool inRange : {true, false}) {
      TSettings s;
      dialog.store(s, [&](std::string_view field) -> std::string {
        for (const NumberField& f : dialog.fields) {
          if (f.field == field) return std::to_string(inRange ? f.key->range->low : f.key->range->high + 1);
        }
        return "";
      });
      const SettingWrites writes = dialog.writes(s);
      for (std::size_t i = 0; i < dialog.fields.size(); ++i) {
        const ParameterKey& key = *dialog.fields[i].key;
        SCOPED_TRACE(key.name);
        const int expected = inRange ? key.range->low : key.range->replacement;
        EXPECT_EQ(s.*std::get<std::int16_t TSettings::*>(key.field), expected);
        ASSERT_LT(i, writes.size());
        EXPECT_EQ(writes[i], (SettingWrite{std::string(key.name), std::to_string(expected)}));
      }
    }
  }
}

}  // namespace
}  // namespace fretwise
