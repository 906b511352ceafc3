#include "gui/finder/finder_paint.h"

#include <optional>

#include "core/context.h"
#include "core/finder/chord_lookup.h"
#include "core/finder/chord_names.h"
#include "core/finder/finder_actions.h"
#include "core/finder/finder_geometry.h"
#include "core/finder/pick_labels.h"
#include "core/finder/pick_state.h"
#include "core/platform/canvas.h"
#include "core/platform/mirrored_canvas.h"
#include "core/platform/plain_selection_list.h"
#include "core/platform/translation.h"

namespace fretwise::gui {

namespace {

constexpr int kFretPenWidth = 2;
constexpr int kStringPenWidth = 1;
// An index, not a count: lines run from 0 to here inclusive, which makes kFrets lines.
constexpr int kLastFretLine = kFrets - 1;

// Strings are numbered from 1, fret lines from 0. The strings are drawn second and so lie over the
// frets where they cross.
void DrawBoard(Canvas& canvas, const TSettings& settings, const FinderGeometry& at) {
  const int n = at.Frame().StringCount;
  ScopedPen fretPen(canvas, kFretPenWidth, settings.FretColor);
  ScopedPen stringPen(canvas, kStringPenWidth, settings.StringColor);
  fretPen.Select();
  for (int i = 0; i <= kLastFretLine; ++i) {
    const int x = at.FretLineX(i);
    canvas.Line(x, at.StringY(1), x, at.FretLineBottom());
  }
  stringPen.Select();
  for (int s = 1; s <= n; ++s) {
    const int y = at.StringY(s);
    canvas.Line(at.NutX(), y, at.StringLineRight(), y);
  }
}

void DrawStringLabels(Canvas& canvas, const TSettings& settings, NoteNotation notation, const FinderPicks& picks,
                      const FinderGeometry& at) {
  for (int s = 1; s <= at.Frame().StringCount; ++s) {
    canvas.TextOut(at.Frame().LeftMargin, at.LabelTop(s), StringLabel(picks, s, settings.Spelling, notation));
  }
}

void DrawPositionMarks(Canvas& canvas, const FinderGeometry& at) {
  const int top = at.MarksTop();
  for (const PositionMark& mark : at.PositionMarks()) canvas.TextOut(mark.x, top, mark.text);
}

void DrawPickLabels(Canvas& canvas, const TSettings& settings, NoteNotation notation, const FinderPicks& picks,
                    const FinderGeometry& at) {
  const bool intervalNames = settings.CFIntervals != 0;
  for (int s = 1; s <= at.Frame().StringCount; ++s) {
    const PickLabel label = PickLabelOf(picks, s, intervalNames, settings.Spelling, notation);
    const int length = static_cast<int>(label.text.size());
    const bool coloured = label.colourIndex >= 0;
    if (coloured) canvas.SetTextColour(settings.IntervalColors[label.colourIndex]);
    canvas.TextOut(at.LabelLeft(label.position, length), at.LabelTop(s), label.text);
    if (coloured) canvas.SetTextColour(settings.FontColor);
  }
}

}  // namespace

FinderLines PaintFinder(const Context& ctx, const TSettings& settings, const FinderPicks& picks,
                        const FinderFrame& frame, Canvas& device) {
  FinderLines lines;
  if (!picks.Drawable()) return lines;
  lines.drawn = true;
  const FinderGeometry at(frame, SpacingOf(settings));
  std::optional<MirroredCanvas> mirrored;
  if (at.Spacing().LeftHanded) mirrored.emplace(device, at.Mirror());
  Canvas& canvas = mirrored ? static_cast<Canvas&>(*mirrored) : device;

  if (settings.DisplayFont) canvas.SelectFont(*settings.DisplayFont);
  canvas.SetTextColour(settings.FontColor);
  DrawBoard(canvas, settings, at);
  const NoteNotation notation = NotationInUse(settings.Notation, ctx.Run.Language);
  DrawStringLabels(canvas, settings, notation, picks, at);
  DrawPositionMarks(canvas, at);
  lines.prompt = Translated("Finder", PromptText(picks).data());
  DrawPickLabels(canvas, settings, notation, picks, at);

  const PlainSelectionList noChords;
  const SelectionList* chords = ctx.Lists.ChordCombo ? ctx.Lists.ChordCombo : &noChords;
  if (auto result = ResultText(picks, *chords, ctx.Profile, settings.Spelling, notation)) {
    lines.result = std::move(result->text);
  }
  lines.also = AlsoLine(ReadChords(picks, *chords, ctx.Profile, settings.Spelling), notation);
  return lines;
}

}  // namespace fretwise::gui
