#pragma once
#include "core/view/search_voicings.h"

namespace fretwise {

struct Context;

struct CalculateOutcome {
  bool found = false;   // the selection gave a result
  bool played = false;  // and its notes went to the output
};

// The Calculate command's work, for the window and the command line alike:
// the selection of the lists becomes the one the view shows (Calculated set)
// and is searched once, with its shapes when asked for, into
// ctx.Calculation; when it gives a result, what sounds is switched off,
// PlayList takes the chord's notes from octave 4 upward and, with play set
// and an output open, they sound. The paints that follow only draw.
CalculateOutcome CalculateVoicings(Context& ctx, bool play, bool shapes = false);

// The search settings of now: StrictMode, the capo, the spelling, the shape
// options and a typed slash bass.
SearchSettings SearchSettingsOf(const Context& ctx);

}  // namespace fretwise
