#include "core/view/fretboard_paint.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/note.h"
#include "core/platform/canvas.h"
#include "core/platform/mirrored_canvas.h"
#include "core/settings/settings.h"
#include "core/view/block_columns.h"
#include "core/view/interval_colours.h"
#include "core/view/kept_calculation.h"
#include "core/view/search_voicings.h"
#include "core/view/voicing_table.h"

namespace fretwise {

namespace {

constexpr int kScreenOrigin = 20;
// Room for the string labels between the left edge and the nut, in average character widths.
constexpr int kGridIndentChars = 12;
constexpr int kHeaderLines = 6;  // four lines of text and two blank ones
constexpr int kFretPenWidth = 3;
constexpr int kStringPenWidth = 2;

struct PositionNumeral {
  int fret;
  std::string_view text;
};
constexpr std::array<PositionNumeral, 4> kPositionNumerals{{{3, "III"}, {5, "V"}, {7, "VII"}, {9, "IX"}}};

// Holds a measure at the ends of the 16-bit range, where a plain conversion would change its
// value.
std::int16_t Saturated(int value) {
  return static_cast<std::int16_t>(
      std::clamp<int>(value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

// The device units of one paint.
struct Layout {
  int lh = 0;  // LineHeight
  int cw = 0;  // CharWidth
  int fs = 0;  // FretSpacing
  int ss = 0;  // StringSpacing
  int left = 0;
  int x0 = 0;  // the nut
  int blockHeight = 0;
};

Colour IntervalColour(const TSettings& settings, IntervalCode code) {
  const int index = IntervalColourIndex(code);
  // A code without a colour of its own is drawn in the font colour.
  return index >= 0 ? settings.IntervalColors[index] : settings.FontColor;
}

// Returns the right edge of the widest line.
int DrawHeader(Canvas& canvas, const TSettings& settings, const KeptCalculation& kept, const Layout& at, int top) {
  canvas.SetTextColour(settings.FontColor);
  const auto lines = HeaderLines(*kept.Voicings, kept.Strict);
  int right = at.left;
  for (int i = 0; i < 4; ++i) {
    canvas.TextOut(at.left, top + i * at.lh, lines[i]);
    right = std::max(right, at.left + canvas.TextWidth(lines[i]));
  }
  return right;
}

void DrawGrid(Canvas& canvas, ScopedPen& fretPen, ScopedPen& stringPen, const Layout& at, int n, int y0) {
  fretPen.Select();
  for (int f = 0; f < kFrets; ++f) {
    const int x = at.x0 + f * at.fs;
    canvas.Line(x, y0 - 1, x, y0 + (n - 1) * at.ss);
  }
  stringPen.Select();
  for (int t = 0; t < n; ++t) {
    const int y = y0 + t * at.ss;
    canvas.Line(at.x0, y, at.x0 + kFrets * at.fs, y);
  }
}

// A frame around the cell of fret slot f on the text row at y: a note of the
// shape played last.
void DrawShapeMark(Canvas& canvas, const TSettings& settings, const Layout& at, int f, int y) {
  ScopedPen pen(canvas, 2, settings.FontColor);
  pen.Select();
  const int left = at.x0 + f * at.fs - at.fs + 2;
  const int right = at.x0 + f * at.fs - 2;
  const int bottom = y + at.lh;
  canvas.Line(left, y, right, y);
  canvas.Line(right, y, right, bottom);
  canvas.Line(right, bottom, left, bottom);
  canvas.Line(left, bottom, left, y);
}

// The span of a block's board, from the string labels to the strings' end:
// a left-handed view reflects it, the nut on the right.
Reflection BoardSpan(const Layout& at) { return {at.left, at.x0 + kFrets * at.fs}; }

void DrawBlock(Canvas& device, ScopedPen& fretPen, ScopedPen& stringPen, const TSettings& settings,
               const KeptCalculation& kept, const Layout& at, int s, int top,
               std::string_view title) {
  const VoicingResult& result = *kept.Voicings;
  const TNote notes;
  const int n = result.StringCount();
  device.SetTextColour(settings.FontColor);
  device.TextOut(at.left, top, title);
  std::optional<MirroredCanvas> mirrored;
  if (settings.LeftHanded) mirrored.emplace(device, BoardSpan(at));
  Canvas& canvas = mirrored ? static_cast<Canvas&>(*mirrored) : device;
  DrawGrid(canvas, fretPen, stringPen, at, n, top + 2 * at.lh);

  // Half a line above each string line, so that the text is centred on it.
  int y = top + at.lh + at.lh / 2;
  for (int t = 1; t <= n; ++t) {
    canvas.TextOut(at.left, y, RowLabel(result, s, t));
    const FretRow row = RowOf(result, s, t);
    for (int i = 0; i < kFrets; ++i) {
      const std::string_view name = notes.IntervalName(row[i]);
      if (name.empty()) continue;
      canvas.SetTextColour(IntervalColour(settings, row[i]));
      const int length = static_cast<int>(name.size());
      canvas.TextOut(at.x0 + i * at.fs - at.fs / 2 - (length * at.cw) / 2, y, name);
      canvas.SetTextColour(settings.FontColor);
    }
    const auto& marked = kept.MarkedShape;
    if (static_cast<int>(marked.size()) == n && marked[n - t] >= 0 && marked[n - t] < kFrets) {
      DrawShapeMark(canvas, settings, at, marked[n - t], y);
    }
    y += at.ss;
  }

  // Centred in the fret space each names, as the notes of that fret are: a
  // player reads III as the third fret, not the wire after it.
  y -= at.ss / 4;
  for (const auto& [fret, numeral] : kPositionNumerals) {
    const int length = static_cast<int>(numeral.size());
    canvas.TextOut(at.x0 + fret * at.fs - at.fs / 2 - (length * at.cw) / 2, y, numeral);
  }
}

// From the left edge of a block to the end of its strings or of its title,
// whichever reaches further.
int BlockWidth(Canvas& canvas, const Layout& at, const std::vector<std::string>& titles) {
  int width = at.x0 - at.left + kFrets * at.fs + kStringPenWidth;
  for (const std::string& title : titles) width = std::max(width, canvas.TextWidth(title));
  return width;
}

// The columns the blocks flow into; the gap between columns is the margin
// left of the first one.
BlockColumns Flow(const TSettings& settings, Canvas& canvas, const Layout& at, const std::vector<std::string>& titles,
                  bool printing, int screenWidth) {
  return FlowBlocks(printing ? ViewColumns::One : settings.Columns, screenWidth - 2 * kScreenOrigin,
                    BlockWidth(canvas, at, titles), at.blockHeight, kScreenOrigin, static_cast<int>(titles.size()));
}

// Whether a printed page has received its share of blocks.
bool PageFull(const std::optional<PrintedPage>& page, int drawn) {
  if (!page) return false;
  if (page->page == 1) return drawn >= page->firstPageBlocks;
  if (page->page > 1) return drawn >= page->pageBlocks;
  return false;
}

int FirstBlock(const std::optional<PrintedPage>& page) {
  if (!page || page->page <= 1) return 0;
  return std::max(0, page->firstPageBlocks + (page->page - 2) * page->pageBlocks);
}

// The layout of the kept calculation on canvas.
std::optional<Layout> Prepare(const KeptCalculation& kept, const TSettings& settings, Canvas& canvas, bool printing) {
  if (!kept.Voicings) return std::nullopt;
  if (settings.DisplayFont) canvas.SelectFont(*settings.DisplayFont);
  const FontMetrics metrics = canvas.Metrics();
  Layout at;
  at.lh = Saturated(metrics.height + metrics.externalLeading);
  at.cw = Saturated(metrics.averageCharWidth);
  at.fs = settings.FretSpacing;
  at.ss = settings.StringSpacing;
  at.blockHeight = Saturated(4 * at.lh + kept.Voicings->StringCount() * at.ss);
  at.left = printing ? settings.PageLeft : kScreenOrigin;
  at.x0 = at.left + kGridIndentChars * at.cw;
  return at;
}

PaintOutcome Paint(const KeptCalculation& kept, const TSettings& settings, Canvas& canvas,
                   const std::optional<PrintedPage>& page, int screenWidth) {
  PaintOutcome outcome;
  const std::optional<Layout> prepared = Prepare(kept, settings, canvas, page.has_value());
  if (!prepared) return outcome;
  const VoicingResult& result = *kept.Voicings;
  const Layout& at = *prepared;
  outcome.drawn = true;
  outcome.lineHeight = at.lh;

  int top = page ? settings.PageTop : kScreenOrigin;
  int right = at.left;
  const int firstBlock = FirstBlock(page);
  if (firstBlock == 0) {
    right = DrawHeader(canvas, settings, kept, at, top);
    top += kHeaderLines * at.lh;
  }

  const int first = result.StringCount() - firstBlock;
  const int last = LastShownRootString(result);
  std::vector<std::string> titles;
  for (int s = first; s >= last; --s) titles.push_back(BlockTitle(result, s));
  const BlockColumns flow = Flow(settings, canvas, at, titles, page.has_value(), screenWidth);

  ScopedPen fretPen(canvas, kFretPenWidth, settings.FretColor);
  ScopedPen stringPen(canvas, kStringPenWidth, settings.StringColor);
  int drawn = 0;
  auto finish = [&](bool complete) {
    outcome.contentHeight = top + flow.Height(drawn);
    outcome.contentWidth = std::max(right, at.left + flow.Width(drawn)) + kScreenOrigin;
    outcome.complete = complete;
    return outcome;
  };
  for (int s = first; s >= last; --s) {
    Layout block = at;
    block.left += flow.X(drawn);
    block.x0 += flow.X(drawn);
    DrawBlock(canvas, fretPen, stringPen, settings, kept, block, s, top + flow.Y(drawn), titles[drawn]);
    ++drawn;
    if (PageFull(page, drawn)) return finish(false);
  }
  return finish(true);
}

}  // namespace

PaintOutcome PaintFretboardView(const KeptCalculation& kept, const TSettings& settings, Canvas& canvas,
                                int screenWidth) {
  return Paint(kept, settings, canvas, std::nullopt, screenWidth);
}

PaintOutcome PaintFretboardView(const KeptCalculation& kept, const TSettings& settings, Canvas& canvas,
                                const PrintedPage& page) {
  return Paint(kept, settings, canvas, page, 0);
}

std::optional<CellBox> ViewCellBox(const KeptCalculation& kept, const TSettings& settings, Canvas& canvas,
                                   int screenWidth, int block, int t, int fret) {
  const std::optional<Layout> prepared = Prepare(kept, settings, canvas, false);
  if (!prepared) return std::nullopt;
  const VoicingResult& result = *kept.Voicings;
  const int last = LastShownRootString(result);
  const int blocks = result.StringCount() - last + 1;
  if (block < 0 || block >= blocks || t < 1 || t > result.StringCount() || fret < 0 || fret >= kFrets) {
    return std::nullopt;
  }
  std::vector<std::string> titles;
  for (int s = result.StringCount(); s >= last; --s) titles.push_back(BlockTitle(result, s));
  const Layout& at = *prepared;
  const BlockColumns flow = Flow(settings, canvas, at, titles, false, screenWidth);
  const int x0 = at.x0 + flow.X(block);
  const int top = kScreenOrigin + kHeaderLines * at.lh + flow.Y(block);
  // The frame a shape's note gets, around the text row of string t.
  CellBox box;
  box.left = x0 + fret * at.fs - at.fs + 2;
  box.right = x0 + fret * at.fs - 2;
  box.top = top + at.lh + at.lh / 2 + (t - 1) * at.ss;
  box.bottom = box.top + at.lh;
  if (settings.LeftHanded) {
    Layout shifted = at;
    shifted.left += flow.X(block);
    shifted.x0 = x0;
    const Reflection mirror = BoardSpan(shifted);
    const int left = mirror.X(box.right);
    box.right = mirror.X(box.left);
    box.left = left;
  }
  return box;
}

std::optional<ViewMeasures> MeasureFretboardView(const KeptCalculation& kept, const TSettings& settings,
                                                 Canvas& canvas) {
  const std::optional<Layout> at = Prepare(kept, settings, canvas, false);
  if (!at) return std::nullopt;
  return ViewMeasures{at->lh, at->blockHeight, kept.Voicings->RootStringCount};
}

int ViewWidthToFret(const TSettings& settings, Canvas& canvas, int frets) {
  if (settings.DisplayFont) canvas.SelectFont(*settings.DisplayFont);
  const int cw = Saturated(canvas.Metrics().averageCharWidth);
  return kScreenOrigin + kGridIndentChars * cw + frets * settings.FretSpacing + kStringPenWidth;
}

}  // namespace fretwise
