// Takes a picture of the window with a calculated view, for the docs:
//   fretwise-screenshot OUTPUT.png [--root-strings N] [--no-shapes]
// Runs on the starter catalogue in a scratch folder; meant for a virtual X
// screen (scripts/screenshot), where no window manager maximizes the window.
// The window fills the screen; QT_SCALE_FACTOR scales it as for a user.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "core/settings/private_profile.h"
#include "core/settings/parameter_table.h"
#include "core/settings/starter_catalogue.h"
#include "gui/app/chord_app.h"
#include "gui/app/chord_frame.h"
#include "gui/app/command_ids.h"
#include "gui/app/window_language.h"
#include "gui/view/chord_client.h"

namespace {

struct Options {
  QString output;
  QString rootStrings;  // empty: as the tuning's list chooses
  bool shapes = true;
  bool dark = false;  // a dark desktop theme
  bool colourBlind = false;  // the colour-blind set on a 13th chord, the keyboard's cursor in the view
};

// A dark theme as a desktop would set it: Qt's own style with a dark palette.
void UseDarkTheme() {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QPalette dark;
  const QColor window(49, 54, 59);
  const QColor base(35, 38, 41);
  const QColor text(239, 240, 241);
  for (const auto role : {QPalette::Window, QPalette::Button}) dark.setColor(role, window);
  for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::BrightText}) {
    dark.setColor(role, text);
  }
  dark.setColor(QPalette::Base, base);
  dark.setColor(QPalette::AlternateBase, window);
  dark.setColor(QPalette::Mid, QColor(70, 76, 82));
  dark.setColor(QPalette::Highlight, QColor(61, 174, 233));
  dark.setColor(QPalette::HighlightedText, base);
  QApplication::setPalette(dark);
}

bool ReadOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--root-strings") == 0 && i + 1 < argc) {
      options.rootStrings = QString::fromLocal8Bit(argv[++i]);
    } else if (std::strcmp(argv[i], "--no-shapes") == 0) {
      options.shapes = false;
    } else if (std::strcmp(argv[i], "--dark") == 0) {
      options.dark = true;
    } else if (std::strcmp(argv[i], "--colour-blind") == 0) {
      options.colourBlind = true;
    } else if (argv[i][0] != '-' && options.output.isEmpty()) {
      options.output = QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[i]));
    } else {
      return false;
    }
  }
  return !options.output.isEmpty();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  Options options;
  if (!ReadOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: fretwise-screenshot OUTPUT.png [--root-strings N] [--no-shapes] [--dark] [--colour-blind]\n");
    return 2;
  }
  if (options.dark) UseDarkTheme();
  // In the desktop's language, as a user sees it: the texts and the notes of the starter catalogue.
  fretwise::gui::LoadWindowLanguage(qapp);
  QTemporaryDir scratch;
  if (!scratch.isValid()) return 1;
  // The picture shows a first start, whatever layout the user's own runs left.
  qputenv("XDG_STATE_HOME", QFile::encodeName(scratch.path()));
  const std::filesystem::path ini = scratch.filePath(QStringLiteral("FRETWISE.INI")).toStdString();
  {
    std::ofstream out(ini, std::ios::binary);
    const std::string_view starter = fretwise::StarterCatalogue();
    out.write(starter.data(), static_cast<std::streamsize>(starter.size()));
  }
  fretwise::PrivateProfile profile(ini);
  profile.WriteString(fretwise::kParameterSection, fretwise::ParameterKeyNamed("LastChord").name,
                      options.colourBlind ? "13" : "maj7");
  if (options.colourBlind) {
    profile.WriteString(fretwise::kParameterSection, fretwise::ParameterKeyNamed("DegreeColours").name, "colourblind");
  }
  profile.WriteString(fretwise::kParameterSection, fretwise::ParameterKeyNamed("MidiDevice").name, "none");
  if (!options.shapes) {
    profile.WriteString(fretwise::kParameterSection, fretwise::ParameterKeyNamed("ShapesPanel").name, "0");
  }

  fretwise::gui::TChordApp app(ini);
  app.Start();
  fretwise::gui::TChordFrame& frame = *app.Frame();
  frame.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
  if (!options.rootStrings.isEmpty()) {
    QComboBox& rootStrings = *frame.Combo(fretwise::gui::ID_ROOTSTRINGCOMBO);
    rootStrings.setCurrentIndex(rootStrings.findText(options.rootStrings));
  }
  // The commands are enabled at the first idle moment, as for a user.
  QTimer::singleShot(300, [&] { frame.Action(fretwise::gui::CM_CALCULATE)->trigger(); });
  // The first shape played: its notes framed on the view.
  if (options.shapes && !options.colourBlind) QTimer::singleShot(700, [&] { frame.Shapes().PlayShape(0); });
  // The keyboard's cursor, a few tones along the first block.
  if (options.colourBlind) {
    QTimer::singleShot(1000, [&] {
      frame.activateWindow();
      frame.Client()->setFocus(Qt::OtherFocusReason);
      for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Left}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(frame.Client(), &press);
      }
      frame.Client()->viewport()->update();
    });
  }

  int result = 1;
  QTimer::singleShot(1800, [&] {
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    result = shot.save(options.output, "PNG") ? 0 : 1;
    if (result != 0) std::fprintf(stderr, "fretwise-screenshot: cannot write %s\n", qPrintable(options.output));
    QApplication::quit();
  });
  QApplication::exec();
  return result;
}
