#pragma once
// Builds the real application window on a settings file in a scratch working
// folder, for the gui tests. Usable from any TEST: make one, optionally swap
// ctx.Messages (done for you: Messages()), call Start(), drive the widgets.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/platform/message_boxes.h"
#include "gui/app/chord_app.h"
#include "gui/app/chord_frame.h"
#include "gui/app/command_ids.h"
#include "gui/view/chord_client.h"
#include "support/manual_scheduler.h"
#include "support/scratch_dir.h"
#include "support/text_file.h"

namespace fretwise::gui::testing {

// Records message boxes instead of blocking on them.
class RecordingMessageBoxes : public MessageBoxes {
 public:
  struct Box {
    std::string text;
    std::string caption;
    MessageIcon icon;
  };
  void Show(std::string_view text, std::string_view caption, MessageIcon icon) override {
    boxes.push_back({std::string(text), std::string(caption), icon});
  }
  std::vector<Box> boxes;
};

using fretwise::testing::ReadText;
using fretwise::testing::ScratchDir;
using fretwise::testing::WriteText;

// While it lives, an app that starts gets the MIDI log file alone as its
// output: every short message lands there, with no device needed.
class MidiLogOutput {
 public:
  explicit MidiLogOutput(const std::filesystem::path& log) {
    qputenv("FRETWISE_MIDI_LOG", QByteArray::fromStdString(log.string()));
  }
  ~MidiLogOutput() { qunsetenv("FRETWISE_MIDI_LOG"); }
  MidiLogOutput(const MidiLogOutput&) = delete;
  MidiLogOutput& operator=(const MidiLogOutput&) = delete;
};

// The text of a file under tests/fixtures.
inline std::string FixtureText(const std::string& name) {
  return ReadText(std::filesystem::path(FRETWISE_FIXTURES) / name);
}

// An application on FRETWISE.INI in a scratch folder, which is also the
// working directory while the fixture lives.
class AppFixture {
 public:
  // iniText: the settings file's bytes; none: no settings file (a first start).
  explicit AppFixture(std::optional<std::string> iniText, std::string_view iniName = "FRETWISE.INI")
      : previousDir_(std::filesystem::current_path()), ini_(dir_.Path() / iniName) {
    std::filesystem::current_path(dir_.Path());
    if (iniText) WriteText(ini_, *iniText);
    app_ = std::make_unique<TChordApp>(ini_);
    app_->Ctx().Messages = &messages_;
  }
  // On a fixture of tests/fixtures.
  static std::unique_ptr<AppFixture> OnFixture(const std::string& name) {
    return std::make_unique<AppFixture>(FixtureText(name));
  }
  ~AppFixture() {
    app_.reset();
    std::error_code ignored;
    std::filesystem::current_path(previousDir_, ignored);
  }
  AppFixture(const AppFixture&) = delete;
  AppFixture& operator=(const AppFixture&) = delete;

  // Start-up, then one turn of the event loop (the command enabling runs at
  // the first idle moment).
  void Start() {
    app_->Start();
    // The MIDI output opens beside the first view; the tests start once it has been tried.
    while (!app_->MidiTried()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    QApplication::processEvents();
  }
  // Start-up with the MIDI log as the only output, and the note-off timers
  // and the arpeggio pauses on the manual clock: time passes only by Clock().Advance.
  void StartOnMidiLog() {
    app_->Ctx().Timer = &clock_;
    const MidiLogOutput output(MidiLogFile());
    Start();
  }
  // Every short message sent since StartOnMidiLog, 8 hex digits a line.
  std::string MidiLog() const { return std::filesystem::exists(MidiLogFile()) ? ReadText(MidiLogFile()) : ""; }
  fretwise::testing::ManualScheduler& Clock() { return clock_; }

  TChordApp& App() { return *app_; }
  Context& Ctx() { return app_->Ctx(); }
  TChordFrame& Frame() { return *app_->Frame(); }
  TChordClient& Client() { return *app_->Client(); }
  RecordingMessageBoxes& Messages() { return messages_; }
  const std::filesystem::path& Dir() const { return dir_.Path(); }
  const std::filesystem::path& Ini() const { return ini_; }
  std::string IniBytes() const { return ReadText(ini_); }
  std::filesystem::path MidiLogFile() const { return dir_.Path() / "midi.log"; }

  QComboBox& Combo(int id) { return *Frame().Combo(id); }
  QAction& Action(int id) { return *Frame().Action(id); }
  // The items of a toolbar combo box as shown.
  QStringList Items(int id) {
    QStringList items;
    for (int i = 0; i < Combo(id).count(); ++i) items << Combo(id).itemText(i);
    return items;
  }
  // The shown text of the selected entry; empty when none is selected.
  QString Selected(int id) {
    const int index = Combo(id).currentIndex();
    return index < 0 ? QString() : Combo(id).itemText(index);
  }
  // Chooses an entry as the user does, by its shown text.
  void Choose(int id, const QString& text) {
    const int index = Combo(id).findText(text, Qt::MatchExactly);
    Combo(id).setCurrentIndex(index);
  }
  // Gives a command as a click on its menu item or button does.
  void Trigger(int id) { Action(id).trigger(); }
  // Handles every event that is waiting, and those they post in turn (the
  // view's paint, its scroll bar, the re-layout that follows), without
  // waiting for any time to pass.
  void Settle() {
    for (int i = 0; i < 5; ++i) {
      QCoreApplication::sendPostedEvents();
      QApplication::processEvents();
    }
  }

 private:
  ScratchDir dir_;
  std::filesystem::path previousDir_;
  std::filesystem::path ini_;
  RecordingMessageBoxes messages_;
  fretwise::testing::ManualScheduler clock_;  // outlives the app, which may hold tasks on it
  std::unique_ptr<TChordApp> app_;
};

}  // namespace fretwise::gui::testing
