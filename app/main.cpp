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
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/velutorim-48.png")));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.velutorim.Velutorim"));
  QTranslator Translator;
  if (Translator.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&Translator);

  velutorim::TFormMain FormMain;
  // Without a window manager nothing maximises the window: it is given the
  // screen's free area here. Under one, the manager's maximised size arrives
  // before the window is first shown, and the board is fitted to that.
  // Restoring the window still gives its design size.
  if (const QScreen* Screen = QGuiApplication::primaryScreen())
    FormMain.setGeometry(Screen->availableGeometry());
  FormMain.show();
  return QApplication::exec();
}
