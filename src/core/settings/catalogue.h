#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace fretwise {

struct Context;
class SelectionList;

// Rebuilds ChordCombo from [Chords], filtered by StrictMode; rejected entries
// are reported through ctx.Errors.
void LoadChords(Context& ctx);
// Rebuilds TuningCombo from [Tunings].
void LoadTunings(Context& ctx);
// Rebuilds RootStringCombo as "1".."n", keeping the selected number when it
// still fits, else selecting n / 2.
void FillRootStrings(Context& ctx, std::int16_t n);
// Fills FretCombo's list with the fret window half-widths "1".."11".
void FillFretWindows(SelectionList& list);
// After StrictMode changed: reloads the chords and reselects the chord. The
// caller repaints.
void StrictChange(Context& ctx);
// What a rescan found: how many entries were rejected (each still reported
// through ctx.Errors) and the message of the last one, empty when none was.
struct RescanResult {
  int rejected = 0;
  std::string lastMessage;
};
// Reloads both lists after an outside edit and puts the selection back.
RescanResult Rescan(Context& ctx);
// FillRootStrings for the tuning named tuningName, its definition read with
// capacity bytes.
void FillRootStringsForTuning(Context& ctx, std::string_view tuningName, std::size_t capacity);

// Reports a rejected entry: formats format (one %s) with name into
// ctx.ErrorText, shortened to at most 127 bytes, and hands it to ctx.Errors.
void ReportEntryError(Context& ctx, std::string_view format, std::string_view name);

}  // namespace fretwise
