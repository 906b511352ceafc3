/*
 * Turns stored settings text into values that are usable as they stand: bad input is replaced by a
 * default and the reason kept as text, so reading never fails and NoteParameterProblems can list
 * the reasons later.
 */
#include "core/settings/note_parameters.h"

#include "core/settings/private_profile.h"
#include "core/settings/text_capacities.h"

namespace fretwise {

namespace {

constexpr std::string_view kSection = "Parameter";

}  // namespace

NoteParameters ReadNoteParameters(const PrivateProfile& profile) {
  NoteParameters read;
  const std::string spelling = profile.GetString(kSection, "Spelling", "", kSpellingCapacity);
  // A missing key and an empty value look alike here: both keep the default spelling without a
  // problem.
  if (!spelling.empty()) {
    if (const auto known = ParseSpelling(spelling)) {
      read.spelling = *known;
    } else {
      read.spellingProblem = "Unknown Spelling \"" + spelling + "\", classic used";
    }
  }
  read.capo = profile.GetInt(kSection, "Capo", 0);
  // GetInt holds huge numbers to 32767, so "70000" lands here too; "abc" reads as 0 and passes
  // unreported.
  if (read.capo < 0 || read.capo > kMaxCapo) {
    read.capo = 0;
    read.capoProblem = kCapoReplacedMessage;
  }
  read.leftHanded = profile.GetInt(kSection, "LeftHanded", 0) != 0 ? 1 : 0;
  return read;
}

std::vector<std::string> NoteParameterProblems(const NoteParameters& read) {
  std::vector<std::string> problems;
  if (!read.spellingProblem.empty()) problems.push_back(read.spellingProblem);
  if (!read.capoProblem.empty()) problems.push_back(read.capoProblem);
  return problems;
}

}  // namespace fretwise
