// Note, interval, interval-list and tuning texts from fuzzed bytes. Checks
// that what parses names itself back (names round-trip, in every notation),
// that a list reads as its tokens one by one, that chord notes lie their
// intervals above the root, and that a tuning finds each of its notes again.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/fretboard.h"
#include "core/model/note.h"
#include "core/model/tokens.h"
#include "core/notation/notation.h"
#include "core/symbols/chord_symbol.h"
#include "fuzz/fuzz_support.h"

namespace fretwise::fuzz {
namespace {

void CheckNote(TNote& note, std::string_view text) {
  const NoteCode code = note.ParseNote(text);
  FUZZ_CHECK(code >= -1);
  FUZZ_CHECK((note.IsNote(text) == 1) == (code >= 0));
  FUZZ_CHECK(note.ParseNote(text.substr(0, kNoteTextChars)) == code);
  if (note.IsValidNote(code) == 1) {
    const std::string name(note.NoteName(code));
    FUZZ_CHECK(note.ParseNote(name) == code);
  } else {
    FUZZ_CHECK(note.NoteName(code) == "??");
  }

  TNote set;
  if (set.SetText(text) == 1) {
    // The text is kept as a character string: it ends at a zero byte.
    FUZZ_CHECK(set.Text() == text.substr(0, text.find('\0')));
    FUZZ_CHECK(set.Code() == code && set.IsValidNote(code) == 1);
  } else {
    FUZZ_CHECK(set.Code() == -1 && set.Text().empty());
  }
}

// Every reading of a text in a notation is a note whose written name reads
// back as the same spelling; a chord symbol reads or says why not.
void CheckNotations(std::string_view text) {
  for (const NoteNotation notation : kNoteNotations) {
    for (const bool ignoreCase : {false, true}) {
      for (const NoteReading& reading : NoteReadings(text, notation, ignoreCase)) {
        FUZZ_CHECK(reading.length >= 1 && reading.length <= text.size());
        FUZZ_CHECK(reading.pitch >= 0 && reading.pitch <= 11);
        const auto again = ReadNote(WriteNote(reading.spelled, notation), notation);
        FUZZ_CHECK(again && again->spelled == reading.spelled && again->pitch == reading.pitch);
      }
    }
    const SymbolReading symbol = ParseChordSymbol(text, notation);
    FUZZ_CHECK(symbol.symbol.has_value() == symbol.error.empty());
  }
}

void CheckInterval(const TNote& note, std::string_view text) {
  const IntervalCode code = note.ParseInterval(text);
  FUZZ_CHECK(code >= -1 && code <= 22);
  if (code >= 0) {
    const std::string_view name = note.IntervalName(code);
    FUZZ_CHECK(!name.empty());
    // Some compound intervals share their simple one's name ("8" reads as
    // 12, named "1"): the name reads back as itself, the code within octaves.
    const IntervalCode again = note.ParseInterval(name);
    FUZZ_CHECK(again % 12 == code % 12);
    FUZZ_CHECK(note.IntervalName(again) == name);
  }
}

void CheckLists(const TNote& note, NoteCode root, std::string_view text) {
  IntervalList intervals;
  note.ParseIntervalList(text, intervals);
  const auto tokens = SplitTokens(text, kListTextChars);
  for (std::size_t i = 0; i < intervals.size(); ++i) {
    FUZZ_CHECK(intervals[i] == (i < tokens.size() ? note.ParseInterval(tokens[i]) : -1));
  }

  NoteList notes;
  note.ChordNotes(root, text, notes);
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const IntervalCode v = intervals[i];
    FUZZ_CHECK(notes[i] == (v >= 0 ? note.Transpose(root, v, true) : -1));
    if (notes[i] < 0) continue;
    FUZZ_CHECK(note.IsValidNote(notes[i]) == 1);
    FUZZ_CHECK(note.IntervalDistance(root, notes[i]) == v);
    const int found = note.FindNote(notes[i], notes, true);
    FUZZ_CHECK(found >= 0 && found <= static_cast<int>(i) && notes[found] == notes[i]);
    // Without the carry only the pitch class moves.
    const NoteCode moved = note.Transpose(root, v, false);
    FUZZ_CHECK(moved / 16 == root / 16 && moved % 16 == notes[i] % 16);
  }
}

void CheckTuning(std::string_view text) {
  const TFretboard board(text);
  FUZZ_CHECK(board.Strings() >= 0 && board.Strings() <= kMaxStrings);
  const int count = LeadingNumber(SplitTokens(text, kListTextChars).empty() ? std::string_view{}
                                                                            : SplitTokens(text, kListTextChars)[0]);
  FUZZ_CHECK(board.Strings() == std::min(count, kMaxStrings));
  const TNote notes;
  for (int s = 1; s <= board.Strings(); ++s) {
    if (board.OpenNote(s) < 0) {
      FUZZ_CHECK(board.NoteAt(s, 0) == -1 && board.FretOf(s, 0) == -1);
      continue;
    }
    // Octaves past 9 are kept as written; a string tuned to a real note
    // finds each of its frets again.
    if (notes.IsValidNote(board.OpenNote(s)) == 0) continue;
    for (int f = 0; f < kFrets; ++f) {
      const NoteCode note = board.NoteAt(s, f);
      FUZZ_CHECK(note >= 0 && note % 16 <= 11);
      FUZZ_CHECK(board.FretOf(s, note) == f);
    }
  }
  FUZZ_CHECK(board.OpenNote(0) == -1 && board.OpenNote(board.Strings() + 1) == -1);
}

}  // namespace
}  // namespace fretwise::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace fretwise;
  using namespace fretwise::fuzz;
  FuzzedDataProvider data(bytes, size);
  const NoteCode root = data.ConsumeIntegralInRange<NoteCode>(0, 159);
  const std::string first = data.ConsumeRandomLengthString(24);
  const std::string rest = data.ConsumeRandomLengthString();

  TNote note;
  for (std::string_view text : {std::string_view(first), std::string_view(rest)}) {
    CheckNote(note, text);
    CheckInterval(note, text);
    CheckNotations(text.substr(0, 24));
    for (std::string_view token : SplitTokens(text)) {
      CheckNote(note, token);
      CheckInterval(note, token);
    }
    if (note.IsValidNote(root) == 1) CheckLists(note, root, text);
    CheckTuning(text);
  }
  return 0;
}
