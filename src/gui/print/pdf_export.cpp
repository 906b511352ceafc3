#include "gui/print/pdf_export.h"

#include <QCommandLineParser>
#include <QFile>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "core/context.h"
#include "core/platform/selection_list.h"
#include "core/settings/catalogue.h"
#include "core/settings/named_selection.h"
#include "core/settings/settings_file_problem.h"
#include "core/settings/starter_catalogue.h"
#include "core/view/calculate.h"
#include "gui/app/chord_app.h"
#include "gui/print/chord_printout.h"
#include "gui/print/page_export.h"
#include "gui/print/print_dialog.h"
#include "gui/view/chord_client.h"

namespace fretwise::gui {

namespace {


// Message boxes of the start-up go to standard error: no one could answer them.
class StderrMessages : public MessageBoxes {
 public:
  void Show(std::string_view text, std::string_view, MessageIcon) override {
    std::cerr << "fretwise: " << text << '\n';
  }
};

// The offscreen platform says, for every window shown, what it cannot do for
// it; an export's standard error keeps to its own messages.
QtMessageHandler previousHandler = nullptr;

// Drops just this one message and passes the others on to the handler that was installed before.
void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("does not support propagateSizeHints"))) return;
  if (previousHandler) previousHandler(type, context, message);
}

// A failed step: its one line of explanation; none when it went well.
using Failure = std::optional<std::string>;

std::string Bytes(const QString& text) { return QFile::encodeName(text).toStdString(); }

// Without a value name the option is a plain flag; with one, the parser expects a value after it.
QCommandLineOption Option(const char* name, const char* description, const char* value = nullptr) {
  return value ? QCommandLineOption(QString::fromLatin1(name), QString::fromLatin1(description),
                                    QString::fromLatin1(value))
               : QCommandLineOption(QString::fromLatin1(name), QString::fromLatin1(description));
}

// What the command line asks for.
struct Request {
  // Run fills this by position: swapping two strings or the two flags here would still compile and
  // mix up the options.
  QString file, key, chord, tuning, fd, rs;
  bool strict = false;
  bool shapes = false;
};

// The selection as the toolbar would hold it, calculated as on screen, then
// printed to file.
Failure Export(const Request& request, const std::filesystem::path& ini, bool iniThere) {
  std::error_code error;
  if (iniThere) {
    const bool there = std::filesystem::exists(ini, error);
    if (error) return "cannot look at settings file " + ini.string() + ": " + error.message();
    if (!there && !std::filesystem::is_symlink(ini, error)) return "settings file not found: " + ini.string();
    if (auto problem = SettingsFileProblem(ini)) return "settings file " + ini.string() + " " + *problem;
  }

  previousHandler = qInstallMessageHandler(QuietOffscreen);
  StderrMessages messages;
  TChordApp app(ini);
  // Without a settings file an export makes none.
  if (!iniThere) {
    std::cerr << "fretwise: no settings file: using the built-in starter catalogue\n";
    app.Ctx().Profile = PrivateProfile::FromText(ini, std::string(StarterCatalogue()));
  }
  app.Ctx().Messages = &messages;
  app.Start();
  Context& ctx = app.Ctx();
  if (request.strict) {
    ctx.Run.StrictMode = true;
    StrictChange(ctx.Profile, ctx.Lists.ChordCombo, ctx.Run.StrictMode, ctx.Errors);
  }
  const NamedSelection named{Bytes(request.key), Bytes(request.chord), Bytes(request.tuning), Bytes(request.fd),
                             Bytes(request.rs)};
  if (Failure failed = SelectByName(ctx.Profile, ctx.Lists, named)) return failed;

  if (!CalculateVoicings(ctx, false, request.shapes).found) return "nothing to print for this selection";
  TChordClient& view = *app.Client();

  TChordPrintout printout(PrintTitle(ctx), view, ctx);
  if (ctx.Calculation.Shapes) printout.AddShapes(*ctx.Calculation.Shapes);
  const ExportResult written = ExportPrintout(printout, request.file);
  if (written.failure) return written.failure;
  // A set of files is named, so that no page goes unnoticed.
  if (written.pageFiles) std::cout << "fretwise: " << ExportSummary(written, request.file).toStdString() << '\n';
  return std::nullopt;
}

}  // namespace

PdfExport::PdfExport(QCommandLineParser& parser)
    : file_(Option("export",
                   "Print the selection to FILE without a window: PDF, SVG or PNG by its extension (SVG and "
                   "PNG: one file per page, page 2 in NAME-2.svg).",
                   "FILE")),
      key_(Option("key", "With --export: the key, C, C#, D, D#, E, F, F#, G, G#, A, Bb or B.", "K")),
      chord_(Option("chord", "With --export: the chord name as listed.", "NAME")),
      tuning_(Option("tuning", "With --export: the tuning name as listed.", "NAME")),
      fd_(Option("fd", "With --export: the fret window half-width, 1..11.", "W")),
      rs_(Option("rs", "With --export: the number of root strings, 1..the string count.", "R")),
      strict_(Option("strict", "With --export: STRICT mode on.")),
      shapes_(Option("shapes", "With --export: the chord's shapes as diagrams after the blocks.")) {
  // Pointers, because an initializer list of the options themselves would copy each one.
  for (const QCommandLineOption* option : {&file_, &key_, &chord_, &tuning_, &fd_, &rs_, &strict_, &shapes_}) {
    parser.addOption(*option);
  }
}

// Any one option counts, even without --export, so that Run can explain a stray --key instead of
// it being ignored.
bool PdfExport::Requested(const QCommandLineParser& parser) const {
  for (const QCommandLineOption* option : {&file_, &key_, &chord_, &tuning_, &fd_, &rs_, &strict_, &shapes_}) {
    if (parser.isSet(*option)) return true;
  }
  return false;
}

int PdfExport::Run(const QCommandLineParser& parser, const std::filesystem::path& ini, bool iniThere) const {
  Failure failed;
  if (!parser.isSet(file_)) failed = "--key, --chord, --tuning, --fd, --rs, --strict and --shapes go with --export FILE";
  // The first option missing in this order is the one named: with --export a.pdf --key C the
  // message is "--export needs --chord". The flags --strict and --shapes may be left out.
  for (const QCommandLineOption* option : {&key_, &chord_, &tuning_, &fd_, &rs_}) {
    if (!failed && !parser.isSet(*option)) failed = "--export needs --" + option->names().first().toStdString();
  }
  // Checked before Export, so a name such as chord.txt is refused without starting the
  // application.
  if (!failed && !ExportFormatOf(parser.value(file_))) {
    failed = "cannot export to " + parser.value(file_).toStdString() + ": the name must end in .pdf, .svg or .png";
  }
  if (!failed) {
    failed = Export({parser.value(file_), parser.value(key_), parser.value(chord_), parser.value(tuning_),
                     parser.value(fd_), parser.value(rs_), parser.isSet(strict_), parser.isSet(shapes_)},
                    ini, iniThere);
  }
  if (!failed) return 0;
  std::cerr << "fretwise: " << *failed << '\n';
  return 2;
}

bool ExportRequested(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") break;
    // The argument must be --export exactly or begin with --export=, so --exporter does not count.
    // Nothing after a bare -- is looked at.
    if (argument == "--export" || argument.rfind("--export=", 0) == 0) return true;
  }
  return false;
}

}  // namespace fretwise::gui
