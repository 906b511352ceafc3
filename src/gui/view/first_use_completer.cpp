#include "gui/view/first_use_completer.h"

#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QLineEdit>

#include "gui/view/combo_selection_list.h"

namespace fretwise::gui {

namespace {

// Inline completion over the box's entries as the lists match them: the
// entry the typed text names wins over a longer one above it (D over Db, m
// over maj), else the first from the top that begins with it, ASCII case
// ignored. The completer finds the candidates; this says which one is shown.
class EntryCompleter final : public QCompleter {
 public:
  EntryCompleter(QComboBox& combo, QObject* parent) : QCompleter(combo.model(), parent), combo_(&combo) {}

  QString pathFromIndex(const QModelIndex&) const override {
    const int entry = FindTypedInBox(*combo_, completionPrefix(), true);
    // A text the lists do not continue (Qt's wider case rule found it) is left as typed.
    return entry < 0 ? completionPrefix() : combo_->itemText(entry);
  }

 private:
  QComboBox* combo_;
};

// Watches the box and its line edit; at the first event that may ask for a
// completion it puts the real completer in place, before the event is handled.
class CompleterOnFirstUse final : public QObject {
 public:
  explicit CompleterOnFirstUse(QComboBox& combo) : QObject(&combo), combo_(&combo) {
    combo.installEventFilter(this);
    combo.lineEdit()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::FocusIn:
      case QEvent::KeyPress:
      case QEvent::InputMethod:
      case QEvent::ShortcutOverride:
        Build();
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void Build() {
    QLineEdit* edit = combo_->lineEdit();
    combo_->removeEventFilter(this);
    if (edit) {
      edit->removeEventFilter(this);
      // What QComboBox::setLineEdit would have made, choosing as the lists do.
      auto* completer = new EntryCompleter(*combo_, edit);
      completer->setCaseSensitivity(Qt::CaseInsensitive);
      completer->setCompletionMode(QCompleter::InlineCompletion);
      completer->setCompletionColumn(combo_->modelColumn());
      combo_->setCompleter(completer);
    }
    deleteLater();
  }

  QComboBox* combo_;
};

}  // namespace

void MakeEditableCompletingOnFirstUse(QComboBox& combo, QCompleter& placeholder) {
  auto* edit = new QLineEdit(&combo);
  // A line edit that has a completer keeps it: the box builds none of its own.
  edit->setCompleter(&placeholder);
  combo.setLineEdit(edit);
  new CompleterOnFirstUse(combo);
}

}  // namespace fretwise::gui
