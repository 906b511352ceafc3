#pragma once
#include <QString>
#include <filesystem>
#include <memory>

#include "core/context.h"
#include "core/settings/last_error_sink.h"
#include "gui/view/qt_message_boxes.h"
#include "gui/view/qt_scheduler.h"

namespace fretwise {
class MidiOutput;
}

namespace fretwise::gui {

class TChordFrame;
class TChordClient;

// The application: owns the run's context (settings file, settings, run
// state, the host's services), the MIDI output and the main window. One per
// instance, so that tests can build several side by side.
class TChordApp {
 public:
  // makeSettingsFolder: a first start may create the file's folder (the
  // configuration folder). A profile swapped for one in memory before Start
  // is used as it is, and no file is written for it.
  explicit TChordApp(std::filesystem::path iniFile, bool makeSettingsFolder = false);
  ~TChordApp();
  TChordApp(const TChordApp&) = delete;
  TChordApp& operator=(const TChordApp&) = delete;

  // Start-up: the window tree, its set-up, the lists and the restored
  // selection; the window is shown maximized. Replace Ctx().Messages before
  // this to catch the message boxes.
  void Start();

  Context& Ctx() { return ctx_; }
  TChordFrame* Frame() const { return frame_.get(); }
  TChordClient* Client() const { return client_; }

 private:
  void FillFixedLists();

  Context ctx_;
  bool makeSettingsFolder_;
  QtScheduler scheduler_;
  QtMessageBoxes messages_;
  LastErrorSink errors_;
  std::unique_ptr<MidiOutput> midi_;
  std::unique_ptr<TChordFrame> frame_;
  TChordClient* client_ = nullptr;  // owned by the frame
};

}  // namespace fretwise::gui
