#include <CLI/CLI.hpp>

#include <iostream>

#include "cli/batch_requests.h"
#include "cli/cli_session.h"
#include "cli/commands.h"

namespace fretwise::cli {

namespace {

// What a script needs to write its first line, request by request.
constexpr const char* kRequestHelp = R"(Requests: one JSON object a line, holding one request; one JSON line answers each.

voicings: key, chord, tuning (texts), fd, rs (numbers); strict (true or false),
  spelling, capo optional; symbol ("Bbmaj7/D") in place of key and chord. Answers the object `voicings --json` prints:
  header, blocks, play_list.
  {"voicings": {"key": "C", "chord": "maj7", "tuning": "Standard", "fd": 2, "rs": 6}}

identify: tuning, picks (a list of "STRING:FRET", the root first); spelling,
  capo optional. Answers the object `identify --json` prints: result,
  intervals, chord, labels, names.
  {"identify": {"tuning": "Standard", "picks": ["5:3", "4:2", "3:0"]}}

shapes: key, chord, tuning; strict, bass, max-span, max-fret, limit (0 or
  more, 0 for all; 12 when left out), spelling, capo optional, as the shapes
  command's options; symbol in place of key and chord. Answers the object `shapes --json` prints.
  {"shapes": {"key": "G", "chord": "maj", "tuning": "Standard", "limit": 3}}

A request that cannot be answered gets {"error": "..."} and the batch goes on;
an edit of the settings file shows from the next line on.)";

}  // namespace

// Many requests in one process for scripts: the catalogue is loaded once and
// again only when the settings file changes.
void AddBatchCommand(CLI::App& app, const GlobalOptions& global) {
  CLI::App* command = app.add_subcommand(
      "batch", "answer JSON requests, one a line on standard input, with one JSON line each");
  command->footer(kRequestHelp);
  command->callback([&global] {
    CliSession session(global.ini, false);
    // Nothing here writes through the C library, so the streams may keep
    // their own buffers instead of passing each byte through it; every answer
    // is still flushed as it is written.
    std::ios::sync_with_stdio(false);
    RunBatch(session, std::cin, std::cout);
  });
}

}  // namespace fretwise::cli
