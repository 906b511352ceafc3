#pragma once
#include <string>
#include <string_view>

namespace fretwise {

// A module (a shared object) of this program: found beside the program, as
// in the build tree, or in its library folder, as installed.
struct ProgramModule {
  const void* table = nullptr;  // the symbol it exports, of this very build
  std::string problem;          // else why not, in one line
};

// Opens file where it is found, never to close it (what it makes lives until
// the program ends), and looks symbol up: a table whose first member is the
// version of the build that made it, which must be version. what names the
// module in the problem ("sound module").
ProgramModule OpenProgramModule(std::string_view file, const char* symbol, std::string_view what,
                                std::string_view version);

}  // namespace fretwise
