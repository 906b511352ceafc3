#include "core/view/calculate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/view/fretboard_paint.h"
#include "support/recording_canvas.h"
#include "support/recording_midi_output.h"
#include "view_test_support.h"

namespace fretwise {
namespace {

using ::testing::ElementsAre;
using view_test::ViewContext;
using Messages = std::vector<std::uint32_t>;

constexpr std::uint32_t kProgram = 0x000001C1;
constexpr NoteCode kC4 = 64;

// C4 sounding from an earlier play, then a Calculate of D maj.
TEST(CalculateVoicings, SilencesWhatSoundsRefillsThePlayListAndPlaysWhenAsked) {
  struct Case {
    const char* what;
    bool complete;  // all five lists have a selection
    bool play;
    bool output;
    bool found;
    bool played;
    Messages messages;
    bool sounding;
  } const cases[] = {
      {"play on", true, true, true, true, true, {0x00003C91, kProgram, 0x007F3E91, 0x007F4291, 0x007F4591}, true},
      {"play off", true, false, true, true, false, {0x00003C91}, false},
      {"no output", true, true, false, true, false, {}, false},
      {"nothing selected", false, true, true, false, false, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ViewContext view;
    testing::RecordingMidiOutput midi;
    if (c.output) view.ctx.Run.MidiOut = &midi;
    view.ctx.Run.PlayList = EmptyList();
    view.ctx.Run.PlayList[0] = kC4;
    // Without an output nothing can be sounding, so the flag follows c.output.
    view.ctx.Run.NotesSounding = c.output;
    view.Select("D", c.complete ? "maj" : "", "Standard", "2", "6");

    const CalculateOutcome outcome = CalculateVoicings(view.ctx, c.play);
    EXPECT_TRUE(view.ctx.Run.Calculated);
    EXPECT_EQ(outcome.found, c.found);
    EXPECT_EQ(outcome.played, c.played);
    // Order counts: the sounding note goes off first, as a note-on with velocity 0, then come the
    // program change and the new notes. Note codes lie 4 above the MIDI numbers sent: code 64 goes
    // out as 0x3C (60), and D4, code 66, as 0x3E (62).
    EXPECT_EQ(midi.Messages(), c.messages);
    EXPECT_EQ(view.ctx.Run.NotesSounding, c.sounding);
    if (c.found) {
      // D4 F#4 A4.
      EXPECT_THAT(view.ctx.Run.PlayList, ElementsAre(66, 70, 73, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1));
    } else {
      EXPECT_EQ(view.ctx.Run.PlayList[0], kC4);
    }
  }
}

TEST(CalculateVoicings, TheViewShowsTheCalculatedSelectionUntilTheNextCalculate) {
  ViewContext view;
  view.Select("C", "maj", "Standard", "2", "1");
  CalculateVoicings(view.ctx, false);
  // Chosen in the toolbar, not calculated.
  view.Select("A", "maj7", "Cello", "3", "2");
  testing::RecordingCanvas before({16, 0, 0, 8, 8});
  PaintFretboardView(view.ctx.Calculation, view.ctx.Settings, before);
  EXPECT_THAT(before.TextsEqual("* Fretboard view for: C maj"), ::testing::SizeIs(1));
  EXPECT_THAT(before.TextsEqual("* Fretboard view for: A maj7"), ::testing::IsEmpty());

  CalculateVoicings(view.ctx, false);
  testing::RecordingCanvas after({16, 0, 0, 8, 8});
  PaintFretboardView(view.ctx.Calculation, view.ctx.Settings, after);
  EXPECT_THAT(after.TextsEqual("* Fretboard view for: A maj7"), ::testing::SizeIs(1));
}

}  // namespace
}  // namespace fretwise
