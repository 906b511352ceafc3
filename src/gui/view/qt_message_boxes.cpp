/*
 * Shows a message and waits: exec runs its own event loop, so Show returns only after the user has
 * closed the box.
 */
#include "gui/view/qt_message_boxes.h"

#include <QMessageBox>

#include "gui/view/display_text.h"

namespace fretwise::gui {

void QtMessageBoxes::Show(std::string_view text, std::string_view caption, MessageIcon icon) {
  QMessageBox box(icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon, DisplayText(caption),
                  DisplayText(text), QMessageBox::Ok, owner_.data());
  box.exec();
}

}  // namespace fretwise::gui
