#pragma once
#include <QPointer>
#include <QWidget>

#include "core/platform/message_boxes.h"

namespace fretwise::gui {

// Modal QMessageBox with an OK button, owned by the given window.
class QtMessageBoxes : public MessageBoxes {
 public:
  void SetOwner(QWidget* owner) { owner_ = owner; }
  QWidget* Owner() const { return owner_.data(); }
  void Show(std::string_view text, std::string_view caption, MessageIcon icon) override;

 private:
  QPointer<QWidget> owner_;
};

}  // namespace fretwise::gui
