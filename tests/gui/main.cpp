// The gui tests' own main: a QApplication on the offscreen platform, with a
// private runtime folder and Qt's test paths, so nothing lands in the home
// folder and no display is needed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>
#include <filesystem>

#include "support/scratch_dir.h"

namespace {

// The offscreen platform warns about what it cannot do for real windows; the
// tests do not need to hear it.
QtMessageHandler previousHandler = nullptr;

void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("does not support propagateSizeHints"))) return;
  if (message.contains(QLatin1String("does not support raise()"))) return;
  if (message.contains(QLatin1String("does not support grabbing the keyboard"))) return;
  if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt wants its runtime folder private.
  const fretwise::testing::ScratchDir runtime;
  std::filesystem::permissions(runtime.Path(), std::filesystem::perms::owner_all);
  qputenv("XDG_RUNTIME_DIR", runtime.Path().c_str());
  // Test mode still writes Qt's own settings (the colour dialog's custom
  // colours) below the home folder: give the run a home of its own.
  const fretwise::testing::ScratchDir home;
  qputenv("HOME", home.Path().c_str());
  qputenv("XDG_CONFIG_HOME", (home.Path() / ".config").c_str());
  // No test sounds through a real device unless it asks for one.
  qunsetenv("FRETWISE_MIDI_LOG");
  QStandardPaths::setTestModeEnabled(true);

  previousHandler = qInstallMessageHandler(QuietOffscreen);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
