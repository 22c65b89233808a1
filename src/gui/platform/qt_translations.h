#pragma once
// Qt's own words (the buttons of message boxes, the print and file dialogs) in the interface language,
// from Qt's translations (Debian's qt6-translations-l10n). Qt has Castilian and Catalan; Galician and
// Basque, which it lacks, get Castilian.
#include <QString>
#include <cstdint>

namespace brujula::gui {

// The Qt translation for a language index (0 Castilian, 1 Catalan/Valencian, 2 Galician, 3 Basque): "es"
// or "ca".
QString QtTranslationLanguage(std::uint8_t languageIndex);

// Replaces the Qt translation in use with the one of the language; true when it was found and loaded.
// Called at start and whenever the language changes.
bool InstallQtTranslations(std::uint8_t languageIndex);

}  // namespace brujula::gui
