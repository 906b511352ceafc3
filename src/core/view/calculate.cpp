#include "core/view/calculate.h"

#include "core/context.h"
#include "core/midi/play_notes.h"
#include "core/view/search_voicings.h"

namespace fretwise {

CalculateOutcome CalculateVoicings(Context& ctx, bool play) {
  CalculateOutcome outcome;
  ctx.Run.Calculated = true;
  ctx.CalculatedSelection = ReadSelection(ctx.Lists);
  const std::optional<VoicingResult> result = SearchVoicings(ctx, ctx.CalculatedSelection);
  if (!result) return outcome;
  outcome.found = true;
  // The note-offs must go out for the notes that were switched on.
  if (ctx.Run.NotesSounding) SilenceNotes(ctx);
  ctx.Run.PlayList = FinishPlayList(result->KeyNotes);
  if (play && ctx.Run.MidiOut != nullptr) {
    PlayNotes(ctx);
    outcome.played = true;
  }
  return outcome;
}

}  // namespace fretwise
