// The chord finder toggle (CM_CHORDFINDER) and closing the finder.
#include <QAction>
#include <utility>

#include "core/context.h"
#include "core/finder/finder_texts.h"
#include "core/settings/text_capacities.h"
#include "gui/app/chord_frame.h"
#include "gui/app/command_ids.h"
#include "gui/finder/chord_find_window.h"
#include "gui/view/display_text.h"

namespace fretwise::gui {

namespace {

// The caption names the tuning the finder was built on, which may no longer
// be the one selected in the toolbar.
QString FinderTitle(const Context& ctx) {
  const std::string tuning = SelectedText(ctx.Lists.TuningCombo, kSelectionTextCapacity);
  const QString caption = DisplayText(kFinderCaption);
  return tuning.empty() ? caption : caption + QStringLiteral(" - ") + DisplayText(tuning);
}

}  // namespace

void TChordFrame::CmChordFinder() {
  if (ChordFinder) {
    CloseChordFinder();
    return;
  }
  ChordFinder = new TChordFindWindow(Ctx(), this, FinderTitle(Ctx()));
  // Closed by its title bar: released at once, so that the menu item opens it again.
  connect(ChordFinder, &TChordFindWindow::Closed, this, [this, finder = ChordFinder] {
    if (ChordFinder != finder) return;
    ChordFinder = nullptr;
    finder->deleteLater();
    if (QAction* item = Action(CM_CHORDFINDER)) item->setChecked(false);
  });
  ChordFinder->show();
  if (QAction* item = Action(CM_CHORDFINDER)) item->setChecked(true);
}

void TChordFrame::CloseChordFinder() {
  if (TChordFindWindow* finder = std::exchange(ChordFinder, nullptr)) {
    finder->close();
    delete finder;
  }
  if (QAction* item = Action(CM_CHORDFINDER)) item->setChecked(false);
}

}  // namespace fretwise::gui
