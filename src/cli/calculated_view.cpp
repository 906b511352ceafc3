/*
 * Calculates one view from names: strictness first, since it can reload the chord list the
 * selection is looked up in, then the selection, then the search.
 */
#include "cli/calculated_view.h"

#include "cli/cli_error.h"
#include "core/context.h"

namespace fretwise::cli {

CalculatedView CalculateView(CliSession& session, const SelectionArgs& selection, bool strict) {
  session.SetStrict(strict);
  session.Select(selection);
  Context& ctx = session.Ctx();
  std::optional<VoicingResult> result = SearchVoicings(ctx, ReadSelection(ctx.Lists));
  if (!result) throw CliError(2, "nothing to calculate for this selection");
  // Must come before result is moved from below.
  const NoteList playList = FinishPlayList(result->KeyNotes);
  return {std::move(*result), ctx.Run.StrictMode, playList};
}

}  // namespace fretwise::cli
