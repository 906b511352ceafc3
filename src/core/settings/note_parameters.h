#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/spelling/spelling.h"

namespace fretwise {

class PrivateProfile;

// The [Parameter] keys of how notes are named and where the capo sits, as
// read (parameter_table.h), with what was said about them.
struct NoteParameters {
  NoteSpelling spelling = NoteSpelling::Classic;
  std::int16_t capo = 0;
  std::int16_t leftHanded = 0;
  std::vector<std::string> problems;  // spelling first
};

NoteParameters ReadNoteParameters(const PrivateProfile& profile);

// The problems, spelling first; empty when there are none.
std::vector<std::string> NoteParameterProblems(const NoteParameters& read);

}  // namespace fretwise
