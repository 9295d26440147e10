// Program entry: the application, Qt's Japanese texts for its own dialogs,
// the main window, and the event loop until the window is closed.
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/VelutorimU.h"

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  QApplication::setApplicationName(QStringLiteral("velutorim"));
  QApplication::setApplicationDisplayName(QStringLiteral("ヌアラパズル　ベルトリム"));
  QTranslator Translator;
  if (Translator.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&Translator);

  velutorim::TFormMain FormMain;
  FormMain.show();
  return QApplication::exec();
}
