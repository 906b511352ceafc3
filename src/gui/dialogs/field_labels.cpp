#include "gui/dialogs/field_labels.h"

#include <QComboBox>
#include <QLabel>
#include <QWidget>

namespace fretwise::gui {

void BuddyLabelsByName(QWidget& form) {
  static const QLatin1String kSuffix("Label");
  for (QLabel* label : form.findChildren<QLabel*>()) {
    const QString name = label->objectName();
    if (label->buddy() || !name.endsWith(kSuffix)) continue;
    const QString stem = name.chopped(kSuffix.size());
    for (const char* field : {"Edit", "Combo", "Box"}) {
      if (auto* widget = form.findChild<QWidget*>(stem + QLatin1String(field))) {
        label->setBuddy(widget);
        // A box is read by its entry unless it has a name of its own.
        if (qobject_cast<QComboBox*>(widget) && widget->accessibleName().isEmpty()) {
          widget->setAccessibleName(label->text().remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed());
        }
        break;
      }
    }
  }
}

}  // namespace fretwise::gui
