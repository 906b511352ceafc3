#include "gui/app/about_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace fretwise::gui {

QStringList AboutDialog::Lines() {
  return {
      QStringLiteral("Fretwise"),
      tr("Chord voicings for fretted instruments"),
      tr("of 4 to 12 strings, on Qt 6"),
      tr("Version %1").arg(QStringLiteral(FRETWISE_VERSION)),
  };
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("About Fretwise ..."));
  setModal(true);

  auto* icon = new QLabel(this);
  icon->setPixmap(QIcon(QStringLiteral(":/icons/mainicon.svg")).pixmap(32, 32));
  icon->setAlignment(Qt::AlignTop | Qt::AlignLeft);

  auto* lines = new QVBoxLayout;
  for (const QString& line : Lines()) {
    auto* label = new QLabel(line, this);
    label->setAlignment(Qt::AlignCenter);
    lines->addWidget(label);
  }

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  buttons->setCenterButtons(true);
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* grid = new QGridLayout(this);
  grid->addWidget(icon, 0, 0);
  grid->addLayout(lines, 0, 1);
  grid->addWidget(buttons, 1, 0, 1, 2);
  grid->setColumnStretch(1, 1);
}

}  // namespace fretwise::gui
