#include "gui/finder/finder_part.h"

#include <QAction>
#include <QCoreApplication>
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
  const QString caption = QCoreApplication::translate("Finder", kFinderCaption.data());
  return tuning.empty() ? caption : caption + QStringLiteral(" - ") + DisplayText(tuning);
}

}  // namespace

FinderPart::FinderPart(TChordFrame& frame) : frame_(frame) {}

void FinderPart::CmChordFinder() {
  if (window_) {
    Close();
    return;
  }
  window_ = new TChordFindWindow(frame_.Ctx(), &frame_, FinderTitle(frame_.Ctx()));
  connect(window_, &TChordFindWindow::Closed, this, [this, finder = window_] {
    if (window_ != finder) return;
    window_ = nullptr;
    finder->deleteLater();
    ShowChecked();
  });
  window_->show();
  ShowChecked();
}

void FinderPart::Close() {
  if (TChordFindWindow* finder = std::exchange(window_, nullptr)) {
    finder->close();
    delete finder;
  }
  ShowChecked();
}

void FinderPart::FollowCapo() {
  if (window_) window_->FollowCapo();
}

void FinderPart::RepaintAll() {
  if (window_) window_->RepaintAll();
}

// The menu item's check mark says whether a finder is open, not what was clicked.
void FinderPart::ShowChecked() {
  if (QAction* item = frame_.Action(CM_CHORDFINDER)) item->setChecked(window_ != nullptr);
}

}  // namespace fretwise::gui
