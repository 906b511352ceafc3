#pragma once
#include <string>
#include <string_view>

namespace fretwise::cli {

class CliSession;

// The key and catalogue chord a chord symbol names.
struct SymbolSelection {
  std::string key;
  std::string chord;
  int slashBass = -1;  // the pitch class of a slash bass other than the root, else -1
};

// Reads symbol and finds its chord in the session's chord list as it stands
// (filtered when strict). Throws CliError(2) with the parser's or the
// lookup's message.
SymbolSelection SelectSymbol(CliSession& session, std::string_view symbol);

}  // namespace fretwise::cli
