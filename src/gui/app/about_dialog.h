#pragma once
#include <QDialog>

namespace fretwise::gui {

// "About Fretwise ...": the icon, three credit lines and a version line, OK.
class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AboutDialog(QWidget* parent);

  // The four centred lines, top to bottom.
  static QStringList Lines();
};

}  // namespace fretwise::gui
