// SPDX-License-Identifier: MIT
// Program entry: the application, the main window (which installs the
// language it speaks), and the event loop until the window is closed.
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include "app/FormMain.h"

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  const QScreen* Screen = QGuiApplication::primaryScreen();
  // The board's bitmap is made on another core while the window is built.
  if (Screen) velutorim::TFormMain::PrepareBoard(Screen->availableGeometry().size());
  QApplication::setApplicationName(QStringLiteral("velutorim"));
  // The window icon from its pixels as they are (48 x 48, RGBA, made from
  // desktop/velutorim-48.png): decoding a PNG would load and run the PNG
  // library at every start for one small picture.
  QFile Icon(QStringLiteral(":/velutorim-48.rgba"));
  if (Icon.open(QIODevice::ReadOnly)) {
    const QByteArray Pixels = Icon.readAll();
    if (Pixels.size() == 48 * 48 * 4)
      QApplication::setWindowIcon(
          QIcon(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(Pixels.constData()), 48,
                                          48, 48 * 4, QImage::Format_RGBA8888)
                                       .copy())));
  }
  QGuiApplication::setDesktopFileName(QStringLiteral("org.velutorim.Velutorim"));
  velutorim::TFormMain FormMain;
  // Without a window manager nothing maximises the window: it is given the
  // screen's free area here. Under one, the manager's maximised size arrives
  // before the window is first shown, and the board is fitted to that.
  // Restoring the window still gives its design size.
  if (Screen) FormMain.setGeometry(Screen->availableGeometry());
  FormMain.show();
  return QApplication::exec();
}
