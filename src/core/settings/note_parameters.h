#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/spelling/spelling.h"

namespace fretwise {

class PrivateProfile;

// The [Parameter] keys of how notes are named and where the capo sits, as
// read, with what was wrong with them.
struct NoteParameters {
  NoteSpelling spelling = NoteSpelling::Classic;  // unknown text: classic
  std::int16_t capo = 0;                          // outside 0..11: 0
  std::int16_t leftHanded = 0;                    // any non-zero number: 1
  std::string spellingProblem;                    // empty when the text was known or missing
  std::string capoProblem;                        // empty when 0..11
};

inline constexpr int kMaxCapo = 11;
inline constexpr std::string_view kCapoReplacedMessage = "Capo out of 0..11, set to 0";

NoteParameters ReadNoteParameters(const PrivateProfile& profile);

// The problems, spelling first; empty when there are none.
std::vector<std::string> NoteParameterProblems(const NoteParameters& read);

}  // namespace fretwise
