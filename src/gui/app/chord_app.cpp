#include "gui/app/chord_app.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLocale>
#include <QStatusBar>
#include <QStringList>
#include <array>

#include "core/files/atomic_file.h"
#include "core/settings/catalogue.h"
#include "core/settings/parameter_values.h"
#include "core/settings/remembered_selection.h"
#include "core/settings/settings_file_problem.h"
#include "core/settings/starter_catalogue.h"
#include "core/settings/state_folder.h"
#include "core/settings/text_capacities.h"
#include "core/spelling/key_list.h"
#include "gui/access/accessible_factory.h"
#include "gui/app/after_first_paint.h"
#include "gui/app/chord_frame.h"
#include "gui/app/first_start.h"
#include "core/view/zoom.h"
#include "gui/app/window_layout.h"
#include "gui/view/chord_client.h"
#include "gui/view/display_text.h"
#include "gui/view/screen_scale.h"
#include "midi_out/midi_output_factory.h"
#include "midi_out/midi_output_shutdown.h"

// The icons live in this static library: make sure the linker keeps them.
static void InitFretwiseResources() { Q_INIT_RESOURCE(fretwise); }

namespace fretwise::gui {

namespace {

constexpr std::string_view kLastError = "LastError";
constexpr std::string_view kNoError = "None.";

constexpr int kKeyListLines = 12;

}  // namespace

TChordApp::TChordApp(std::filesystem::path iniFile, bool makeSettingsFolder)
    : ctx_(std::move(iniFile)), makeSettingsFolder_(makeSettingsFolder), errors_(ctx_.Profile) {
  InitFretwiseResources();
  ctx_.Errors = &errors_;
  ctx_.Messages = &messages_;
  ctx_.Timer = &scheduler_;
}

TChordApp::~TChordApp() {
  // An output still opening is waited for, so that it is closed like any other.
  if (opener_.joinable()) opener_.join();
  if (!midiTried_) AdoptMidi();
  // The output closes first (switching off what still sounds), then the window.
  CloseMidiOutput(ctx_, midi_);
  frame_.reset();
  ctx_.Lists = {};
}

void TChordApp::PassOverWorkingFile(const SettingsLocation& location) {
  const std::string notice = DistrustNotice(location);
  if (notice.empty()) return;
  startNotice_ = QString::fromLocal8Bit(notice);
  if (!location.found && location.file == location.workingFile)
    ctx_.Profile = PrivateProfile::FromText(location.file, std::string(StarterCatalogue()));
}

void TChordApp::Start() {
  FirstStart firstStart;
  if (!ctx_.Profile.InMemory()) {
    // A file that is there but cannot be used is left exactly as it is.
    if (auto problem = SettingsFileProblem(ctx_.Profile.Path())) {
      firstStart = {
          QCoreApplication::translate("Start", "%1 %2: the built-in starter catalogue is in use and nothing is saved.")
              .arg(PathText(ctx_.Profile.Path()), DisplayText(*problem)),
          false};
    } else {
      // A start may write nothing; what killed writes left goes all the same.
      RemoveStaleTemporaries(ctx_.Profile.Path());
      firstStart = EnsureSettingsFile(ctx_.Profile.Path(), makeSettingsFolder_);
    }
  }
  if (!firstStart.fileUsable) {
    ctx_.Profile = PrivateProfile::FromText(ctx_.Profile.Path(), std::string(StarterCatalogue()));
  }

  ctx_.Run.Calculated = false;
  ctx_.Run.NotesSounding = false;
  ctx_.Run.MidiOut = nullptr;
  ctx_.Run.Printing = false;
  // Auto notation follows the desktop's language, as the translations do.
  ctx_.Run.Language = QLocale::system().uiLanguages().value(0).toStdString();

  InstallAccessibleInterfaces();
  ctx_.Run.TextScale = DesktopTextScale();
  client_ = new TChordClient(ctx_);
  frame_ = std::make_unique<TChordFrame>(*this, client_);
  messages_.SetOwner(frame_.get());

  const PrivateProfile& profile = ctx_.Profile;
  frame_->BuildToolbar(ReadParameterNumber(profile, ParameterKeyNamed("SortChordCombo")) != 0,
                       ReadParameterNumber(profile, ParameterKeyNamed("SortTuneCombo")) != 0);
  frame_->BuildStatusLine(QString());
  // A clean error record for the run. A file that holds one already is left
  // alone: rewriting it costs a synced write at every start.
  if (profile.GetString(kErrorMsgSection, kLastError, "", kErrorTextCapacity) != kNoError)
    frame_->WriteSetting(kErrorMsgSection, kLastError, kNoError);
  frame_->BuildMenu();
  frame_->setWindowIcon(QIcon(QStringLiteral(":/icons/mainicon.svg")));

  frame_->SetupWindow();
  // The first start fills the screen; later ones come back as they were left.
  int zoom = kActualSize;
  if (RestoreWindowLayout(*frame_, StateFolder(), frame_->Splitter(), &zoom)) {
    if (zoom != kActualSize) frame_->SetZoom(zoom);
    frame_->show();
  } else {
    frame_->showMaximized();
  }
  frame_->SizeBoxesWhileEmpty();

  FillFixedLists();
  ctx_.Run.StrictMode = false;
  LoadChords(ctx_.Profile, ctx_.Lists.ChordCombo, ctx_.Run.StrictMode, ctx_.Errors);
  LoadTunings(ctx_.Profile, ctx_.Lists.TuningCombo, ctx_.Errors);
  RestoreSelection(ctx_.Profile, ctx_.Lists);
  frame_->CalculateRestored();

  // Said last, so that no later message hides it.
  const QString said = QStringList{startNotice_, firstStart.status}.join(QLatin1Char(' ')).trimmed();
  if (!said.isEmpty()) frame_->ShowStatus(said);
  // Read now: the worker touches neither the settings file nor the
  // environment. It starts once the view is on screen, so that loading the
  // sound libraries neither delays the first paint nor adds to its memory.
  MidiOutputRequest request = ReadMidiOutputRequest(ctx_.Profile);
  // Notes are sent on the window's thread, so the status line is at hand.
  request.logFailure = [this](const std::string& failure) {
    if (frame_) frame_->Midi().ShowStatus(DisplayText(failure));
  };
  AfterFirstPaint(client_->viewport(), [this, request = std::move(request)]() mutable {
    OpenMidiBesideTheWindow(std::move(request));
  });
}

void TChordApp::OpenMidiBesideTheWindow(MidiOutputRequest request) {
  opener_ = std::thread([this, request = std::move(request)] {
    OpenedMidiOutput opened = OpenMidiOutput(request);
    {
      const std::lock_guard lock(openedMutex_);
      opened_ = std::move(opened.output);
      openedStatus_ = std::move(opened.status);
    }
    // Dropped when the window has gone first; the destructor adopts it then.
    QMetaObject::invokeMethod(frame_.get(), [this] { AdoptMidi(); }, Qt::QueuedConnection);
  });
}

void TChordApp::AdoptMidi() {
  if (midiTried_) return;
  if (opener_.joinable()) opener_.join();
  midiTried_ = true;
  midi_ = std::move(opened_);
  ctx_.Run.MidiOut = midi_.get();
  if (frame_) {
    frame_->Midi().ShowStatus(DisplayText(openedStatus_));
    frame_->UpdateCommandEnabling();
  }
}

void TChordApp::FillFixedLists() {
  SelectionList& keys = *ctx_.Lists.KeyCombo;
  FillKeyList(keys, ctx_.Settings.Spelling);
  keys.SetDropDownHeight(kKeyListLines);
  FillFretWindows(*ctx_.Lists.FretCombo);
}


}  // namespace fretwise::gui
