#include "desktop/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace desktop {
namespace {

// Debian's Qt finds its translations where qt6-translations-l10n puts them. Qt for Windows is
// built without any, so the Windows programs carry Qt's Russian one within them, built in
// from that same package of the same Qt version.
QString TranslationsFolder() {
#ifdef QT_TRANSLATIONS_BUILT_IN
  return QStringLiteral(":/qt_translations");
#else
  return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

}  // namespace

QtTranslation::QtTranslation(messages::Language language) {
  // English is the language Qt's texts are written in: it needs no translation. Without the
  // Russian one they stay English, and the program works all the same.
  if (language == messages::Language::kRussian &&
      translator_.load(QStringLiteral("qtbase_ru"), TranslationsFolder())) {
    QCoreApplication::installTranslator(&translator_);
  }
}

}  // namespace desktop
