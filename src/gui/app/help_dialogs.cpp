#include "gui/app/help_dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace fretwise::gui {

namespace {

QDialogButtonBox* CloseButton(QDialog& dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::accept);
  return buttons;
}

}  // namespace

ShortcutsDialog::ShortcutsDialog(QWidget* parent, const QList<QPair<QString, QString>>& rows) : QDialog(parent) {
  setObjectName(QStringLiteral("shortcutsDialog"));
  setWindowTitle(tr("Keyboard shortcuts"));
  setModal(true);
  auto* grid = new QGridLayout;
  int row = 0;
  for (const auto& [keys, command] : rows) {
    auto* key = new QLabel(QStringLiteral("<b>%1</b>").arg(keys.toHtmlEscaped()), this);
    grid->addWidget(key, row, 0);
    grid->addWidget(new QLabel(command, this), row, 1);
    ++row;
  }
  auto* column = new QVBoxLayout(this);
  column->addLayout(grid);
  column->addWidget(CloseButton(*this));
}

SettingsFileDialog::SettingsFileDialog(QWidget* parent, const QString& absolutePath, bool exists) : QDialog(parent) {
  setObjectName(QStringLiteral("settingsFileDialog"));
  setWindowTitle(tr("Settings file"));
  setModal(true);
  auto* where =
      new QLabel((exists ? tr("The chords, the tunings and the settings are read from:")
                         : tr("The settings file could not be made; the built-in catalogue is in use. Its place:")),
                 this);
  auto* path = new QLabel(absolutePath, this);
  path->setObjectName(QStringLiteral("settingsPath"));
  path->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  auto* how = new QLabel(tr("Edit it with Options > Edit INI file, then load it again with Rescan (Ctrl+R)."), this);
  how->setWordWrap(true);
  QDialogButtonBox* buttons = CloseButton(*this);
  copy_ = buttons->addButton(tr("Copy path"), QDialogButtonBox::ActionRole);
  connect(copy_, &QPushButton::clicked, this, [absolutePath] { QApplication::clipboard()->setText(absolutePath); });
  auto* column = new QVBoxLayout(this);
  column->addWidget(where);
  column->addWidget(path);
  column->addWidget(how);
  column->addWidget(buttons);
}

}  // namespace fretwise::gui
