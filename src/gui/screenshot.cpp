// Takes a picture of the window with a calculated view and its shapes, for the docs:
//   fretwise-screenshot OUTPUT.png
// Runs on the starter catalogue in a scratch folder; meant for a virtual X
// screen (scripts/screenshot), where no window manager maximizes the window.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <fstream>

#include "core/settings/private_profile.h"
#include "core/settings/starter_catalogue.h"
#include "gui/app/chord_app.h"
#include "gui/app/chord_frame.h"
#include "gui/app/command_ids.h"

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: fretwise-screenshot OUTPUT.png\n");
    return 2;
  }
  const QString output = QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1]));
  QTemporaryDir scratch;
  if (!scratch.isValid()) return 1;
  const std::filesystem::path ini = scratch.filePath(QStringLiteral("FRETWISE.INI")).toStdString();
  {
    std::ofstream out(ini, std::ios::binary);
    const std::string_view starter = fretwise::StarterCatalogue();
    out.write(starter.data(), static_cast<std::streamsize>(starter.size()));
  }
  fretwise::PrivateProfile(ini).WriteString("Parameter", "LastChord", "maj7");
  fretwise::PrivateProfile(ini).WriteString("Parameter", "MidiDevice", "none");

  fretwise::gui::TChordApp app(ini);
  app.Start();
  fretwise::gui::TChordFrame& frame = *app.Frame();
  frame.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
  // The commands are enabled at the first idle moment, as for a user.
  QTimer::singleShot(300, [&] { frame.Action(fretwise::gui::CM_CALCULATE)->trigger(); });
  // The first shape played: its notes framed on the view.
  QTimer::singleShot(700, [&] { frame.PlayShape(0); });

  int result = 1;
  QTimer::singleShot(1800, [&] {
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    result = shot.save(output, "PNG") ? 0 : 1;
    if (result != 0) std::fprintf(stderr, "fretwise-screenshot: cannot write %s\n", qPrintable(output));
    QApplication::quit();
  });
  QApplication::exec();
  return result;
}
