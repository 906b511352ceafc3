#include "cli/calculated_view.h"

#include "cli/cli_error.h"
#include "core/context.h"
#include "core/view/calculate.h"

namespace fretwise::cli {

CalculatedView CalculateView(CliSession& session, const SelectionArgs& selection, bool strict) {
  session.SetStrict(strict);
  session.Select(selection);
  Context& ctx = session.Ctx();
  KeptCalculation kept = CalculateSelection(ctx.Profile, SearchSettingsOf(ctx), ReadSelection(ctx.Lists), false);
  if (!kept.Voicings) throw CliError(2, "nothing to calculate for this selection");
  return {std::move(*kept.Voicings), kept.Strict, kept.PlayList};
}

}  // namespace fretwise::cli
