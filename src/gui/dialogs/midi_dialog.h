#pragma once
#include <QDialog>
#include <memory>
#include <string>
#include <vector>

namespace Ui {
class TMidiDialog;
}

namespace fretwise {
struct TSettings;
}

namespace fretwise::gui {

// The two keys that choose the MIDI output, as the settings file holds them.
struct MidiOutputChoice {
  std::string device;     // MidiDevice: "" automatic, "synth", "none" or part of a port name
  std::string soundFont;  // SoundFont: "" the system's default
};

// "MIDI Setup": the six MIDI settings, the output (the ports found, the
// built-in synth, none) and the soundfont. Shows them as they are; OK stores
// what was typed, each number outside its range replaced, and closes with
// Accepted. Nothing is written to the settings file here.
class TMidiDialog : public QDialog {
  Q_OBJECT

 public:
  TMidiDialog(QWidget* parent, TSettings& settings, MidiOutputChoice& output, const std::vector<std::string>& ports);
  ~TMidiDialog() override;

 private:
  void SetupWindow();
  void CmOk();

  void ChooseSoundFont();

  std::unique_ptr<Ui::TMidiDialog> ui_;
  TSettings& settings_;
  MidiOutputChoice& output_;
};

}  // namespace fretwise::gui
