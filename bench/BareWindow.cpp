// SPDX-License-Identifier: MIT
// The baseline of the start-up measure: the least a Qt Widgets program that
// speaks Japanese does before its first paint. It loads Qt's Japanese
// translation and the IPA Gothic font the game uses, and shows one label in
// a window as large as the game's, under the same title so that the same
// harness finds it.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLibraryInfo>
#include <QScreen>
#include <QShortcut>
#include <QTranslator>

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  QTranslator Translator;
  if (Translator.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&Translator);
  QLabel Label(QStringLiteral("ヌアラパズル　ベルトリム"));
  Label.setFont(QFont(QStringLiteral("IPAGothic"), 12));
  Label.setAlignment(Qt::AlignCenter);
  Label.setWindowTitle(QStringLiteral("ヌアラパズル　ベルトリム"));
  if (const QScreen* Screen = QGuiApplication::primaryScreen())
    Label.setGeometry(Screen->availableGeometry());
  // Closed by the harness with the game's own key.
  QShortcut Quit(QKeySequence(QStringLiteral("Alt+X")), &Label, [] { QApplication::quit(); });
  Label.show();
  return QApplication::exec();
}
