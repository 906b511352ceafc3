#include "gui/app/window_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "core/platform/translation.h"

namespace fretwise::gui {

namespace {

// Where qt_add_translations puts the catalogues in the program's resources.
constexpr auto kCatalogueFolder = ":/i18n";

std::string CoreText(const char* context, const char* source, const char* comment, int n) {
  return QCoreApplication::translate(context, source, comment, n).toStdString();
}

}  // namespace

QString LoadWindowLanguage(QCoreApplication& app) {
  for (const QString& language : QLocale::system().uiLanguages()) {
    const QLocale locale(language);
    // English is the source; "C" is no language, and a name Qt does not know reads as "C".
    if (locale.language() == QLocale::English) return {};
    if (locale.language() == QLocale::C) continue;
    auto* own = new QTranslator(&app);
    if (!own->load(locale, QStringLiteral("fretwise"), QStringLiteral("_"), QString::fromLatin1(kCatalogueFolder))) {
      delete own;
      continue;
    }
    QCoreApplication::installTranslator(own);
    // Qt's own texts in the same language; without them its buttons stay English.
    auto* qt = new QTranslator(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(qt);
    } else {
      delete qt;
    }
    InstallTextLookup(&CoreText);
    return QLocale::languageToCode(locale.language());
  }
  return {};
}

}  // namespace fretwise::gui
