#include "gui/finder/chord_find_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>

#include "core/context.h"
#include "core/finder/finder_actions.h"
#include "core/finder/finder_texts.h"
#include "core/finder/finder_tuning.h"
#include "core/finder/popup_place.h"
#include "core/midi/play_notes.h"
#include "core/platform/translation.h"
#include "gui/access/finder_accessible.h"
#include "gui/finder/finder_paint.h"
#include "gui/view/display_text.h"
#include "gui/view/qpainter_canvas.h"
#include "gui/view/qt_message_boxes.h"
#include "gui/view/screen_look.h"
#include "gui/view/screen_scale.h"

namespace fretwise::gui {

namespace {

constexpr int kWindowX = 10;
constexpr int kWindowY = 80;

// A board that cannot be drawn gets no string rows in the window's size: a
// tuning edited to hundreds of strings would otherwise make a huge empty window.
int SizedStringCount(const FinderPicks& picks) {
  return picks.Drawable() ? picks.StringCount() : std::clamp<int>(picks.StringCount(), 0, kMaxStrings);
}

QRect ToQRect(const PixelRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

QLabel* MakeTextLine(QWidget* parent, const PixelRect& place, const char* name) {
  auto* line = new QLabel(parent);
  line->setObjectName(QString::fromLatin1(name));
  // Chord names come from the settings file: never read them as markup.
  line->setTextFormat(Qt::PlainText);
  line->setGeometry(ToQRect(place));
  return line;
}

// True when the text changed.
bool SetLineText(QLabel* line, std::string_view text) {
  const QString shown = DisplayText(text);
  if (line->text() == shown) return false;
  line->setText(shown);
  return true;
}

}  // namespace

TChordFindWindow::TChordFindWindow(Context& ctx, QWidget* parent, const QString& title)
    // A tool window of the frame, kept above it; its only title-bar button closes it.
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ctx_(ctx),
      picks_(FinderTuningText(ctx.Profile, ctx.Lists.TuningCombo), ctx.Settings.Capo),
      frame_(MakeFinderFrame(SizedStringCount(picks_), SpacingOf(ctx.Settings))),
      noteOff_(ctx) {
  setWindowTitle(title);
  move(kWindowX, kWindowY);
  ShowPaper(*this, ScreenLookOf(ctx_.Settings, *this));
  setCursor(Qt::CrossCursor);
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(title);
  cursorString_ = std::max(1, picks_.Rows());  // the lowest string, where a root is often found

  resultLine_ = MakeTextLine(this, frame_.ResultLine, "resultLine");
  promptLine_ = MakeTextLine(this, frame_.PromptLine, "promptLine");
  alsoLine_ = MakeTextLine(this, frame_.AlsoLine, "alsoLine");
  lineFont_ = resultLine_->font();
  FollowZoom();

  popupMenu_ = new QMenu(this);
  playChordItem_ = popupMenu_->addAction(QCoreApplication::translate("Finder", kPlayChordItem.data()), this,
                                         &TChordFindWindow::CmPlayChord);
  popupMenu_->addSeparator();
  popupMenu_->addAction(QCoreApplication::translate("Finder", kClearStringItem.data()), this,
                        &TChordFindWindow::CmClearString);
  popupMenu_->addAction(QCoreApplication::translate("Finder", kClearVoicingItem.data()), this,
                        &TChordFindWindow::CmClearVoicing);
}

TChordFindWindow::~TChordFindWindow() {
  // The finder's own note-off, or the start of it once an arpeggio has been
  // sent, would die with it and leave the notes sounding.
  if ((noteOff_.Pending() || ctx_.Arpeggio.whenSent) && ctx_.Run.NotesSounding) SilenceNotes(ctx_.Player());
  ctx_.Arpeggio.whenSent = nullptr;
}

FinderGeometry TChordFindWindow::Geometry() const { return FinderGeometry(frame_, SpacingOf(ctx_.Settings)); }

void TChordFindWindow::RepaintAll() { update(); }

double TChordFindWindow::Scale() const { return ScreenScale(ctx_.Run); }

void TChordFindWindow::FollowZoom() {
  const double scale = Scale();
  setFixedSize(ScaledUp(QRect(0, 0, frame_.Width, frame_.Height), scale).size());
  QFont font = lineFont_;
  if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() * scale);
  const std::pair<QLabel*, PixelRect> lines[] = {
      {resultLine_, frame_.ResultLine}, {promptLine_, frame_.PromptLine}, {alsoLine_, frame_.AlsoLine}};
  for (const auto& [line, place] : lines) {
    line->setGeometry(ScaledUp(ToQRect(place), scale));
    line->setFont(font);
  }
  update();
}

void TChordFindWindow::FollowCapo() {
  picks_.SetCapo(ctx_.Settings.Capo);
  update();
}

void TChordFindWindow::PaintOn(Canvas& canvas) {
  const ViewLook look = ScreenLookOf(ctx_.Settings, *this);
  const FinderLines lines = PaintFinder(ctx_, look.settings, picks_, frame_, canvas);
  if (!lines.drawn) return;
  SetLineText(promptLine_, lines.prompt);
  // Said at once: the result is what the picks were made for.
  if (lines.result && SetLineText(resultLine_, *lines.result)) AnnounceFinderResult(*this);
  SetLineText(alsoLine_, lines.also);
}

void TChordFindWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.scale(Scale(), Scale());
  QPainterCanvas canvas(painter);
  PaintOn(canvas);
  if (hasFocus() && picks_.Drawable()) DrawCursor(painter);
}

QPoint TChordFindWindow::CursorPoint() const {
  const FinderGeometry at = Geometry();
  return {at.ScreenX(at.PositionCentre(cursorFret_)), at.StringY(cursorString_)};
}

void TChordFindWindow::DrawCursor(QPainter& painter) const {
  const FinderGeometry at = Geometry();
  const int width = at.Spacing().FretSpacing;
  const int height = std::max(4, at.Spacing().StringSpacing / 2);
  const QPoint centre = CursorPoint();
  QPen pen(palette().color(QPalette::Highlight), 2, Qt::DashLine);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRect(centre.x() - width / 2 + 1, centre.y() - height / 2, width - 2, height));
}

void TChordFindWindow::MoveCursor(int strings, int frets) {
  if (!picks_.Drawable()) return;
  // Left and right as drawn: a left-handed board has its nut on the right.
  if (ctx_.Settings.LeftHanded) frets = -frets;
  cursorString_ = std::clamp(cursorString_ + strings, 1, picks_.Rows());
  cursorFret_ = std::clamp(cursorFret_ + frets, 0, kFrets - 1);
  update();
  AnnounceFinderCursor(*this);
}

void TChordFindWindow::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
  AnnounceFinderCursor(*this);
}

void TChordFindWindow::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void TChordFindWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (IsPaletteChange(*event)) ShowPaper(*this, ScreenLookOf(ctx_.Settings, *this));
}

void TChordFindWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (event->isAccepted()) emit Closed();
}

void TChordFindWindow::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (modifiers == Qt::ShiftModifier && event->key() == Qt::Key_F10) {
    EvRButtonDown(CursorPoint());
    return;
  }
  if (modifiers != Qt::NoModifier) {
    QWidget::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
    case Qt::Key_Escape: close(); return;
    case Qt::Key_Up: MoveCursor(-1, 0); return;
    case Qt::Key_Down: MoveCursor(1, 0); return;
    case Qt::Key_Left: MoveCursor(0, -1); return;
    case Qt::Key_Right: MoveCursor(0, 1); return;
    case Qt::Key_Space: EvLButtonDown(CursorPoint()); return;
    case Qt::Key_Delete:
      menuString_ = cursorString_;
      CmClearString();
      return;
    case Qt::Key_Menu: EvRButtonDown(CursorPoint()); return;
    default: QWidget::keyPressEvent(event);
  }
}

void TChordFindWindow::mousePressEvent(QMouseEvent* event) {
  const QPoint point = (event->position() / Scale()).toPoint();
  if (event->button() == Qt::LeftButton) {
    EvLButtonDown(point);
  } else if (event->button() == Qt::RightButton) {
    EvRButtonDown(point);
  } else {
    QWidget::mousePressEvent(event);
  }
}

void TChordFindWindow::EvLButtonDown(const QPoint& point) {
  // Nothing is drawn for a tuning outside 4..12 strings, so there is nothing to pick on.
  if (!picks_.Drawable()) return;
  const FinderGeometry at = Geometry();
  const LeftClickOutcome outcome = LeftClick(picks_, at.StringAt(point.x(), point.y()), at.FretAt(point.x(), point.y()));
  switch (outcome.action) {
    case LeftClickAction::Ignore:
      break;
    case LeftClickAction::RefuseRootMove:
      ShowMessage(kRootMoveMessage, true);
      break;
    case LeftClickAction::SoundRoot:
      SoundPick(outcome.note);
      break;
    case LeftClickAction::Picked:
      for (const int s : outcome.repaint) RepaintBand(s);
      AnnouncePicks(*this, outcome.repaint);
      if (outcome.note >= 0) SoundPick(outcome.note);
      break;
  }
}

void TChordFindWindow::EvRButtonDown(const QPoint& point) {
  menuString_ = Geometry().StringAt(point.x(), point.y());
  playChordItem_->setEnabled(CanSound(ctx_.Run));
  const QSize menu = popupMenu_->sizeHint();
  const PixelPoint place = PopupMenuPlace(point.x(), point.y(), menu.width(), menu.height(), frame_.ResultLine);
  popupMenu_->popup(mapToGlobal(QPointF(QPointF(place.x, place.y) * Scale()).toPoint()));
}

void TChordFindWindow::CmClearString() {
  const ClearStringOutcome outcome = ClearString(picks_, menuString_);
  switch (outcome.action) {
    case ClearStringAction::Ignore:
      return;
    case ClearStringAction::RefuseRoot:
      ShowMessage(kClearRootMessage, false);
      break;
    case ClearStringAction::Cleared:
      // The play list holds what sounds, not the picks: silencing after the clear is the same.
      if (ctx_.Run.NotesSounding) SilenceNotes(ctx_.Player());
      for (const int s : outcome.repaint) RepaintBand(s);
      AnnouncePicks(*this, outcome.repaint);
      break;
  }
  menuString_ = -1;
}

void TChordFindWindow::CmClearVoicing() {
  picks_.ClearAllPicks();
  menuString_ = -1;
  resultLine_->clear();
  RepaintAll();
}

void TChordFindWindow::CmPlayChord() {
  if (!CanSound(ctx_.Run) || picks_.IntervalCount() < 1) return;
  if (ctx_.Run.NotesSounding) SilenceNotes(ctx_.Player());
  ctx_.Run.PlayList = ChordPlayList(picks_);
  Play();
}

void TChordFindWindow::SoundPick(NoteCode note) {
  if (!CanSound(ctx_.Run)) return;
  if (ctx_.Settings.CFChord) {
    CmPlayChord();
    return;
  }
  // Whatever sounds is switched off while the list still names it.
  if (ctx_.Run.NotesSounding) SilenceNotes(ctx_.Player());
  ctx_.Run.PlayList = PickPlayList(note);
  Play();
}

void TChordFindWindow::Play() {
  // The notes are held from the moment the last of them has gone out, as
  // when the arpeggio's pause blocked until then.
  noteOff_.Stop();
  PlayNotes(ctx_.Player(), PacingOf(ctx_.Run), [this] { noteOff_.Start(FinderNoteOffDelay(ctx_.Settings)); });
}

void TChordFindWindow::RepaintBand(int s) { update(ScaledUp(ToQRect(Geometry().Band(s)), Scale())); }

void TChordFindWindow::ShowMessage(std::string_view text, bool stopIcon) {
  if (!ctx_.Messages) return;
  // The box belongs to the finder while it shows.
  auto* boxes = dynamic_cast<QtMessageBoxes*>(ctx_.Messages);
  const QPointer<QWidget> owner = boxes ? boxes->Owner() : nullptr;
  if (boxes) boxes->SetOwner(this);
  ctx_.Messages->Show(Translated("Finder", std::string(text).c_str()), Translated("Finder", kFinderCaption.data()),
                      stopIcon ? MessageIcon::Stop : MessageIcon::None);
  if (boxes) boxes->SetOwner(owner);
}

}  // namespace fretwise::gui
