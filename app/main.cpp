// Program entry: the application, Qt's Japanese texts for its own dialogs,
// the main window, and the event loop until the window is closed.
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

#include "app/VelutorimU.h"

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  QApplication::setApplicationName(QStringLiteral("velutorim"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/velutorim.png")));
  QGuiApplication::setDesktopFileName(QStringLiteral("velutorim"));
  QTranslator Translator;
  if (Translator.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&Translator);

  velutorim::TFormMain FormMain;
  // The first size notification sets the board up and fits the puzzle, so it
  // comes with the maximised size: a window manager maximises only after the
  // window is mapped. Restoring the window still gives its design size.
  if (const QScreen* Screen = QGuiApplication::primaryScreen())
    FormMain.setGeometry(Screen->availableGeometry());
  FormMain.show();
  return QApplication::exec();
}
