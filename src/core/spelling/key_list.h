#pragma once
#include <span>
#include <string_view>

#include "core/spelling/spelling.h"

namespace fretwise {

class SelectionList;

// The keys the toolbar offers, in list order: the seventeen C C# Db D D# Eb E
// F F# Gb G G# Ab A A# Bb B with Key spelling, otherwise the twelve names of
// the spelling (classic: C C# D D# E F F# G G# A Bb B).
std::span<const std::string_view> KeyNames(NoteSpelling spelling);

// One of the seventeen keys, written exactly.
bool IsKeyName(std::string_view text);

// The entry a saved key text selects in a key list: the entry equal to it
// (ASCII case ignored), else, for one of the seventeen keys, the entry with
// its pitch, else the first entry that begins with it; -1 when none does. So
// "D" finds D rather than Db above it, and a Db saved under Key spelling
// finds C# in the classic list.
int FindKey(const SelectionList& keys, std::string_view text);

// Makes keys the key list of spelling, unless it is already; the key selected
// before stays selected as FindKey finds it (C# becomes Db under flats).
void FillKeyList(SelectionList& keys, NoteSpelling spelling);

}  // namespace fretwise
