#pragma once
#include "cli/cli_session.h"
#include "core/view/search_voicings.h"

namespace fretwise::cli {

// One calculated fretboard view, as voicings prints it.
struct CalculatedView {
  VoicingResult result;
  bool strict = false;
  NoteList playList = EmptyList();  // after FinishPlayList
};

// Selects the selection on the session's lists (the chord list filtered when
// strict) and calculates. Throws CliError(2, ...) for a selection the lists
// do not hold and for one that gives nothing to calculate.
CalculatedView CalculateView(CliSession& session, const SelectionArgs& selection, bool strict);

}  // namespace fretwise::cli
