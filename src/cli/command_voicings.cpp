/*
 * Wires up the voicings command: the callback opens a session, lets CalculateView select and
 * search, and prints the view as text or JSON.
 */
#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>

#include "cli/calculated_view.h"
#include "cli/cli_session.h"
#include "cli/commands.h"
#include "cli/voicing_text.h"

namespace fretwise::cli {

namespace {

struct VoicingsArgs {
  SelectionArgs selection;
  NoteArgs notes;
  bool strict = false;
  bool json = false;
};

}  // namespace

// The fretboard view of one selection, as text or as one JSON object.
void AddVoicingsCommand(CLI::App& app, const GlobalOptions& global) {
  auto args = std::make_shared<VoicingsArgs>();
  CLI::App* command = app.add_subcommand("voicings", "print the fretboard view of a selection");
  AddSelectionOptions(*command, args->selection);
  AddNoteOptions(*command, args->notes);
  command->add_flag("--strict", args->strict, "match chord tones only at the octave written");
  command->add_flag("--json", args->json, "print one JSON object");
  command->callback([&global, args] {
    // Given the wanted mode at once, so that the chords need not be loaded in the other mode
    // first.
    CliSession session(global.ini, args->strict);
    const NoteOverride notes(session, args->notes);
    // Runs while the note override is in place. The play list in the view goes into the JSON only;
    // the text leaves it out.
    const CalculatedView view = CalculateView(session, args->selection, args->strict);
    if (args->json) {
      std::cout << VoicingJson(view.result, view.strict, view.playList) << '\n';
    } else {
      std::cout << VoicingText(view.result, view.strict);
    }
  });
}

}  // namespace fretwise::cli
