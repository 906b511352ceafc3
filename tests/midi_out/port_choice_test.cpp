/*
 * Runs each MidiDevice value through two functions: one classifies the setting as automatic, none,
 * synth or a port name, the other picks a position in the port list. Checking both on the same row
 * keeps the classification and the choice in agreement.
 */
#include "midi_out/port_choice.h"

#include <gtest/gtest.h>

namespace fretwise {
namespace {

// Positions count from 0, so the automatic choice passes over Midi Through at 0 and gives 1, while
// "usb keys" gives 2.
const std::vector<std::string> kThroughAndSynth = {"Midi Through:Midi Through Port-0 14:0",
                                                   "FLUID Synth (1234):Synth input port 128:0",
                                                   "USB Keys:USB Keys MIDI 1 20:0"};

struct ChoiceCase {
  const char* name;
  std::vector<std::string> ports;
  std::string midiDevice;
  MidiDeviceRequest request;
  // Empty when no port is to be opened, whether because none fits or because the request is for
  // the synth or for nothing.
  std::optional<std::size_t> expected;
};

class PortChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(PortChoice, FollowsTheMidiDeviceSetting) {
  const ChoiceCase& c = GetParam();
  EXPECT_EQ(ReadMidiDeviceRequest(c.midiDevice), c.request);
  EXPECT_EQ(ChoosePort(c.ports, c.midiDevice), c.expected);
}

using R = MidiDeviceRequest;

// Midi Through is passed over in the automatic choice but can still be asked for by name. " Synth
// " is trimmed and read as the keyword, so it gives no port although port 1 has Synth in its name.
INSTANTIATE_TEST_SUITE_P(
    Cases, PortChoice,
    ::testing::Values(ChoiceCase{"EmptyTakesFirstPortPastMidiThrough", kThroughAndSynth, "", R::Automatic, 1},
                      ChoiceCase{"BlankValueCountsAsEmpty", kThroughAndSynth, "  \t", R::Automatic, 1},
                      ChoiceCase{"OnlyMidiThroughIsNoPort", {"Midi Through:Midi Through Port-0 14:0"}, "",
                                 R::Automatic, std::nullopt},
                      ChoiceCase{"NoPortsAtAll", {}, "", R::Automatic, std::nullopt},
                      ChoiceCase{"PartOfTheNameIgnoringCase", kThroughAndSynth, "usb keys", R::Port, 2},
                      ChoiceCase{"FirstOfSeveralMatches", {"Keys A:out 20:0", "Keys B:out 24:0"}, "KEYS", R::Port, 0},
                      ChoiceCase{"MidiThroughWhenAskedByName", kThroughAndSynth, "Through", R::Port, 0},
                      ChoiceCase{"UnknownNameIsNoPort", kThroughAndSynth, "Roland", R::Port, std::nullopt},
                      ChoiceCase{"SynthKeywordBeatsMatchingPort", kThroughAndSynth, " Synth ", R::Synth,
                                 std::nullopt},
                      ChoiceCase{"NoneKeyword", kThroughAndSynth, "NONE", R::None, std::nullopt}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace fretwise
