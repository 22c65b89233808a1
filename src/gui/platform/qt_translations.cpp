#include "gui/platform/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace brujula::gui {

QString QtTranslationLanguage(std::uint8_t languageIndex) {
  return languageIndex == 1 ? QStringLiteral("ca") : QStringLiteral("es");
}

bool InstallQtTranslations(std::uint8_t languageIndex) {
  auto* app = QCoreApplication::instance();
  if (!app) return false;
  // One translator for the whole run, owned by the application and loaded anew on each change.
  static const char* const kName = "BrujulaQtTranslator";
  auto* translator = app->findChild<QTranslator*>(kName, Qt::FindDirectChildrenOnly);
  if (!translator) {
    translator = new QTranslator(app);
    translator->setObjectName(kName);
  }
  QCoreApplication::removeTranslator(translator);
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!translator->load(QStringLiteral("qtbase_") + QtTranslationLanguage(languageIndex), folder)) return false;
  return QCoreApplication::installTranslator(translator);
}

}  // namespace brujula::gui
