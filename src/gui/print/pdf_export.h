#pragma once
#include <QCommandLineOption>
#include <filesystem>

class QCommandLineParser;

namespace fretwise::gui {

// fretwise --export FILE.pdf --key K --chord NAME --tuning NAME --fd W --rs R
// [--strict] [--shapes]: the selection printed through the printout into a PDF file,
// without a window on screen. Names are matched exactly, case and all.
class PdfExport {
 public:
  // Adds --export and the selection options to parser.
  explicit PdfExport(QCommandLineParser& parser);

  // Whether the command line names --export or one of its options.
  bool Requested(const QCommandLineParser& parser) const;

  // Runs the export on the settings file ini. Returns the exit status: 0 when
  // the file is written; 2 with one line on standard error for bad usage, an
  // unknown name, a selection with nothing to print or a file that cannot be
  // written (an existing file is then left as it was).
  // iniThere false: no file was named or found; the export then reads the
  // built-in starter catalogue and says so on standard error.
  int Run(const QCommandLineParser& parser, const std::filesystem::path& ini, bool iniThere) const;

 private:
  QCommandLineOption file_, key_, chord_, tuning_, fd_, rs_, strict_, shapes_;
};

// Whether argv asks for an export. Looked at before the application starts:
// an export needs no display and runs on Qt's offscreen platform.
bool ExportRequested(int argc, char** argv);

}  // namespace fretwise::gui
