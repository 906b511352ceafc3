#include "gui/access/named_box_accessible.h"

#include <QComboBox>
#include <QLineEdit>

namespace fretwise::gui {

NamedBoxAccessible::NamedBoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

QComboBox* NamedBoxAccessible::Box() const { return static_cast<QComboBox*>(widget()); }

QString NamedBoxAccessible::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name: return Box()->accessibleName();
    case QAccessible::Value: return Box()->lineEdit() ? Box()->lineEdit()->text() : Box()->currentText();
    default: return QAccessibleWidget::text(t);
  }
}

QStringList NamedBoxAccessible::actionNames() const {
  return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
}

void NamedBoxAccessible::doAction(const QString& actionName) {
  if (actionName == showMenuAction()) {
    Box()->showPopup();
    return;
  }
  QAccessibleWidget::doAction(actionName);
}

}  // namespace fretwise::gui
