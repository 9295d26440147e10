// SPDX-License-Identifier: MIT
#include "app/QtSeams.h"

#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QSpacerItem>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

#include "app/ShelfDialog.h"
#include "app/Texts.h"

namespace velutorim {

// The width a window needs for its whole title to show in the bar a window
// manager draws over it: the title in a bold face a size larger than the
// window's own (title bars often use one), and room for the bar's icon and
// its three buttons.
int TitleBarWidth(const QWidget& Window) {
  QFont Font = Window.font();
  Font.setBold(true);
  if (Font.pointSizeF() > 0) Font.setPointSizeF(Font.pointSizeF() + 1);
  return QFontMetrics(Font).horizontalAdvance(Window.windowTitle()) + 160;
}

namespace {

// A message box sizes itself from its layout each time it shows, over any
// minimum width: a strut in its grid is what it keeps.
void FitTitle(QMessageBox& Box) {
  if (auto* Grid = qobject_cast<QGridLayout*>(Box.layout()))
    Grid->addItem(new QSpacerItem(TitleBarWidth(Box), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  Grid->rowCount(), 0, 1, Grid->columnCount());
}

void FitTitle(QDialog& Dialog) {
  Dialog.setMinimumWidth(std::max(Dialog.minimumWidth(), TitleBarWidth(Dialog)));
}

// A file dialog whose detail columns (size, type, date) are as wide as what
// they show, the name taking the rest, and wide enough for all of it on the
// screen it opens on.
void ShowWholeColumns(QFileDialog& Dialog) {
  FitTitle(Dialog);
  if (auto* Tree = Dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* Header = Tree->header();
    Header->setStretchLastSection(false);
    Header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int Column = 1; Column < Header->count(); ++Column)
      Header->setSectionResizeMode(Column, QHeaderView::ResizeToContents);
  }
  QSize Size = Dialog.size().expandedTo(QSize(820, 480));
  if (const QScreen* Screen = Dialog.screen())
    Size = Size.boundedTo(Screen->availableGeometry().size());
  Dialog.resize(Size);
  // The places on the left as wide as their names, once the dialog shows
  // (a splitter shares out its width only then).
  QTimer::singleShot(0, &Dialog, [&Dialog] {
    auto* Places = Dialog.findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
    auto* Split = Dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    if (!Places || !Split || Split->count() != 2) return;
    const int Want = Places->sizeHintForColumn(0) + 2 * Places->frameWidth() + 4;
    const QList<int> Sizes = Split->sizes();
    if (Sizes[0] < Want && Sizes[0] + Sizes[1] > 2 * Want)
      Split->setSizes({Want, Sizes[0] + Sizes[1] - Want});
  });
}

}  // namespace

bool TQtDialogs::AskYesCancel(const QString& Text, bool YesIsDefault) {
  QMessageBox Box(QMessageBox::Warning, texts::ConfirmTitle(), texts::Breakable(Text),
                  QMessageBox::Yes | QMessageBox::Cancel, Parent_);
  Box.setDefaultButton(YesIsDefault ? QMessageBox::Yes : QMessageBox::Cancel);
  Box.setEscapeButton(QMessageBox::Cancel);
  FitTitle(Box);
  return Box.exec() == QMessageBox::Yes;
}

std::optional<QString> TQtDialogs::AskText(const QString& Prompt, const QString& Initial) {
  QInputDialog Dialog(Parent_);
  Dialog.setWindowTitle(texts::AppTitle());
  Dialog.setLabelText(texts::Breakable(Prompt));
  Dialog.setTextValue(Initial);
  // The box takes its width from its layout alone: its field is what widens it.
  if (auto* Field = Dialog.findChild<QLineEdit*>()) Field->setMinimumWidth(TitleBarWidth(Dialog));
  if (Dialog.exec() != QDialog::Accepted) return std::nullopt;
  return Dialog.textValue();
}

void TQtDialogs::ShowMessage(const QString& Text) {
  QMessageBox Box(QMessageBox::Information, texts::AppTitle(), texts::Breakable(Text),
                  QMessageBox::Ok, Parent_);
  FitTitle(Box);
  Box.exec();
}

void TQtDialogs::ShowResult(const QString& Title, const QString& Text) {
  QMessageBox Box(QMessageBox::Information, Title, texts::Breakable(Text), QMessageBox::Ok,
                  Parent_);
  FitTitle(Box);
  Box.exec();
}

void TQtDialogs::ShowError(const QString& Text) {
  QMessageBox Box(QMessageBox::Critical, texts::ErrorTitle(), texts::Breakable(Text),
                  QMessageBox::Ok, Parent_);
  FitTitle(Box);
  Box.exec();
}

namespace {

bool IsPattern(const QString& Name) {
  return Name.contains(u'*') || Name.contains(u'?');
}

// Qt's own file dialog, with the habits of the desktop the game comes from: a
// name typed with "*" or "?" is a filter for the list, not a file to open or
// save; the open dialog adds the default extension only to a name that does
// not exist as it stands; and a file to open must exist.
// Leaves some files out of a file dialog's list, whatever the filter.
class TUnlisted : public QSortFilterProxyModel {
 public:
  TUnlisted(QStringList Names, QObject* Parent)
      : QSortFilterProxyModel(Parent), Names_(std::move(Names)) {}

 protected:
  bool filterAcceptsRow(int Row, const QModelIndex& Parent) const override {
    const QModelIndex Index = sourceModel()->index(Row, 0, Parent);
    return !Names_.contains(sourceModel()->data(Index).toString());
  }

 private:
  QStringList Names_;
};

class TFileDialog : public QFileDialog {
 public:
  TFileDialog(QWidget* Parent, const TFileDialogState& State)
      : QFileDialog(Parent, State.Title), Suffix_(State.DefaultSuffix) {
    setOption(QFileDialog::DontUseNativeDialog);
    if (!State.Unlisted.isEmpty()) setProxyModel(new TUnlisted(State.Unlisted, this));
    setOption(QFileDialog::HideNameFilterDetails);  // the descriptions, not the masks
    setAcceptMode(State.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Any name may be typed; an open checks for the file itself, after the
    // extension rule, so that a pattern is never refused as a missing file.
    setFileMode(QFileDialog::AnyFile);
    setOption(QFileDialog::DontConfirmOverwrite, !State.Save);
    if (State.Save) setDefaultSuffix(State.DefaultSuffix);
    setNameFilters(State.Filters);
    if (State.FilterIndex >= 0 && State.FilterIndex < State.Filters.size())
      selectNameFilter(State.Filters[State.FilterIndex]);
    setDirectory(QDir::currentPath());
    selectFile(State.FileName);
    ShowWholeColumns(*this);
  }

  void accept() override {
    QLineEdit* Edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString Typed = Edit ? Edit->text().trimmed() : QString();
    if (IsPattern(Typed)) {
      ShowMatching(Typed);
      return;
    }
    if (acceptMode() == QFileDialog::AcceptOpen) {
      const QStringList Files = selectedFiles();
      if (Files.size() != 1) return;
      QString File = Files.constFirst();
      const QFileInfo Info(File);
      if (!Info.exists() && !Suffix_.isEmpty() && !Info.fileName().contains(u'.') &&
          QFileInfo::exists(File + u'.' + Suffix_))
        File += u'.' + Suffix_;
      if (!QFileInfo(File).isDir() && !QFileInfo::exists(File)) {
        QMessageBox Box(QMessageBox::Warning, windowTitle(),
                        texts::FileNotFound(QFileInfo(File).fileName()), QMessageBox::Ok, this);
        FitTitle(Box);
        Box.exec();
        return;
      }
      // The name field is what the dialog answers with (selectFile leaves a
      // field that has the focus alone).
      if (File != Files.constFirst() && Edit) Edit->setText(File);
    }
    QFileDialog::accept();
  }

 private:
  // Moves to the folder the pattern names, if any, and lists what matches it.
  void ShowMatching(const QString& Typed) {
    const qsizetype Slash = Typed.lastIndexOf(u'/');
    if (Slash >= 0) {
      const QString Folder = Typed.left(Slash + 1);
      setDirectory(QDir(directory()).absoluteFilePath(Folder));
    }
    const QString Pattern = Typed.mid(Slash + 1);
    if (auto* Model = findChild<QFileSystemModel*>()) Model->setNameFilters({Pattern});
    if (QLineEdit* Edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
      Edit->setText(Pattern);
  }

  QString Suffix_;
};

}  // namespace

std::optional<QString> TQtDialogs::PickFile(TFileDialogState& State) {
  TFileDialog Dialog(Parent_, State);
  if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString File = Dialog.selectedFiles().constFirst();
  State.FileName = File;
  State.FilterIndex = static_cast<int>(State.Filters.indexOf(Dialog.selectedNameFilter()));
  return File;
}

// 問題一覧: the list, filled in while it shows; its scan stops when it closes.
std::optional<TShelfChoice> TQtDialogs::PickFromShelf(TShelfList& List) {
  TShelfDialog Dialog(Parent_, List, NewPuzzle_);
  Dialog.exec();
  return Dialog.Choice();
}

// 設定: a box of three choices; OK takes them, all at once.
std::optional<TSettingsChoice> TQtDialogs::AskSettings(const TSettingsChoice& Now) {
  QDialog Dialog(Parent_);
  Dialog.setWindowTitle(texts::SettingsTitle());
  FitTitle(Dialog);
  auto* Form = new QFormLayout(&Dialog);
  const auto Box = [&](const char* Name, const QStringList& Items, int Current) {
    auto* Combo = new QComboBox(&Dialog);
    Combo->setObjectName(QString::fromLatin1(Name));
    Combo->addItems(Items);
    Combo->setCurrentIndex(std::clamp(Current, 0, static_cast<int>(Items.size()) - 1));
    return Combo;
  };
  QComboBox* Language =
      Box("SettingsLanguage", texts::LanguageNames(), static_cast<int>(Now.Language));
  QComboBox* Palette = Box("SettingsPalette", texts::PaletteNames(), Now.Palette);
  QComboBox* Symmetry = Box("SettingsSymmetry", texts::SymmetryItems(), Now.Symmetry);
  Form->addRow(texts::SettingsLanguage(), Language);
  Form->addRow(texts::SettingsPalette(), Palette);
  Form->addRow(texts::SettingsSymmetry(), Symmetry);
  auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &Dialog);
  Form->addRow(Buttons);
  QObject::connect(Buttons, &QDialogButtonBox::accepted, &Dialog, &QDialog::accept);
  QObject::connect(Buttons, &QDialogButtonBox::rejected, &Dialog, &QDialog::reject);
  Language->setFocus();
  if (Dialog.exec() != QDialog::Accepted) return std::nullopt;
  return TSettingsChoice{static_cast<TLanguage>(Language->currentIndex()), Palette->currentIndex(),
                         Symmetry->currentIndex()};
}

std::vector<QString> TQtDialogs::PickFiles(TFileDialogState& State) {
  QFileDialog Dialog(Parent_, State.Title);
  Dialog.setOption(QFileDialog::DontUseNativeDialog);
  Dialog.setOption(QFileDialog::HideNameFilterDetails);
  Dialog.setAcceptMode(QFileDialog::AcceptOpen);
  Dialog.setFileMode(QFileDialog::ExistingFiles);
  Dialog.setNameFilters(State.Filters);
  if (State.FilterIndex >= 0 && State.FilterIndex < State.Filters.size())
    Dialog.selectNameFilter(State.Filters[State.FilterIndex]);
  Dialog.setDirectory(QDir::currentPath());
  ShowWholeColumns(Dialog);
  if (Dialog.exec() != QDialog::Accepted) return {};
  const QStringList Files = Dialog.selectedFiles();
  if (!Files.isEmpty()) State.FileName = Files.constFirst();
  State.FilterIndex = static_cast<int>(State.Filters.indexOf(Dialog.selectedNameFilter()));
  return {Files.begin(), Files.end()};
}

// A box of the message boxes' look whose own buttons may leave it open. It
// stands at the window's right edge, so the board stays in sight.
void TQtDialogs::ShowResultBox(const TResultBox& Box, const std::function<void(int)>& Press) {
  QDialog Dialog(Parent_);
  Dialog.setWindowTitle(Box.Title);
  FitTitle(Dialog);
  auto* Layout = new QVBoxLayout(&Dialog);
  auto* Top = new QHBoxLayout;
  auto* Icon = new QLabel(&Dialog);
  const int Side = Dialog.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &Dialog);
  Icon->setPixmap(Dialog.style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(Side));
  Icon->setAlignment(Qt::AlignTop);
  Top->addWidget(Icon);
  auto* Text = new QLabel(texts::Breakable(Box.Text), &Dialog);
  Text->setWordWrap(true);
  Text->setMinimumWidth(320);
  Top->addWidget(Text, 1);
  Layout->addLayout(Top);
  auto* Buttons = new QDialogButtonBox(&Dialog);
  std::vector<QPushButton*> Own;
  for (const TResultBox::TButton& B : Box.Buttons) {
    Own.push_back(Buttons->addButton(B.Caption, QDialogButtonBox::ActionRole));
    Own.back()->setAutoDefault(false);  // Enter is OK's, wherever the focus is
  }
  QPushButton* Ok = Buttons->addButton(QDialogButtonBox::Ok);
  Ok->setDefault(true);
  Ok->setFocus();
  Layout->addWidget(Buttons);
  int Closing = -1;
  QObject::connect(Buttons, &QDialogButtonBox::clicked, &Dialog, [&](QAbstractButton* Clicked) {
    const auto It = std::find(Own.begin(), Own.end(), Clicked);
    if (It == Own.end()) {
      Dialog.accept();
      return;
    }
    const int Index = static_cast<int>(It - Own.begin());
    if (Box.Buttons[static_cast<size_t>(Index)].Stays) {
      Press(Index);
    } else {
      Closing = Index;
      Dialog.accept();
    }
  });
  Dialog.adjustSize();
  if (Parent_) {
    const QRect Window = Parent_->window()->frameGeometry();
    QPoint At(Window.right() - Dialog.width() - 8, Window.top() + 40);
    if (const QScreen* Screen = Parent_->screen()) {
      const QRect Free = Screen->availableGeometry();
      At.setX(
          std::clamp(At.x(), Free.left(), std::max(Free.left(), Free.right() - Dialog.width())));
      At.setY(
          std::clamp(At.y(), Free.top(), std::max(Free.top(), Free.bottom() - Dialog.height())));
    }
    Dialog.move(At);
  }
  Dialog.exec();
  if (Closing >= 0) Press(Closing);
}

std::unique_ptr<QPagedPaintDevice> TQtDialogs::AskPrinter(const QString& DocName) {
  auto Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  Printer->setDocName(DocName);
  QPrintDialog Dialog(Printer.get(), Parent_);
  if (Dialog.exec() != QDialog::Accepted) return nullptr;
  return Printer;
}

TQtProgress::~TQtProgress() {
  delete Box_;
}

void TQtProgress::OpenProgress(const QString& Label, std::function<void()> Cancel) {
  delete Box_;
  Box_ = new QProgressDialog(Label, texts::Cancel(), 0, 0, Window_);
  Box_->setWindowTitle(texts::AppTitle());
  Box_->setWindowModality(Qt::WindowModal);  // the board waits; the window still paints
  Box_->setAutoClose(false);
  Box_->setAutoReset(false);
  Box_->setMinimumDuration(0);
  FitTitle(*Box_);
  QObject::connect(Box_, &QProgressDialog::canceled, Box_, std::move(Cancel));
  Box_->show();
}

// A job that has reported gets a bar from 0 to 1000; until then the box shows
// a busy bar.
void TQtProgress::StepProgress(int Permille) {
  if (!Box_ || Permille < 0) return;
  if (Box_->maximum() != 1000) Box_->setRange(0, 1000);
  Box_->setValue(Permille);
}

void TQtProgress::CloseProgress() {
  if (!Box_) return;
  Box_->hide();
  Box_->deleteLater();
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
