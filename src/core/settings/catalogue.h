#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace fretwise {

class ErrorSink;
class PrivateProfile;
class SelectionList;
struct Selection;

// The catalogue loaders work on the settings file and the toolbar lists they
// are given; a rejected entry is reported through errors (none: dropped
// silently). A missing list is left alone.

// Rebuilds chords from [Chords], keeping only chords with a root when strict.
void LoadChords(const PrivateProfile& profile, SelectionList* chords, bool strict, ErrorSink* errors);
// Rebuilds tunings from [Tunings].
void LoadTunings(const PrivateProfile& profile, SelectionList* tunings, ErrorSink* errors);
// Rebuilds rootStrings as "1".."n", keeping the selected number when it
// still fits, else selecting n / 2.
void FillRootStrings(SelectionList* rootStrings, std::int16_t n);
// Fills FretCombo's list with the fret window half-widths "1".."11".
void FillFretWindows(SelectionList& list);
// After the STRICT mode changed: reloads the chords and reselects the chord.
// The caller repaints.
void StrictChange(const PrivateProfile& profile, SelectionList* chords, bool strict, ErrorSink* errors);
// What a rescan found: how many entries were rejected (each still reported
// through errors) and the message of the last one, empty when none was.
struct RescanResult {
  int rejected = 0;
  std::string lastMessage;
};
// Reloads both lists after an outside edit and puts the selection back.
RescanResult Rescan(const PrivateProfile& profile, const Selection& lists, bool strict, ErrorSink* errors);
// FillRootStrings for the tuning named tuningName, its definition read with
// capacity bytes.
void FillRootStringsForTuning(const PrivateProfile& profile, SelectionList* rootStrings,
                              std::string_view tuningName, std::size_t capacity);

// Reports a rejected entry: formats format (one %s) with name, shortened to
// at most 127 bytes, and hands it to errors.
void ReportEntryError(ErrorSink* errors, std::string_view format, std::string_view name);

}  // namespace fretwise
