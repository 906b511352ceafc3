// The window in the desktop's language: each case runs in a process of its
// own with LANGUAGE set (tests/CMakeLists.txt), since Qt reads the desktop's
// languages once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "core/platform/translation.h"
#include "gui/app/command_ids.h"
#include "gui/app/window_language.h"
#include "gui/support/app_fixture.h"

namespace fretwise::gui::testing {
namespace {

struct Language {
  const char* code;      // as LANGUAGE gives it; what LoadWindowLanguage reports, empty for English
  QStringList menus;     // the menu bar's titles
  QString settingsFile;  // Help > Settings file: the dialog's title
  QString close;         // its standard Close button, from Qt's own catalogue
  std::string structure;     // a text the core builds for the view
  QString rejected[2];       // the rescan's count, for 1 and 3 entries
  QString missingChord;      // the status line for a symbol the catalogue lacks
};

const Language kGerman{"de",
                       {"&Datei", "&Bearbeiten", "&Ansicht", "&Wiedergabe", "&Optionen", "&Extras", "&Hilfe"},
                       "Einstellungsdatei",
                       "Schließen",
                       "Intervallstruktur: 1 3 5",
                       {"1 Eintrag wurde abgewiesen", "3 Einträge wurden abgewiesen"},
                       "Kein Akkord des Katalogs für Cm7b5: 1 b3 b5 b7"};
const Language kSpanish{"es",
                        {"&Archivo", "&Editar", "&Ver", "&Reproducir", "&Opciones", "&Herramientas", "Ay&uda"},
                        "Archivo de configuración",
                        "Cerrar",
                        "Estructura de intervalos: 1 3 5",
                        {"se rechazó 1 entrada", "se rechazaron 3 entradas"},
                        "Ningún acorde del catálogo para Cm7b5: 1 b3 b5 b7"};
const Language kEnglish{"",
                        {"&File", "&Edit", "&View", "&Play", "&Options", "&Misc", "&Help"},
                        "Settings file",
                        "Close",
                        "Interval structure: 1 3 5",
                        {"1 entry was rejected", "3 entries were rejected"},
                        "no catalogue chord for Cm7b5: 1 b3 b5 b7"};

QStringList MenuTitles(TChordFrame& frame) {
  QStringList titles;
  for (const QAction* menu : frame.menuBar()->actions()) titles << menu->text();
  return titles;
}

void ExpectWindowIn(const Language& language, const char* languageVariable) {
  if (qgetenv("LANGUAGE") != languageVariable) GTEST_SKIP() << "runs with LANGUAGE=" << languageVariable;
  EXPECT_EQ(LoadWindowLanguage(*QCoreApplication::instance()), QString::fromLatin1(language.code));

  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  EXPECT_EQ(MenuTitles(f->Frame()), language.menus);

  QString title;
  QString close;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    close = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close)->text();
    dialog->accept();
  });
  f->Trigger(CM_SETTINGSFILE);
  EXPECT_EQ(title, language.settingsFile);

  // A text the core builds, as the status line shows it.
  QLineEdit& keyBox = *f->Combo(ID_KEYCOMBO).lineEdit();
  keyBox.setFocus();
  keyBox.selectAll();
  QTest::keyClicks(&keyBox, QStringLiteral("Cm7b5"));
  QTest::keyClick(&keyBox, Qt::Key_Return);
  f->Settle();
  EXPECT_EQ(f->Frame().statusBar()->currentMessage(), language.missingChord);

  EXPECT_EQ(FillArgs(Translated("View", "Interval structure: %1"), {"1 3 5"}), language.structure);
  const char* context = "fretwise::gui::TChordFrame";
  EXPECT_EQ(QCoreApplication::translate(context, "1 entry was rejected"), language.rejected[0]);
  EXPECT_EQ(QCoreApplication::translate(context, "%n entries were rejected", nullptr, 3), language.rejected[1]);

  const QString qtCatalogue = QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                              QStringLiteral("/qtbase_%1.qm").arg(QString::fromLatin1(language.code));
  if (*language.code != '\0' && !QFileInfo::exists(qtCatalogue)) {
    GTEST_SKIP() << qtCatalogue.toStdString() << " is not installed (qt6-translations-l10n): Qt's buttons stay English";
  }
  EXPECT_EQ(close, language.close);
}

TEST(WindowLanguage, GermanDesktop) { ExpectWindowIn(kGerman, "de"); }
TEST(WindowLanguage, SpanishDesktopWithRegion) { ExpectWindowIn(kSpanish, "es_MX"); }
// A language Fretwise has no catalogue for is passed over for the next one.
TEST(WindowLanguage, UnknownLanguageThenGerman) { ExpectWindowIn(kGerman, "xx:de"); }
TEST(WindowLanguage, UnknownLanguageShowsEnglish) { ExpectWindowIn(kEnglish, "xx"); }
TEST(WindowLanguage, EnglishDesktop) { ExpectWindowIn(kEnglish, "en_GB:de"); }

}  // namespace
}  // namespace fretwise::gui::testing
