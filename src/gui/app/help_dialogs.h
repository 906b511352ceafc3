#pragma once
#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

class QLabel;
class QPushButton;

namespace fretwise::gui {

// Help > Keyboard shortcuts: each key and what it does, one row each.
class ShortcutsDialog : public QDialog {
  Q_OBJECT

 public:
  // rows: the keys as shown, and the command's name.
  ShortcutsDialog(QWidget* parent, const QList<QPair<QString, QString>>& rows);
};

// Help > Settings file: where the file is, whether it is there, and a button
// that puts its path on the clipboard.
class SettingsFileDialog : public QDialog {
  Q_OBJECT

 public:
  SettingsFileDialog(QWidget* parent, const QString& absolutePath, bool exists);

  QPushButton* CopyButton() const { return copy_; }

 private:
  QPushButton* copy_ = nullptr;
};

}  // namespace fretwise::gui
