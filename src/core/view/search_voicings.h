#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <memory>
#include <string_view>

#include "core/model/fretboard.h"
#include "core/model/note_types.h"
#include "core/model/voicing.h"
#include "core/shapes/shape.h"
#include "core/view/root_string_voicings.h"
#include "core/settings/text_capacities.h"
#include "core/notation/notation.h"
#include "core/spelling/spelling.h"
#include "core/view/selection.h"
#include "core/view/text_buffer.h"

namespace fretwise {

class PrivateProfile;
class ProfileDocument;

// What a search reads besides the selection and the settings file.
struct SearchSettings {
  bool strict = false;  // StrictMode: chord tones only at the octave written
  std::int16_t capo = 0;
  NoteSpelling spelling = NoteSpelling::Classic;
  NoteNotation notation = NoteNotation::English;  // never Auto
  ShapeOptions shapes;  // the shapes panel's bass, span and highest fret
  TypedBass typedBass;
};

// The voicings of one calculation and what the drawing needs of it.
struct VoicingResult {
  // Not defaulted: built in place, it would zero its rows first.
  VoicingResult() {}  // NOLINT(modernize-use-equals-default)

  // The selection's texts, cut as ReadSelection cuts them.
  TextBuffer<kKeyTextCapacity> KeyText;
  TextBuffer<kChordNameCapacity> ChordName;
  TextBuffer<kSelectionTextCapacity> TuningName;
  // The two definitions, as the settings file held them when the search read it.
  std::string_view StructureText;
  std::string_view TuningText;
  std::shared_ptr<const ProfileDocument> Definitions;  // holds StructureText and TuningText
  NoteList KeyNotes = EmptyList();    // the chord's notes built on the key: what is played
  NoteList ChordNotes = EmptyList();  // as left by the last root string
  IntervalList Intervals = EmptyList();
  std::int16_t RootStringCount = 0;  // blocks shown, root strings N down to N - count + 1
  std::int16_t FretHalfWidth = 0;    // frets marked either side of the root
  TFretboard Fretboard;  // raised by the capo: frets count from it
  NoteSpelling Spelling = NoteSpelling::Classic;
  NoteNotation Notation = NoteNotation::English;  // how the names are written
  RootStringVoicings Voicings;  // index s - 1 belongs to root string s
  std::int16_t StringCount() const { return Fretboard.Strings(); }
};

// The five selected texts of lists, each as much of it as the search reads.
SelectionTexts ReadSelection(const Selection& lists);

// Computes the voicing of every root string of selection, reading the chord
// and tuning definitions afresh from the settings file; changes nothing.
// Empty when one of the texts is empty. RootStringCount and FretHalfWidth
// are the numbers at the start of their texts (0 when there is none), held
// to 0..StringCount and 0..11. A root string on which the first chord note
// cannot be placed (no such note, no open note) keeps an empty voicing. The
// capo raises every open string and the spelling names the notes. The key,
// chord and tuning texts are read as far as ReadSelection reads them.
std::optional<VoicingResult> SearchVoicings(const PrivateProfile& profile, const SearchSettings& with,
                                           const SelectionTexts& selection);

// The play list of a chord's notes: the same pitch classes up to the first
// missing note, from octave 4 upward, each note above the one before.
NoteList FinishPlayList(const NoteList& chordNotes);

}  // namespace fretwise
