#pragma once
#include <QAbstractScrollArea>
#include <QRect>
#include <cstdint>
#include <optional>

#include "core/midi/note_off_timer.h"
#include "core/view/fretboard_paint.h"
#include "core/view/view_cursor.h"

class QPainter;

namespace fretwise {
struct Context;
struct KeptCalculation;
class Canvas;
}

namespace fretwise::gui {

// The fretboard view, the frame's client. Every paint draws the whole view of
// the last Calculate through the core as it was kept, searched again only
// when the settings file changed since; each scroll bar shows
// exactly while the content is longer than the window that way and scrolls
// exactly over the content. The blocks flow into the window's width as the
// Columns setting says.
class TChordClient : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit TChordClient(Context& ctx, QWidget* parent = nullptr);

  // One paint of the view on painter (the screen, a printer page, an image),
  // with the painter's transformation as the caller set it, laid out for
  // the window's width; with area (in the painter's coordinates), only what
  // shows there need be drawn. Renews the kept calculation first when the
  // settings file changed since it was searched. In colours (by default the
  // settings' own, the light set for white paper; the screen passes its look's).
  PaintOutcome PaintOn(QPainter& painter, std::optional<QRect> area = std::nullopt,
                       const TSettings* colours = nullptr);

  // View > Zoom, on the screen only: the paint's coordinates times Scale()
  // are the viewport's, and the blocks flow into LayoutWidth().
  double Scale() const;
  int LayoutWidth() const;
  void FollowZoom();

  // 1 while the scroll bar is shown for content taller than the window.
  std::int16_t ScrollBarShown() const { return scrollBarShown_; }
  // Content size of the last complete screen paint.
  int ContentHeight() const { return contentHeight_; }
  int ContentWidth() const { return contentWidth_; }

  // What the view shows: the last Calculate as kept.
  const KeptCalculation& Calculation() const;
  // The keyboard's cursor over the chord tones; empty while none is shown.
  std::optional<ViewCursor> Cursor() const { return cursor_; }
  // The cursor is drawn: there is one and the view has its window's focus.
  bool CursorShown() const;
  // After a new calculation: the cursor on its first tone, and screen
  // readers told that the tables changed.
  void ShowCalculated();

 signals:
  // After each complete screen paint of a calculated view.
  void CalculatedViewPainted();
  // A paint found the settings file changed and searched the calculation again.
  void CalculationRenewed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  // The arrows move the cursor over the chord tones, Page Up and Down
  // between blocks; Space sounds the tone under it.
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void FollowCalculation();
  // The cursor's cell in the paint's coordinates (scrolled content).
  std::optional<QRect> CursorBox(Canvas& canvas) const;
  void DrawCursor(QPainter& painter) const;
  void ScrollToCursor();
  void UpdateScrollBars(const PaintOutcome& outcome);
  // Shows the bar along that way exactly while content is longer than the
  // window, over the part that does not fit; true while shown.
  bool FollowContent(Qt::Orientation along, int content, int window, int step, bool shown);

  Context& ctx_;  // the view draws ctx_.Calculation, renewing it after an edit of the file
  std::int16_t scrollBarShown_ = 0;
  bool horizontalBarShown_ = false;
  int contentHeight_ = 0;
  int contentWidth_ = 0;
  std::optional<ViewCursor> cursor_;
  NoteOffTimer noteOff_;  // ends the tone Space sounded
};

}  // namespace fretwise::gui
