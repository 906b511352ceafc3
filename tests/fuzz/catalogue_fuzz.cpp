// A catalogue from fuzzed bytes: both lists loaded (with and without STRICT),
// then every listed chord on every listed tuning calculated and painted onto a
// recording canvas. Checks what the loaders promise of the lists, that the
// marks of each block belong to one chord in one place, that the play list is
// the chord's, and that a paint draws what the search found, changes nothing
// and draws the same again.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/context.h"
#include "core/model/note.h"
#include "core/model/tokens.h"
#include "core/platform/plain_selection_list.h"
#include "core/settings/catalogue.h"
#include "core/settings/collecting_error_sink.h"
#include "core/settings/text_capacities.h"
#include "core/view/calculate.h"
#include "core/view/fretboard_paint.h"
#include "core/view/search_voicings.h"
#include "core/view/voicing_table.h"
#include "fuzz/fuzz_support.h"
#include "support/recording_canvas.h"

namespace fretwise::fuzz {
namespace {

// Enough entries of each list to reach every path, few enough to stay quick.
constexpr int kChordsTried = 12;
constexpr int kTuningsTried = 6;

struct Catalogue {
  explicit Catalogue(const std::filesystem::path& file) : ctx(file), chords(true) {
    ctx.Lists = {&keys, &chords, &frets, &rootStrings, &tunings};
    ctx.Errors = &errors;
  }
  Context ctx;
  PlainSelectionList keys, chords, frets, rootStrings, tunings;
  CollectingErrorSink errors;
};

void Choose(PlainSelectionList& list, std::string_view text) {
  list.Clear();
  list.Append(text);
  list.Select(0);
}

std::vector<std::string> Entries(const PlainSelectionList& list) { return list.Entries(); }

bool IsSubsequence(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
  auto at = whole.begin();
  for (const std::string& name : part) {
    at = std::find(at, whole.end(), name);
    if (at == whole.end()) return false;
    ++at;
  }
  return true;
}

void CheckLists(Catalogue& plain, Catalogue& strict) {
  const TNote note;
  const std::vector<std::string> chords = Entries(plain.chords);
  for (const std::string& name : chords) {
    FUZZ_CHECK(!name.empty() && name.size() <= kMaxNameChars);
    const std::string definition = plain.ctx.Profile.GetString("Chords", name, "", kCatalogueDefinitionCapacity);
    const auto tokens = SplitTokens(definition);
    FUZZ_CHECK(!tokens.empty());
    for (std::string_view token : tokens) FUZZ_CHECK(note.ParseInterval(token) >= 0);
  }
  FUZZ_CHECK(std::is_sorted(chords.begin(), chords.end(), [](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
      return static_cast<unsigned char>(fold(x)) < static_cast<unsigned char>(fold(y));
    });
  }));
  // STRICT only leaves out; it never adds or reorders.
  FUZZ_CHECK(IsSubsequence(Entries(strict.chords), chords));
  FUZZ_CHECK(Entries(strict.tunings) == Entries(plain.tunings));

  // An entry left out says so, unless STRICT dropped it.
  const auto names = plain.ctx.Profile.KeyNames("Chords");
  FUZZ_CHECK(plain.errors.Messages().size() + chords.size() >= names.size());
  for (const std::string& message : plain.errors.Messages()) FUZZ_CHECK(message.size() < kErrorTextCapacity);

  for (const std::string& name : Entries(plain.tunings)) {
    FUZZ_CHECK(name.size() <= kMaxNameChars);
    const TFretboard board(plain.ctx.Profile.GetString("Tunings", name, "", kDefinitionCapacity));
    FUZZ_CHECK(board.Strings() >= 4 && board.Strings() <= 12);
    for (int s = 1; s <= board.Strings(); ++s) FUZZ_CHECK(board.OpenNote(s) >= 0);
  }
}

// Within one block every mark off the root string stands where the chord's
// note of that interval sounds, all measured from one root, inside one window.
void CheckBlock(const VoicingResult& result, int s, int window) {
  const int n = result.Fretboard.Strings();
  int base = -1;
  int low = kFrets;
  int high = -1;
  for (int t = 1; t <= n; ++t) {
    if (t == s) continue;
    const FretRow row = RowOf(result, s, t);
    for (int f = 0; f < kFrets; ++f) {
      const int v = row[f];
      if (v < 0) continue;
      FUZZ_CHECK(std::find(result.Intervals.begin(), result.Intervals.end(), v) != result.Intervals.end());
      const NoteCode sounding = result.Fretboard.NoteAt(t, f);
      FUZZ_CHECK(sounding >= 0);
      const int root = ((sounding % 16) - v % 12 + 24) % 12;
      if (base < 0) base = root;
      FUZZ_CHECK(root == base);
      low = std::min(low, f);
      high = std::max(high, f);
    }
  }
  FUZZ_CHECK(high < 0 || high - low <= 2 * window);
}

void CheckPaint(Catalogue& c, const VoicingResult& result) {
  const NoteList playList = c.ctx.Run.PlayList;
  testing::RecordingCanvas canvas;
  const PaintOutcome outcome = PaintFretboardView(c.ctx.Calculation, c.ctx.Settings, canvas);
  FUZZ_CHECK(outcome.drawn && outcome.complete);
  FUZZ_CHECK(c.ctx.Run.PlayList == playList);
  FUZZ_CHECK(canvas.PensReleased());
  const auto header = HeaderLines(result, c.ctx.Run.StrictMode);
  for (const std::string& line : header) FUZZ_CHECK(!canvas.TextsEqual(line).empty());

  // Every mark of a shown block is drawn.
  TNote note;
  std::multiset<std::string> marks;
  for (int s = result.Fretboard.Strings(); s >= LastShownRootString(result); --s) {
    for (int t = 1; t <= result.Fretboard.Strings(); ++t) {
      for (const std::string_view cell : RowCells(result, s, t)) {
        if (!cell.empty()) marks.emplace(cell);
      }
    }
  }
  for (const std::string& mark : std::set<std::string>(marks.begin(), marks.end())) {
    FUZZ_CHECK(canvas.TextsEqual(mark).size() >= marks.count(mark));
  }

  testing::RecordingCanvas again;
  PaintFretboardView(c.ctx.Calculation, c.ctx.Settings, again);
  FUZZ_CHECK(again.Texts().size() == canvas.Texts().size());
  for (std::size_t i = 0; i < canvas.Texts().size(); ++i) {
    FUZZ_CHECK(again.Texts()[i].text == canvas.Texts()[i].text);
    FUZZ_CHECK(again.Texts()[i].x == canvas.Texts()[i].x && again.Texts()[i].y == canvas.Texts()[i].y);
  }
  FUZZ_CHECK(again.Strokes().size() == canvas.Strokes().size());
}

void SearchEvery(Catalogue& c, std::size_t seed) {
  const std::vector<std::string> chords = Entries(c.chords);
  const std::vector<std::string> tunings = Entries(c.tunings);
  for (int i = 0; i < std::min<int>(kChordsTried, static_cast<int>(chords.size())); ++i) {
    for (int j = 0; j < std::min<int>(kTuningsTried, static_cast<int>(tunings.size())); ++j) {
      const std::size_t mix = seed + 7 * static_cast<std::size_t>(i) + 3 * static_cast<std::size_t>(j);
      const int window = 1 + static_cast<int>(mix % 11);
      Choose(c.keys, PitchName(static_cast<int>(mix % 12)));
      Choose(c.chords, chords[i]);
      Choose(c.tunings, tunings[j]);
      Choose(c.frets, std::to_string(window));
      Choose(c.rootStrings, std::to_string(1 + mix % 12));
      FUZZ_CHECK(CalculateVoicings(c.ctx, false).found);
      const auto& result = c.ctx.Calculation.Voicings;
      FUZZ_CHECK(result.has_value());
      FUZZ_CHECK(c.ctx.Run.PlayList == FinishPlayList(result->KeyNotes));
      for (int s = 1; s <= result->Fretboard.Strings(); ++s) CheckBlock(*result, s, window);
      CheckPaint(c, *result);
    }
  }
  // Give the lists back for the next load.
  c.chords.Clear();
  for (const std::string& name : chords) c.chords.Append(name);
  c.tunings.Clear();
  for (const std::string& name : tunings) c.tunings.Append(name);
}

}  // namespace
}  // namespace fretwise::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace fretwise;
  using namespace fretwise::fuzz;
  const std::filesystem::path file = ScratchFolder() / "FRETWISE.INI";
  PutBytes(file, std::string_view(reinterpret_cast<const char*>(bytes), size));

  Catalogue plain(file);
  Catalogue strict(file);
  strict.ctx.Run.StrictMode = true;
  for (Catalogue* c : {&plain, &strict}) {
    LoadChords(c->ctx.Profile, c->ctx.Lists.ChordCombo, c->ctx.Run.StrictMode, c->ctx.Errors);
    LoadTunings(c->ctx.Profile, c->ctx.Lists.TuningCombo, c->ctx.Errors);
  }
  CheckLists(plain, strict);

  std::size_t seed = size;
  for (std::size_t i = 0; i < std::min<std::size_t>(size, 16); ++i) seed = seed * 31 + bytes[i];
  SearchEvery(plain, seed);
  SearchEvery(strict, seed + 1);
  return 0;
}
