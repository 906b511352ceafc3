#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/model/fretboard.h"
#include "core/model/note_types.h"
#include "core/model/voicing.h"

namespace fretwise {

struct Context;

// The voicings of one calculation and what the drawing needs of it.
struct VoicingResult {
  std::string KeyText;
  std::string ChordName;
  std::string StructureText;
  std::string TuningName;
  std::string TuningText;
  NoteList ChordNotes = EmptyList();  // as left by the last root string
  IntervalList Intervals = EmptyList();
  std::int16_t RootStringCount = 0;  // blocks shown, root strings N down to N - count + 1
  std::int16_t FretHalfWidth = 0;    // frets marked either side of the root
  TFretboard Fretboard;
  std::array<TVoicing, 12> Voicings;  // index s - 1 belongs to root string s
  std::int16_t StringCount() const { return Fretboard.Strings(); }
};

// Reads the five selections and the two definitions afresh and computes the
// voicing of every root string; refills PlayList (silencing it first). Empty
// when one of the selections is empty. RootStringCount and FretHalfWidth are
// the numbers at the start of their texts (0 when there is none), held to
// 0..StringCount and 0..11. A root
// string on which the first chord note cannot be placed (no such note, no
// open note) keeps an empty voicing.
std::optional<VoicingResult> SearchVoicings(Context& ctx);

// Moves PlayList into octave 4 and upward; sounds it when a play is pending.
void FinishPlayList(Context& ctx);

}  // namespace fretwise
