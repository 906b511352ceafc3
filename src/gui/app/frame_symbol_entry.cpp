// A chord symbol typed into the key box.
#include <QComboBox>
#include <QLineEdit>

#include "core/context.h"
#include "core/settings/text_capacities.h"
#include "core/spelling/key_list.h"
#include "core/symbols/chord_symbol.h"
#include "core/symbols/symbol_lookup.h"
#include "core/view/search_voicings.h"
#include "gui/app/chord_frame.h"
#include "gui/app/command_ids.h"
#include "gui/view/combo_selection_list.h"
#include "gui/view/text_length_validator.h"

namespace fretwise::gui {

void TChordFrame::ConnectKeySymbol() {
  QComboBox* box = Combo(ID_KEYCOMBO);
  if (!box || !box->lineEdit()) return;
  // A symbol is longer than a key; the box still selects only keys.
  box->lineEdit()->setValidator(new TextLengthValidator(kNameEditCapacity - 1, box));
  connect(box->lineEdit(), &QLineEdit::returnPressed, this, &TChordFrame::TakeKeySymbol);
}

void TChordFrame::TakeKeySymbol() {
  QComboBox* box = Combo(ID_KEYCOMBO);
  QLineEdit* edit = box->lineEdit();
  const std::string typed = edit->text().toStdString();
  Context& ctx = Ctx();
  // A key, as English or the box writes it, or the start of one, stays the box's own.
  if (IsKeyName(typed) || FindKey(*ctx.Lists.KeyCombo, typed) >= 0 || FindTypedInBox(*box, edit->text(), true) >= 0) {
    return;
  }
  const SymbolReading read = ParseChordSymbol(typed, NotationOf(ctx));
  if (!read.symbol) return;
  const SymbolChord found = FindSymbolChord(*read.symbol, *ctx.Lists.ChordCombo, ctx.Profile);
  if (found.chord.empty()) {
    ShowStatus(QString::fromStdString(found.error));
    return;
  }
  const int key = FindKey(*ctx.Lists.KeyCombo, read.symbol->root);
  for (int i = 0; i < ctx.Lists.ChordCombo->Count(); ++i) {
    if (ctx.Lists.ChordCombo->Text(i) == found.chord) ctx.Lists.ChordCombo->Select(i);
  }
  ctx.Lists.KeyCombo->Select(key);
  // A slash bass narrows the shapes of this key and chord until another is chosen.
  const SelectionTexts selected = ReadSelection(ctx.Lists);
  ctx.Run.SymbolBass = read.symbol->bassPitch >= 0
                           ? TypedBass{selected.Key, selected.Chord, read.symbol->bass, read.symbol->bassPitch}
                           : TypedBass{};
  // What the box's own Return handling then reads is the key.
  edit->setText(box->itemText(key));
}

}  // namespace fretwise::gui
