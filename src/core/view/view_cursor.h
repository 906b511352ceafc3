#pragma once
#include <optional>

#include "core/model/note_types.h"

namespace fretwise {

struct VoicingResult;

// Where the keyboard's cursor stands in the fretboard view: a block (from 0,
// as drawn: root string N first), a string 1..N and a fret slot 0..11. It
// stands only on chord tones.
struct ViewCursor {
  int block = 0;
  int string = 1;
  int fret = 0;
  bool operator==(const ViewCursor&) const = default;
};

enum class CursorMove {
  Lower,          // down the string, towards the nut
  Higher,         // up the string, away from the nut
  StringAbove,    // to string t - 1, drawn above
  StringBelow,    // to string t + 1
  PreviousBlock,
  NextBlock,
};

// The blocks shown: root strings N down to LastShownRootString.
int ShownBlocks(const VoicingResult& result);

// The cursor of a fresh view: the root on the first block's root string, or
// its first tone; empty when no block holds a tone.
std::optional<ViewCursor> FirstCursor(const VoicingResult& result);

// One move over the chord tones. Along a string, to the next tone that way;
// across strings, to the nearest string that way holding a tone, on its tone
// nearest the fret; between blocks, to that block's root (or first tone).
// Where no tone lies that way the cursor stays. A cursor that no longer
// stands on a tone (the result changed) goes to FirstCursor.
std::optional<ViewCursor> MoveCursor(const VoicingResult& result, const ViewCursor& from, CursorMove move);

// The note under the cursor, -1 when it stands on no tone.
NoteCode CursorNote(const VoicingResult& result, const ViewCursor& at);

}  // namespace fretwise
