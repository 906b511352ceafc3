#pragma once
#include <memory>

#include "core/platform/midi_output.h"

namespace fretwise {

struct Context;

// Ends the run's MIDI output, the one ctx.Run.MidiOut points at: notes still
// sounding are switched off first (an external synth would hold them
// forever), then MidiOut is cleared and the output closed. Safe with no
// output.
void CloseMidiOutput(Context& ctx, std::unique_ptr<MidiOutput>& output);

}  // namespace fretwise
