#pragma once
#include <iosfwd>
#include <string>
#include <string_view>

namespace fretwise::cli {

class CliSession;

// Answers one batch line: {"voicings": {...}}, {"identify": {...}} or
// {"shapes": {...}}, the fields named as the command's options without their
// dashes (those the command may leave out may be left out here too). The answer is
// the line the command prints with --json, or {"error":"message"} for a
// line that is not JSON, names no known request, has a field missing, of the
// wrong type or unknown, or that the command refuses. Never throws.
std::string AnswerLine(CliSession& session, std::string_view line);

// Answers every line of in on out, one line each, in order; what is answered
// is written and flushed before each read of in that may wait, so that a
// script that waits for an answer gets it. The session is refreshed before
// each line, so that an edit of the settings file shows at the next line.
void RunBatch(CliSession& session, std::istream& in, std::ostream& out);

}  // namespace fretwise::cli
