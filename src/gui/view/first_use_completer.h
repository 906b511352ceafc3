#pragma once

class QComboBox;
class QCompleter;

namespace fretwise::gui {

// Makes combo editable through a line edit of its own whose completer (like
// the one Qt gives an editable box: case-insensitive inline completion over
// the box's entries, but the entry the text names wins) is built when the box is first focused or typed into, not
// with the window. placeholder stands in until then; one serves many boxes
// and must outlive them.
void MakeEditableCompletingOnFirstUse(QComboBox& combo, QCompleter& placeholder);

}  // namespace fretwise::gui
