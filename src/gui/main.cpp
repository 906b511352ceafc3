#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QTimer>

#include "gui/app/chord_app.h"
#include "gui/app/chord_frame.h"
#include "gui/print/pdf_export.h"
#include "gui/view/chord_client.h"

int main(int argc, char** argv) {
  if (fretwise::gui::ExportRequested(argc, argv)) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Fretwise"));
  // Lets the desktop match the window to its launcher and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.fretwise.Fretwise"));
  QApplication::setApplicationVersion(QStringLiteral(FRETWISE_VERSION));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Fretwise: chord voicings for fretted instruments."));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption ini(QStringLiteral("ini"),
                               QStringLiteral("Settings file (default: FRETWISE.INI in the working directory)."),
                               QStringLiteral("FILE"), QStringLiteral("FRETWISE.INI"));
  parser.addOption(ini);
  const fretwise::gui::PdfExport pdfExport(parser);
  parser.process(qapp);
  if (pdfExport.Requested(parser)) return pdfExport.Run(parser, QFile::encodeName(parser.value(ini)).toStdString());

  fretwise::gui::TChordApp app(QFile::encodeName(parser.value(ini)).toStdString());
  app.Start();
  // For timing start-up from outside (bench/gui_startup.sh): calculate as soon
  // as start-up is done and quit once that view has been painted.
  if (qEnvironmentVariableIntValue("FRETWISE_EXIT_AFTER_FIRST_VIEW") == 1) {
    QObject::connect(app.Client(), &fretwise::gui::TChordClient::CalculatedViewPainted, &qapp,
                     &QCoreApplication::quit, Qt::QueuedConnection);
    QTimer::singleShot(0, app.Frame(), [&app] { app.Frame()->CmCalculate(); });
  }
  return QApplication::exec();
}
