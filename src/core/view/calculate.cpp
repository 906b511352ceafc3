#include "core/view/calculate.h"

#include "core/context.h"
#include "core/midi/play_notes.h"

namespace fretwise {

CalculateOutcome CalculateVoicings(Context& ctx, bool play, bool shapes) {
  CalculateOutcome outcome;
  ctx.Run.Calculated = true;
  ctx.Calculation = CalculateSelection(ctx.Profile, SearchSettingsOf(ctx), ReadSelection(ctx.Lists), shapes);
  if (!ctx.Calculation.Voicings) return outcome;
  outcome.found = true;
  // The note-offs must go out for the notes that were switched on.
  if (ctx.Run.NotesSounding) SilenceNotes(ctx.Player());
  ctx.Run.PlayList = ctx.Calculation.PlayList;
  if (play && ctx.Run.MidiOut != nullptr) {
    PlayNotes(ctx.Player(), PacingOf(ctx.Run));
    outcome.played = true;
  }
  return outcome;
}

SearchSettings SearchSettingsOf(const Context& ctx) {
  SearchSettings with;
  with.strict = ctx.Run.StrictMode;
  with.capo = ctx.Settings.Capo;
  with.spelling = ctx.Settings.Spelling;
  with.notation = NotationOf(ctx);
  with.shapes.bass = ctx.Settings.ShapeBassChoice;
  with.shapes.maxSpan = ctx.Settings.ShapeSpan;
  with.shapes.maxFret = ctx.Settings.ShapeHighestFret;
  with.typedBass = ctx.Run.SymbolBass;
  return with;
}

}  // namespace fretwise
