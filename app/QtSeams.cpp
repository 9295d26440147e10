#include "app/QtSeams.h"

#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>

namespace velutorim {

bool TQtDialogs::AskYesCancel(const QString& Text) {
  QMessageBox Box(QMessageBox::Warning, QStringLiteral("確認"), Text,
                  QMessageBox::Yes | QMessageBox::Cancel, Parent_);
  Box.setDefaultButton(QMessageBox::Cancel);
  return Box.exec() == QMessageBox::Yes;
}

void TQtDialogs::ShowMessage(const QString& Text) {
  QMessageBox Box(QMessageBox::Information, QStringLiteral("ヌアラパズル　ベルトリム"), Text,
                  QMessageBox::Ok, Parent_);
  Box.exec();
}

void TQtDialogs::ShowError(const QString& Text) {
  QMessageBox Box(QMessageBox::Critical, QStringLiteral("エラー"), Text, QMessageBox::Ok, Parent_);
  Box.exec();
}

std::optional<QString> TQtDialogs::PickFile(TFileDialogState& State) {
  // Qt's own dialog widget behaves the same on every desktop.
  QFileDialog Dialog(Parent_, State.Title);
  Dialog.setOption(QFileDialog::DontUseNativeDialog);
  Dialog.setAcceptMode(State.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  Dialog.setFileMode(State.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  Dialog.setOption(QFileDialog::DontConfirmOverwrite, !State.Save);
  Dialog.setDefaultSuffix(State.DefaultSuffix);
  Dialog.setNameFilters(State.Filters);
  if (State.FilterIndex >= 0 && State.FilterIndex < State.Filters.size())
    Dialog.selectNameFilter(State.Filters[State.FilterIndex]);
  Dialog.setDirectory(QDir::currentPath());
  Dialog.selectFile(State.FileName);
  if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString File = Dialog.selectedFiles().constFirst();
  State.FileName = File;
  State.FilterIndex = static_cast<int>(State.Filters.indexOf(Dialog.selectedNameFilter()));
  return File;
}

bool TQtPointer::MoveTo(QPoint Global) {
  const QString Platform = QGuiApplication::platformName();
  // Wayland lets no program move the pointer; offscreen has none.
  if (Platform.startsWith(QLatin1String("wayland")) || Platform == QLatin1String("offscreen"))
    return false;
  QCursor::setPos(Global);
  return true;
}

}  // namespace velutorim
