// Exit: the only way out that saves the selection and the window's place.
#include <QCloseEvent>
#include <QRect>
#include <array>
#include <cstdio>

#include "core/context.h"
#include "core/settings/parameter_table.h"
#include "core/settings/remembered_selection.h"
#include "core/settings/state_folder.h"
#include "gui/app/chord_frame.h"
#include "gui/app/window_layout.h"

namespace fretwise::gui {

void TChordFrame::CmExit() {
  Context& ctx = Ctx();
  // A list without a selection leaves its key as it was.
  for (const auto& [list, key] : RememberedLists(ctx.Lists)) {
    const std::string text = SelectedText(list, kSelectionTextCapacity);
    if (!text.empty()) WriteSetting(kParameterSection, key.name, text);
  }

  // The outer rectangle as left, top, right, bottom; right and bottom exclusive.
  const QRect outer = frameGeometry();
  char winSize[64];
  std::snprintf(winSize, sizeof winSize, "%d %d %d %d", outer.left(), outer.top(), outer.left() + outer.width(),
                outer.top() + outer.height());
  WriteSetting(kParameterSection, ParameterKeyNamed("WinSize").name, winSize);

  finder_.Close();
  close();
}

// However the window is closed, its layout is kept for the next start.
void TChordFrame::closeEvent(QCloseEvent* event) {
  SaveWindowLayout(*this, StateFolder(), splitter_, Ctx().Run.ZoomPercent);
  QMainWindow::closeEvent(event);
}

}  // namespace fretwise::gui
