#pragma once
#include <QString>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "core/context.h"
#include "core/settings/settings_location.h"
#include "core/settings/last_error_sink.h"
#include "midi_out/midi_output_factory.h"
#include "gui/view/qt_message_boxes.h"
#include "gui/view/qt_scheduler.h"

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
  // this to catch the message boxes. The MIDI output opens on a worker
  // thread once the view has first been painted, so that the first view
  // does not wait for it; once it has been tried, the event loop puts it in
  // place, says so in the status line and enables the MIDI buttons when
  // there is one.
  void Start();
  // Before Start, when no --ini named the file: says at start why the
  // working directory's file is passed over (DistrustNotice), before what the
  // start itself says; with no configuration folder to go to instead, the
  // run reads the built-in catalogue and writes nothing.
  void PassOverWorkingFile(const SettingsLocation& location);
  // The MIDI output has been tried and is in place (MidiOut, when there is one).
  bool MidiTried() const { return midiTried_; }

  Context& Ctx() { return ctx_; }
  TChordFrame* Frame() const { return frame_.get(); }
  TChordClient* Client() const { return client_; }

 private:
  void FillFixedLists();
  void OpenMidiBesideTheWindow(MidiOutputRequest request);
  void AdoptMidi();

  Context ctx_;
  bool makeSettingsFolder_;
  QString startNotice_;
  QtScheduler scheduler_;
  QtMessageBoxes messages_;
  LastErrorSink errors_;
  std::unique_ptr<MidiOutput> midi_;
  // The worker's result, handed over by AdoptMidi on the window's thread.
  std::mutex openedMutex_;
  std::unique_ptr<MidiOutput> opened_;
  std::string openedStatus_;
  std::thread opener_;
  bool midiTried_ = false;
  std::unique_ptr<TChordFrame> frame_;
  TChordClient* client_ = nullptr;  // owned by the frame
};

}  // namespace fretwise::gui
