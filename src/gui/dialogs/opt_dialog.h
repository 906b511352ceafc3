#pragma once
#include <QDialog>
#include <memory>

namespace Ui {
class TOptDialog;
}

namespace fretwise {
struct TSettings;
}

namespace fretwise::gui {

// "General Fretwise Options": the editor, the print borders, the spacings, the
// spelling and notation of note names and the two chord-finder options. OK stores what was entered, each number
// outside its range replaced, and closes with Accepted; the settings file and
// the spacing checks are the command's.
class TOptDialog : public QDialog {
  Q_OBJECT

 public:
  TOptDialog(QWidget* parent, TSettings& settings);
  ~TOptDialog() override;

 private:
  void SetupWindow();
  void CmOk();

  std::unique_ptr<Ui::TOptDialog> ui_;
  TSettings& settings_;
};

}  // namespace fretwise::gui
