// View > Left-handed: the fretboards drawn mirrored, remembered in the settings file.
#include <QAction>

#include "core/context.h"
#include "core/settings/parameter_table.h"
#include "gui/app/chord_frame.h"
#include "gui/app/command_ids.h"

namespace fretwise::gui {

void TChordFrame::CmLeftHanded() {
  const bool left = Action(CM_LEFTHANDED)->isChecked();
  Ctx().Settings.LeftHanded = left ? 1 : 0;
  WriteParameter(ParameterKeyOf(&TSettings::LeftHanded));
  RedrawClient();
  finder_.RepaintAll();
  shapes_.Relayout();
}

}  // namespace fretwise::gui
