#include <QApplication>
#include <QCommandLineParser>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "core/settings/settings_location.h"
#include "gui/app/chord_app.h"
#include "gui/app/chord_frame.h"
#include "gui/app/window_language.h"
#include "gui/print/pdf_export.h"
#include "gui/view/chord_client.h"

namespace {

// Ends the process when its event arrives.
class LeaveWhenPosted final : public QObject {
 public:
  static constexpr QEvent::Type kLeave = QEvent::User;

  bool event(QEvent* event) override {
    if (event->type() != kLeave) return QObject::event(event);
    std::fflush(nullptr);
    std::_Exit(0);
  }
};

// --help and --version are answered without a display: a QApplication would
// abort where there is none.
bool AsksOnlyForText(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") break;
    for (const std::string_view text : {"-h", "-?", "--help", "--help-all", "-v", "--version"}) {
      if (argument == text) return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // No JACK client of this process, nor of the libraries it loads, starts a server.
  ::setenv("JACK_NO_START_SERVER", "1", 0);
  if (fretwise::gui::ExportRequested(argc, argv)) qputenv("QT_QPA_PLATFORM", "offscreen");
  const std::unique_ptr<QCoreApplication> qapp = AsksOnlyForText(argc, argv)
                                                      ? std::make_unique<QCoreApplication>(argc, argv)
                                                      : std::make_unique<QApplication>(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Fretwise"));
  // Lets the desktop match the window to its launcher and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(FRETWISE_APP_ID));
  QApplication::setApplicationVersion(QStringLiteral(FRETWISE_VERSION));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Fretwise: chord voicings for fretted instruments."));
  parser.addHelpOption();
  parser.addVersionOption();
  const fretwise::SettingsLocation location = fretwise::LocateSettingsFile();
  const QCommandLineOption ini(
      QStringLiteral("ini"),
      QStringLiteral("Settings file (default: the first there of %1; with none, a first start writes the "
                     "starter catalogue to the last).")
          .arg(QString::fromLocal8Bit(fretwise::SettingsSearchText(location))),
      QStringLiteral("FILE"));
  parser.addOption(ini);
  const fretwise::gui::PdfExport pdfExport(parser);
  parser.process(*qapp);
  const bool iniGiven = parser.isSet(ini);
  const std::filesystem::path iniFile =
      iniGiven ? std::filesystem::path(QFile::encodeName(parser.value(ini)).toStdString()) : location.file;
  const std::string distrust = iniGiven ? std::string() : fretwise::DistrustNotice(location);
  if (pdfExport.Requested(parser)) {
    if (!distrust.empty()) std::fprintf(stderr, "fretwise: %s\n", distrust.c_str());
    return pdfExport.Run(parser, iniFile, iniGiven || location.found);
  }

  // The command line above stays English; the window speaks the desktop's language.
  fretwise::gui::LoadWindowLanguage(*qapp);
  // Only the configuration folder is made for a first start.
  const bool inConfigFolder = !iniGiven && !location.found && location.file == location.configFile;
  fretwise::gui::TChordApp app(iniFile, inConfigFolder);
  if (!iniGiven) app.PassOverWorkingFile(location);
  app.Start();
  // For timing start-up from outside (bench/gui_startup.sh): calculate as soon
  // as start-up is done and leave once that view has been painted and flushed,
  // before any work queued behind it (the MIDI opener starts there). Leaving at
  // once, output flushed, keeps the opener out of the figure.
  LeaveWhenPosted leave;
  if (qEnvironmentVariableIntValue("FRETWISE_EXIT_AFTER_FIRST_VIEW") == 1) {
    QObject::connect(app.Client(), &fretwise::gui::TChordClient::CalculatedViewPainted, &leave, [&leave] {
      QCoreApplication::postEvent(&leave, new QEvent(LeaveWhenPosted::kLeave), Qt::HighEventPriority);
    });
    QTimer::singleShot(0, app.Frame(), [&app] { app.Frame()->CmCalculate(); });
  }
  return QApplication::exec();
}
