#pragma once
#include <QDialog>
#include <memory>

namespace Ui {
class TMidiDialog;
}

namespace fretwise {
struct TSettings;
}

namespace fretwise::gui {

// "MIDI Setup": the six MIDI settings. Shows them as they are; OK stores
// what was typed, each value outside its range replaced, and closes with
// Accepted. Nothing is written to the settings file here.
class TMidiDialog : public QDialog {
  Q_OBJECT

 public:
  TMidiDialog(QWidget* parent, TSettings& settings);
  ~TMidiDialog() override;

 private:
  void SetupWindow();
  void CmOk();

  std::unique_ptr<Ui::TMidiDialog> ui_;
  TSettings& settings_;
};

}  // namespace fretwise::gui
