#pragma once
#include <QString>
#include <QFont>
#include <QWidget>
#include <string_view>

#include "core/finder/finder_geometry.h"
#include "core/finder/pick_state.h"
#include "core/midi/note_off_timer.h"

class QAction;
class QLabel;
class QMenu;
class QPainter;

namespace fretwise {
struct Context;
class Canvas;
}  // namespace fretwise

namespace fretwise::gui {

// The chord finder: a small window owned by the main frame in which the user
// picks a root and one note per string on a drawn fretboard and reads the
// intervals and the catalogue chord they form. The tuning is the one selected
// when the window is built; the picks and their identification are the core's.
class TChordFindWindow : public QWidget {
  Q_OBJECT

 public:
  TChordFindWindow(Context& ctx, QWidget* parent, const QString& title);
  ~TChordFindWindow() override;

  // Repaints the whole finder (the option commands use it while it is open).
  void RepaintAll();
  // View > Zoom: the window, its board and its lines at the screen's scale.
  double Scale() const;
  void FollowZoom();
  // Takes the capo of the settings; the picks stay where they are.
  void FollowCapo();

  // One paint onto canvas, setting the two text lines as the screen paint does.
  void PaintOn(Canvas& canvas);

  // The menu's commands.
  void CmClearString();
  void CmClearVoicing();
  void CmPlayChord();

  const FinderPicks& Picks() const { return picks_; }
  const FinderFrame& Frame() const { return frame_; }
  // The fretboard's arithmetic with the spacings the settings hold now.
  FinderGeometry Geometry() const;
  QLabel* PromptLine() const { return promptLine_; }
  QLabel* ResultLine() const { return resultLine_; }
  QLabel* AlsoLine() const { return alsoLine_; }
  QMenu* PopupMenu() const { return popupMenu_; }
  int MenuString() const { return menuString_; }
  const Context& Ctx() const { return ctx_; }
  // The keyboard's cursor: string 1..N and fret position 0..11.
  int CursorString() const { return cursorString_; }
  int CursorFret() const { return cursorFret_; }

 signals:
  // The window has closed, by the frame's command or by its title bar.
  void Closed();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // Escape closes the finder, as its menu item does. The arrows move the
  // cursor over strings and frets, Space picks there as a click does, Delete
  // clears its string, the Menu key and Shift+F10 open the menu.
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void EvLButtonDown(const QPoint& point);
  void EvRButtonDown(const QPoint& point);
  void SoundPick(NoteCode note);
  // Sounds PlayList and starts the note-off timer once it has all been sent.
  void Play();
  void RepaintBand(int s);
  void MoveCursor(int strings, int frets);
  // Where a click at the cursor would land, on screen.
  QPoint CursorPoint() const;
  void DrawCursor(QPainter& painter) const;
  void ShowMessage(std::string_view text, bool stopIcon);

  Context& ctx_;
  FinderPicks picks_;
  FinderFrame frame_;
  int menuString_ = -1;  // string under the last right click, -1: none
  int cursorString_ = 1;
  int cursorFret_ = 0;
  QLabel* resultLine_ = nullptr;
  QLabel* promptLine_ = nullptr;
  QLabel* alsoLine_ = nullptr;
  QFont lineFont_;  // the lines' font at the actual size
  QMenu* popupMenu_ = nullptr;
  QAction* playChordItem_ = nullptr;
  NoteOffTimer noteOff_;  // the finder's own, started once a play has been sent
};

}  // namespace fretwise::gui
