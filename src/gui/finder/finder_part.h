#pragma once
#include <QObject>

namespace fretwise::gui {

class TChordFrame;
class TChordFindWindow;

// The frame's chord finder: opened and closed by its menu item, held while
// open, released at once when its title bar closes it.
class FinderPart : public QObject {
  Q_OBJECT

 public:
  // The finder, a child of frame, goes with the frame.
  explicit FinderPart(TChordFrame& frame);

  // The finder while one is open, else null.
  TChordFindWindow* Window() const { return window_; }

  void CmChordFinder();
  void Close();
  // After the capo moved: the open finder's picks and drawing follow.
  void FollowCapo();
  void RepaintAll();

 private:
  void ShowChecked();

  TChordFrame& frame_;
  TChordFindWindow* window_ = nullptr;
};

}  // namespace fretwise::gui
