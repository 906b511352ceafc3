// View > Columns: how the blocks fill a wide window.
#include <QAction>
#include <QActionGroup>

#include "core/context.h"
#include "core/settings/parameter_table.h"
#include "gui/app/chord_frame.h"
#include "gui/app/command_ids.h"

namespace fretwise::gui {

// An action group is exclusive by default, so checking one entry unchecks the other. One stays
// checked until ShowColumnsChoice puts the setting's value there.
void TChordFrame::GroupColumnsChoice() {
  auto* group = new QActionGroup(this);
  group->addAction(Action(CM_COLUMNSAUTO));
  group->addAction(Action(CM_COLUMNSONE));
  Action(CM_COLUMNSONE)->setChecked(true);
}

void TChordFrame::ShowColumnsChoice() {
  Action(Ctx().Settings.Columns == ViewColumns::Auto ? CM_COLUMNSAUTO : CM_COLUMNSONE)->setChecked(true);
}

void TChordFrame::ChooseColumns(ViewColumns columns) {
  Ctx().Settings.Columns = columns;
  ShowColumnsChoice();
  WriteParameter(ParameterKeyOf(&TSettings::Columns));
  RedrawClient();
}

void TChordFrame::CmColumnsAuto() { ChooseColumns(ViewColumns::Auto); }

void TChordFrame::CmColumnsOne() { ChooseColumns(ViewColumns::One); }

}  // namespace fretwise::gui
