#include "midi_out/midi_output_shutdown.h"

#include "core/context.h"
#include "core/midi/play_notes.h"

namespace fretwise {

void CloseMidiOutput(Context& ctx, std::unique_ptr<MidiOutput>& output) {
  if (ctx.Run.MidiOut != nullptr && ctx.Run.NotesSounding) SilenceNotes(ctx.Player());
  ctx.Run.MidiOut = nullptr;
  output.reset();
}

}  // namespace fretwise
