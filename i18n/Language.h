// SPDX-License-Identifier: MIT
// The language the game speaks: Japanese as its texts are written, or a
// translation of them kept with the code (English), chosen by the user or
// by the system's locale.
#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>

namespace velutorim {

enum class TLanguage : uint8_t {
  System,    // the locale's language where a translation exists, else Japanese
  Japanese,  // the texts as written
  English,
};

// The language shown for a choice: System follows the locale where a
// translation exists for its language (an English locale: English); every
// other locale, the C and POSIX locales included, gets Japanese.
TLanguage ShownLanguage(TLanguage Choice, const QLocale& Locale = QLocale::system());

// Installs the texts of Choice for the whole application, the game's own and
// those of Qt's dialogs (their buttons), in place of those installed before;
// answers the language shown. Needs a QCoreApplication.
TLanguage InstallLanguage(TLanguage Choice);

// The choice as the settings keep it ("system", "ja", "en"), and back
// (anything else reads as System).
QString LanguageKey(TLanguage Choice);
TLanguage LanguageFromKey(const QString& Key);

}  // namespace velutorim
