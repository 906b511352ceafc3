#include "cli/symbol_selection.h"

#include "cli/cli_error.h"
#include "cli/cli_session.h"
#include "core/symbols/chord_symbol.h"
#include "core/symbols/symbol_lookup.h"

namespace fretwise::cli {

SymbolSelection SelectSymbol(CliSession& session, std::string_view symbol) {
  const SymbolReading read = ParseChordSymbol(symbol, NotationOf(session.Ctx()));
  if (!read.symbol) throw CliError(2, read.error);
  const SymbolChord found = FindSymbolChord(*read.symbol, session.Chords(), session.Ctx().Profile);
  if (found.chord.empty()) throw CliError(2, found.error);
  const bool slash = read.symbol->bassPitch >= 0 && read.symbol->bassPitch != read.symbol->rootPitch;
  return {read.symbol->root, found.chord, slash ? read.symbol->bassPitch : -1};
}

}  // namespace fretwise::cli
