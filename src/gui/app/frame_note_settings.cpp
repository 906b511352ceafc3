// The capo box and what follows a change of the spelling, the notation or the capo.
#include <QComboBox>
#include <QSpinBox>
#include <string>

#include "core/context.h"
#include "core/settings/parameter_table.h"
#include "core/spelling/key_list.h"
#include "gui/app/chord_frame.h"
#include "gui/app/command_ids.h"
#include "gui/view/combo_selection_list.h"
#include "gui/view/display_text.h"

namespace fretwise::gui {

void TChordFrame::CapoChanged(int frets) {
  Ctx().Settings.Capo = static_cast<std::int16_t>(frets);
  WriteParameter(ParameterKeyOf(&TSettings::Capo));
  FollowNoteSettings();
}

void TChordFrame::ShowKeysInNotation() {
  if (!keyList_) return;
  const NoteNotation notation = NotationOf(Ctx());
  keyList_->ShowEntriesAs([notation](std::string_view key) { return DisplayText(WriteNote(key, notation)); });
}

void TChordFrame::FollowNoteSettings() {
  Context& ctx = Ctx();
  if (ctx.Lists.KeyCombo) {
    // A key typed that no entry matched is the user's text: refilling the
    // list must not wipe it.
    QComboBox* box = Combo(ID_KEYCOMBO);
    const QString shown = box ? box->currentText() : QString();
    ShowKeysInNotation();
    FillKeyList(*ctx.Lists.KeyCombo, ctx.Settings.Spelling);
    if (box && box->currentIndex() < 0 && box->currentText() != shown) box->setEditText(shown);
  }
  // A marked shape's frets moved with the capo.
  ctx.Calculation.MarkedShape.clear();
  finder_.FollowCapo();
  finder_.RepaintAll();
  RecalculateView();
}

}  // namespace fretwise::gui
