#pragma once
#include <string>

#include "core/view/search_voicings.h"

namespace fretwise::cli {

class JsonText;

// The fretboard view as the voicings command prints it: the header lines,
// then per block a blank line, its title and one line per string with the
// label and the cells of frets 0..11 ("-" where nothing is marked, "|" after
// the open string for the nut). playList is PlayList after FinishPlayList.
std::string VoicingText(const VoicingResult& result, bool strict);
// The same view as one compact JSON object (see the command's manual page).
std::string VoicingJson(const VoicingResult& result, bool strict, const NoteList& playList);
// The same object written on json.
void WriteVoicingJson(JsonText& json, const VoicingResult& result, bool strict, const NoteList& playList);

}  // namespace fretwise::cli
