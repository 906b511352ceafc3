#pragma once

class QWidget;

namespace fretwise::gui {

// Makes each label of form named "<stem>Label" the buddy of its field
// "<stem>Edit", "<stem>Combo" or "<stem>Box" where it has none, so that the
// field is named by its label for a screen reader and Alt+letter reaches it;
// a combo box takes the label as its accessible name too.
void BuddyLabelsByName(QWidget& form);

}  // namespace fretwise::gui
