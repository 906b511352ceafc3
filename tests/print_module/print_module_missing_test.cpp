// A window without its print module, as one installed without it: each print
// command says in one line what is missing, the PDF and PNG exports and the
// icons the build drew go on without it, and nothing crashes.
#include <gtest/gtest.h>

#include <QDir>
#include <QIcon>
#include <QImage>

#include "gui/app/svg_icon.h"
#include "gui/print_module/print_module.h"
#include "gui/support/app_fixture.h"
#include "support/run_program.h"

namespace fretwise::gui::testing {
namespace {

// What the loader says of a program in folder without the module.
std::string MissingText(const std::filesystem::path& folder) {
  return "cannot find the print module libfretwise-print.so in " + folder.string() + " or " +
         (folder / ".." / "lib" / "fretwise").lexically_normal().string();
}

std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

TEST(PrintModuleMissing, EachPrintCommandSaysWhatIsMissingAndTheOtherExportsGoOn) {
  ASSERT_FALSE(std::filesystem::exists(ProgramFolder() / std::string(kPrintModuleFile)));
  const std::string missing = MissingText(ProgramFolder());
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  f->Trigger(CM_CALCULATE);
  f->Settle();

  const std::string printFailed = "The document could not be printed: " + missing + ".";
  const std::string setupFailed = "The printer cannot be set up: " + missing + ".";
  const std::string exportFailed = "The view could not be exported: " + missing + ".";
  const std::tuple<int, std::string, std::string> commands[] = {{CM_PRINT, printFailed, "Print"},
                                                                {CM_PRINTPREVIEW, printFailed, "Print"},
                                                                {CM_PRINTERSETUP, setupFailed, "Printer Setup"}};
  for (const auto& [command, text, caption] : commands) {
    f->Messages().boxes.clear();
    f->Trigger(command);
    ASSERT_EQ(f->Messages().boxes.size(), 1u) << command;
    EXPECT_EQ(f->Messages().boxes[0].text, text);
    EXPECT_EQ(f->Messages().boxes[0].caption, caption);
    EXPECT_EQ(f->Messages().boxes[0].icon, MessageIcon::Stop);
  }
  EXPECT_EQ(f->Frame().Printer(), nullptr);
  EXPECT_FALSE(f->Ctx().Run.Printing);

  QString target;
  f->Frame().SetExportFileChooser([&](QWidget*, const QString&) { return target; });
  for (const char* name : {"view.svg", "view.pdf", "view.png"}) {
    f->Messages().boxes.clear();
    const std::filesystem::path file = f->Dir() / name;
    target = QString::fromStdString(file.string());
    f->Trigger(CM_EXPORT);
    const bool svg = file.extension() == ".svg";
    EXPECT_EQ(std::filesystem::exists(file), !svg) << name;
    ASSERT_EQ(f->Messages().boxes.size(), svg ? 1u : 0u) << name;
    if (svg) {
      EXPECT_EQ(f->Messages().boxes[0].text, exportFailed);
    }
  }

  // The icons the build drew need no module; another size draws nothing.
  for (const QString& name : QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.svg")})) {
    const QIcon icon = SvgIcon(QStringLiteral(":/icons/") + name);
    EXPECT_FALSE(icon.isNull()) << name.toStdString();
    EXPECT_FALSE(icon.pixmap(QSize(20, 20)).isNull()) << name.toStdString();
    EXPECT_TRUE(icon.pixmap(QSize(13, 13)).isNull()) << name.toStdString();
  }
}

// The program itself, copied without its module: the SVG export stops with
// one line and exit status 2, the PDF export needs no module.
TEST(PrintModuleMissing, TheProgramExportsSvgOnlyWithItsModule) {
  const ScratchDir dir;
  const std::filesystem::path program = dir.Path() / "bin" / "fretwise";
  std::filesystem::create_directories(program.parent_path());
  std::filesystem::copy_file(FRETWISE_APP, program);
  WriteText(dir.Path() / "FRETWISE.INI", FixtureText("gui/calculate_c_major.ini"));
  const auto run = [&](const std::string& file) {
    return fretwise::testing::RunProgram({program.string(), "--ini", "FRETWISE.INI", "--export", file, "--key", "C",
                                          "--chord", "maj", "--tuning", "Standard", "--fd", "2", "--rs", "6"},
                                         {{"QT_QPA_PLATFORM", "offscreen"}}, dir.Path(), std::chrono::seconds(30));
  };

  const auto svg = run("view.svg");
  EXPECT_EQ(svg.exitCode, 2);
  EXPECT_EQ(svg.err, "fretwise: " + MissingText(program.parent_path()) + "\n");
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "view.svg"));

  const auto pdf = run("view.pdf");
  EXPECT_EQ(pdf.exitCode, 0) << pdf.err;
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "view.pdf"));
}

}  // namespace
}  // namespace fretwise::gui::testing
