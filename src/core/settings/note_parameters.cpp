#include "core/settings/note_parameters.h"

#include "core/settings/parameter_values.h"
#include "core/settings/private_profile.h"

namespace fretwise {

NoteParameters ReadNoteParameters(const PrivateProfile& profile) {
  TSettings read;
  ColourComponents unused{0, 0, 0};
  NoteParameters notes;
  for (const ParameterKey* key : {&ParameterKeyOf(&TSettings::Spelling), &ParameterKeyOf(&TSettings::Capo),
                                  &ParameterKeyOf(&TSettings::LeftHanded)}) {
    if (auto problem = ReadParameter(profile, *key, read, unused)) notes.problems.push_back(problem->message);
  }
  notes.spelling = read.Spelling;
  notes.capo = read.Capo;
  notes.leftHanded = read.LeftHanded;
  return notes;
}

std::vector<std::string> NoteParameterProblems(const NoteParameters& read) { return read.problems; }

}  // namespace fretwise
