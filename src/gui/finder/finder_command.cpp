// The chord finder toggle (CM_CHORDFINDER) and closing the finder.
#include <QAction>

#include "core/finder/finder_texts.h"
#include "gui/app/chord_frame.h"
#include "gui/app/command_ids.h"
#include "gui/finder/chord_find_window.h"
#include "gui/view/display_text.h"

namespace fretwise::gui {

void TChordFrame::CmChordFinder() {
  if (ChordFinder) {
    CloseChordFinder();
    return;
  }
  ChordFinder = new TChordFindWindow(Ctx(), this, DisplayText(kFinderCaption));
  ChordFinder->show();
  if (QAction* item = Action(CM_CHORDFINDER)) item->setChecked(true);
}

void TChordFrame::CloseChordFinder() {
  if (ChordFinder) {
    // A window closed by other means is only hidden: the object is still ours to delete.
    ChordFinder->close();
    delete ChordFinder;
    ChordFinder = nullptr;
  }
  if (QAction* item = Action(CM_CHORDFINDER)) item->setChecked(false);
}

}  // namespace fretwise::gui
