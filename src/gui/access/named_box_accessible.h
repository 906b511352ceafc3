#pragma once
#include <QAccessibleWidget>

class QComboBox;

namespace fretwise::gui {

// A combo box that has an accessible name of its own: Qt on Linux names a
// box by its current entry and leaves the label to a relation, so a box
// without a label beside it (Key, Chord) would be read as "C" or "maj". Here
// the name is what it chooses and the entry its value.
class NamedBoxAccessible : public QAccessibleWidget {
 public:
  explicit NamedBoxAccessible(QComboBox* box);

  QString text(QAccessible::Text t) const override;
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;

 private:
  QComboBox* Box() const;
};

}  // namespace fretwise::gui
