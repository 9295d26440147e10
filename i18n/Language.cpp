// SPDX-License-Identifier: MIT
#include "i18n/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace velutorim {

// Resolves a language choice, swaps the application's translators to match, and converts choices
// to and from settings keys. InstallLanguage settles System through ShownLanguage before it loads
// a translation, and holds its translators in function statics so that a later call can remove
// what an earlier one installed.
TLanguage ShownLanguage(TLanguage Choice, const QLocale& Locale) {
  if (Choice != TLanguage::System) return Choice;
  return Locale.language() == QLocale::English ? TLanguage::English : TLanguage::Japanese;
}

TLanguage InstallLanguage(TLanguage Choice) {
  // One translator each for the game's texts and for Qt's own; replaced,
  // never stacked, when the language changes.
  static std::unique_ptr<QTranslator> Game, Qt;
  // Both slots are emptied first because only one is refilled below: going from English to
  // Japanese clears Game and fills Qt.
  for (std::unique_ptr<QTranslator>* T : {&Game, &Qt})
    if (*T) {
      QCoreApplication::removeTranslator(T->get());
      T->reset();
    }
  const TLanguage Shown = ShownLanguage(Choice);
  if (Shown == TLanguage::English) {
    // Qt's dialogs speak English untranslated.
    Game = std::make_unique<QTranslator>();
    // If the load fails, nothing is installed and the texts stay as written, yet English is still
    // returned.
    if (Game->load(QStringLiteral(":/i18n/velutorim_en.qm")))
      QCoreApplication::installTranslator(Game.get());
  } else {
    Qt = std::make_unique<QTranslator>();
    if (Qt->load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(Qt.get());
  }
  return Shown;
}

QString LanguageKey(TLanguage Choice) {
  switch (Choice) {
    case TLanguage::Japanese:
      return QStringLiteral("ja");
    case TLanguage::English:
      return QStringLiteral("en");
    case TLanguage::System:
      break;
  }
  return QStringLiteral("system");
}

// The match is exact and case-sensitive: "EN" gives System.
TLanguage LanguageFromKey(const QString& Key) {
  if (Key == QLatin1String("ja")) return TLanguage::Japanese;
  if (Key == QLatin1String("en")) return TLanguage::English;
  return TLanguage::System;
}

}  // namespace velutorim
