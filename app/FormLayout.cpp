// SPDX-License-Identifier: MIT
// The window's controls: what they are, where they stand, what they say.
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QPainter>

#include "app/FormMain.h"
#include "app/Texts.h"

namespace velutorim {

namespace {

// The fixed-pitch and proportional Japanese faces the window uses.
QFont Gothic(int Pixels, bool Bold) {
  QFont F(QStringLiteral("IPAGothic"));
  F.setStyleHint(QFont::Monospace);
  F.setPixelSize(Pixels);
  F.setBold(Bold);
  return F;
}

QFont PGothic(int Pixels, bool Bold) {
  QFont F(QStringLiteral("IPAPGothic"));
  F.setPixelSize(Pixels);
  F.setBold(Bold);
  return F;
}

void SetTextColor(QWidget* W, const QColor& Color) {
  QPalette P = W->palette();
  P.setColor(QPalette::WindowText, Color);
  P.setColor(QPalette::ButtonText, Color);
  P.setColor(QPalette::Text, Color);
  W->setPalette(P);
}

QFrame* Panel(QWidget* Parent, bool Bevel = true) {
  auto* F = new QFrame(Parent);
  if (Bevel) {
    F->setFrameStyle(QFrame::Panel | QFrame::Raised);
    F->setLineWidth(1);
  }
  return F;
}

// A panel used as a caption: centred text inside a raised bevel.
QLabel* CaptionPanel(QWidget* Parent, const QString& Text, const QColor& Color) {
  auto* L = new QLabel(Text, Parent);
  L->setFrameStyle(QFrame::Panel | QFrame::Raised);
  L->setAlignment(Qt::AlignCenter);
  SetTextColor(L, Color);
  return L;
}

// A command panel in the colour of an inactive title bar, its caption label
// filling the top 27 pixels.
QFrame* CommandPanel(QWidget* Parent, const QString& Caption, QLabel*& Label) {
  QFrame* P = Panel(Parent);
  P->setAutoFillBackground(true);
  P->setPalette(QPalette(QColor(191, 205, 219)));
  P->setFont(Parent->font());
  Label = new QLabel(Caption, P);
  Label->setGeometry(1, 1, 130, 27);
  Label->setAlignment(Qt::AlignCenter);
  SetTextColor(Label, Qt::black);
  return P;
}

QPushButton* Button(QWidget* Parent, const QString& Caption, int X, int Y, int W, int H,
                    int Tag = 0) {
  auto* B = new QPushButton(Caption, Parent);
  B->setGeometry(X, Y, W, H);
  B->setProperty("Tag", Tag);
  B->setFocusPolicy(Qt::NoFocus);
  return B;
}

// A chooser over the board, made hidden. It is given its font before its
// caption, so that no other face is loaded to measure the caption first.
// The sentence that tells assistive technology what a control does, by its name.
void Describe(QWidget* W) {
  const QString Description = texts::ControlDescription(W->objectName().toLatin1().constData());
  if (!Description.isEmpty()) W->setAccessibleDescription(Description);
}

TRadioGroup* Chooser(QWidget* Parent, const char* Name, const QString& Caption,
                     const QStringList& Items, int Columns, const QFont& Font) {
  auto* G = new TRadioGroup(QString(), Items, Columns, Parent);
  G->setObjectName(QString::fromLatin1(Name));
  Describe(G);
  G->hide();
  G->setFont(Font);
  G->setTitle(Caption);
  SetTextColor(G, Qt::black);
  return G;
}

// A label in the board area, made hidden, in its own face and colours.
QLabel* BoardLabel(QWidget* Parent, const char* Name, const QFont& Font, const QColor& Back,
                   const QColor& Text) {
  auto* L = new QLabel(Parent);
  L->setObjectName(QString::fromLatin1(Name));
  L->hide();
  L->setFont(Font);
  L->setAutoFillBackground(true);
  L->setPalette(QPalette(Back));
  SetTextColor(L, Text);
  return L;
}

// Where the help text stands in the board area as designed: it keeps its size
// and the relative place of its centre when the area is resized.
constexpr QSize DesignPanelImage(926 - 134, 544);
constexpr QRect DesignSetsumei(48, 3, 665, 519);
// The editor's command panel: its buttons, the symmetry chooser, 印刷・出力,
// then 元に戻す and やり直し side by side under it.
constexpr int MondaiHeight = 211 + 20 + 34 + 34;

// An item of a radio group that answers a click anywhere on its row, as the
// items of the desktop the game comes from do, not only on its circle and text.
class TRadioItem : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  bool hitButton(const QPoint& Pos) const override { return rect().contains(Pos); }
};

}  // namespace

TRadioGroup::TRadioGroup(const QString& Caption, const QStringList& Items, int Columns,
                         QWidget* Parent)
    : QGroupBox(Caption, Parent), Columns_(Columns) {
  setAutoFillBackground(true);
  for (int i = 0; i < Items.size(); ++i) {
    auto* Radio = new TRadioItem(Items[i], this);
    Radio->setFocusPolicy(Qt::NoFocus);
    Group_.addButton(Radio, i);
  }
  connect(&Group_, &QButtonGroup::idClicked, this, [this](int Id) {
    if (OnClick) OnClick(Id);
  });
}

// Widens the group, never narrows it, so that every item shows its caption
// whole in its column (the faces at hand may be wider than the designed ones).
void TRadioGroup::WidenToItems() {
  int Widest = 0;
  for (const QAbstractButton* Item : Group_.buttons())
    Widest = std::max(Widest, Item->sizeHint().width());
  if (Columns_ * Widest + 8 > width()) resize(Columns_ * Widest + 8, height());
}

void TRadioGroup::SetTexts(const QString& Caption, const QStringList& Items) {
  setTitle(Caption);
  for (int i = 0; i < Items.size(); ++i)
    if (QAbstractButton* B = Group_.button(i)) B->setText(Items[i]);
  WidenToItems();
}

// The items share the area below the caption evenly, filling each column from
// the top before the next.
void TRadioGroup::resizeEvent(QResizeEvent* Event) {
  QGroupBox::resizeEvent(Event);
  const QList<QAbstractButton*> Items = Group_.buttons();
  if (Items.isEmpty()) return;
  const int Rows = (static_cast<int>(Items.size()) + Columns_ - 1) / Columns_;
  const int Top = title().isEmpty() ? 4 : fontMetrics().height();
  const int Height = std::max(1, height() - Top - 4);
  const int Width = std::max(1, (width() - 8) / Columns_);
  for (QAbstractButton* Item : Items) {
    const int i = Group_.id(Item);
    const int Y0 = Top + Height * (i % Rows) / Rows;
    const int Y1 = Top + Height * (i % Rows + 1) / Rows;
    Item->setGeometry(4 + Width * (i / Rows), Y0, Width, Y1 - Y0);
  }
}

// An etched line round the items with the caption standing in its top edge.
// The group draws it itself: the style's frame is a picture, and loading it
// made the image library load a plug-in for every image format it knows (a
// few milliseconds and 0.3 MB at start-up, for a frame).
void TRadioGroup::paintEvent(QPaintEvent*) {
  QPainter Painter(this);
  const QString Caption = title();
  const QFontMetrics Metrics = fontMetrics();
  const int Top = Caption.isEmpty() ? 0 : Metrics.height() / 2;
  const QRect Frame = rect().adjusted(0, Top, -1, -1);
  const QPalette& P = palette();
  Painter.setPen(P.color(QPalette::Mid));
  Painter.drawRect(Frame.adjusted(0, 0, -1, -1));
  Painter.setPen(P.color(QPalette::Light));
  Painter.drawRect(Frame.adjusted(1, 1, 0, 0));
  if (Caption.isEmpty()) return;
  const QRect Place(6, 0, Metrics.horizontalAdvance(Caption) + 4, Metrics.height());
  Painter.fillRect(Place, P.color(QPalette::Window));
  Painter.setPen(P.color(QPalette::WindowText));
  Painter.drawText(Place, Qt::AlignCenter, Caption);
}

void TRadioGroup::SetItemIndex(int Index) {
  // An exclusive group refuses to uncheck its last button, so lift the
  // exclusivity while clearing.
  Group_.setExclusive(false);
  for (QAbstractButton* B : Group_.buttons()) B->setChecked(Group_.id(B) == Index);
  Group_.setExclusive(true);
}

QRadioButton* TRadioGroup::Item(int Index) const {
  return static_cast<QRadioButton*>(Group_.button(Index));
}

namespace {

// The captions and items of the choosers and the symmetry box, in the
// language the window speaks: used when they are made and when it changes.
QString HasiraCaption() {
  return TTexts::tr("柱");
}
QStringList HasiraItems() {
  return {TTexts::tr("０"), TTexts::tr("１"), TTexts::tr("２"), TTexts::tr("３"),
          TTexts::tr("４"), TTexts::tr("なし"), TTexts::tr("取消")};
}
QString SizeCaption() {
  return TTexts::tr("サイズ");
}
QStringList SizeItems() {
  return TFileCommands::NewSizeCaptions() << TTexts::tr("その他…");
}
QString NanidoCaption() {
  return TTexts::tr("難易度");
}
QStringList NanidoItems() {
  return {TTexts::tr("かんたん"), TTexts::tr("ふつう"), TTexts::tr("むずかしい")};
}
QStringList SymmetryItems() {
  return texts::SymmetryItems();
}
QStringList PrintItems() {
  return {TTexts::tr("問題を書き出す…"), TTexts::tr("解答を書き出す…"), TTexts::tr("印刷…"),
          TTexts::tr("複数の問題を印刷…")};
}

}  // namespace

void TFormMain::CreateControls() {
  CreateBoardArea();
  CreateMenu();
  Timer = new QTimer(this);
  Timer->setInterval(1000);
  FlashTimer = new QTimer(this);
  FlashTimer->setSingleShot(true);
  NameControls();
  SetCaptions();
}

// Every caption of the window in the language it speaks: set when the
// controls are made, and again when the language changes.
void TFormMain::SetCaptions() {
  RadioGroupMenu->SetTexts(QString(), {TTexts::tr("問題編集"), TTexts::tr("パズル実行")});
  LabelMondai->setText(TTexts::tr("問題編集"));
  LabelPuzzle->setText(TTexts::tr("パズル実行"));
  LabelTaisho->setText(TTexts::tr("対称"));
  TrackBarUnit->setToolTip(TTexts::tr("爪を移動すると拡大・縮小します"));
  for (const auto& [B, Caption] : std::initializer_list<std::pair<QPushButton*, QString>>{
           {ButtonOpen, TTexts::tr("開く")},
           {ButtonNew, TTexts::tr("新規")},
           {ButtonSave, TTexts::tr("保存")},
           {ButtonKensho, TTexts::tr("検証")},
           {ButtonJidoSakusei, TTexts::tr("自動作成")},
           {ButtonInsatsu, TTexts::tr("印刷・出力")},
           {ButtonEditUndo, TTexts::tr("元に戻す")},
           {ButtonEditRedo, TTexts::tr("やり直し")},
           {ButtonOpenAll, TTexts::tr("開く")},
           {ButtonStart, TTexts::tr("開始")},
           {ButtonContinue, TTexts::tr("続行")},
           {ButtonUndo, TTexts::tr("一手戻る")},
           {ButtonPause, TTexts::tr("中断")},
           {ButtonSaveAll, TTexts::tr("保存")},
           {ButtonHint, TTexts::tr("ヒント")},
           {ButtonIchiran, TTexts::tr("問題一覧")},
           {ButtonSetsumei, TTexts::tr("説明表示")},
           {ButtonSettei, TTexts::tr("設定")},
           {ButtonClose, TTexts::tr("終了 (&X)")},
       })
    B->setText(Caption);
  if (RadioGroupHasira) RadioGroupHasira->SetTexts(HasiraCaption(), HasiraItems());
  if (RadioGroupSize) RadioGroupSize->SetTexts(SizeCaption(), SizeItems());
  if (RadioGroupNanido) RadioGroupNanido->SetTexts(NanidoCaption(), NanidoItems());
  if (ComboBoxTaisho) {
    const QStringList Items = SymmetryItems();
    for (int i = 0; i < Items.size(); ++i) ComboBoxTaisho->setItemText(i, Items[i]);
  }
  if (MenuInsatsu) {
    const QStringList Items = PrintItems();
    const QList<QAction*> Actions = MenuInsatsu->actions();
    for (int i = 0; i < Items.size() && i < Actions.size(); ++i) Actions[i]->setText(Items[i]);
  }
  if (LabelPause) LabelPause->setText(texts::PauseCover());
  if (MemoSetsumei) MemoSetsumei->setPlainText(texts::HelpLines().join(QLatin1Char('\n')));
  // For assistive technology: what each control does, and the names of the
  // controls that show no caption of their own.
  for (QWidget* W : findChildren<QWidget*>()) Describe(W);
  if (ComboBoxTaisho) ComboBoxTaisho->setAccessibleName(TTexts::tr("対称の置き方"));
  TrackBarUnit->setAccessibleName(TTexts::tr("拡大・縮小"));
  ScrollBarYoko->setAccessibleName(TTexts::tr("横の位置"));
  ScrollBarTate->setAccessibleName(TTexts::tr("縦の位置"));
  TellBoard();
  SetButtonKeys();
}

// A button's caption sets its mnemonic, which takes the place of any key it
// had: the keys are given after the captions, each time.
void TFormMain::SetButtonKeys() {
  // A key for each command button, with Ctrl or a function key, so that no
  // key of a chooser or of the cell cursor is taken from them; only the
  // buttons of the panel in sight answer, and only while enabled. 一手戻る
  // answers to Ctrl+Z in the window's key table, 説明表示 to F1 held down,
  // 終了 to Alt+X.
  for (const auto& [B, Key] : std::initializer_list<std::pair<QPushButton*, QKeySequence>>{
           {ButtonOpen, QKeySequence(Qt::CTRL | Qt::Key_O)},
           {ButtonNew, QKeySequence(Qt::CTRL | Qt::Key_N)},
           {ButtonSave, QKeySequence(Qt::CTRL | Qt::Key_S)},
           {ButtonKensho, QKeySequence(Qt::CTRL | Qt::Key_K)},
           {ButtonJidoSakusei, QKeySequence(Qt::CTRL | Qt::Key_G)},
           {ButtonInsatsu, QKeySequence(Qt::CTRL | Qt::Key_P)},  // opens its menu
           {ButtonOpenAll, QKeySequence(Qt::CTRL | Qt::Key_O)},
           {ButtonStart, QKeySequence(Qt::Key_F5)},
           {ButtonContinue, QKeySequence(Qt::Key_F6)},
           {ButtonPause, QKeySequence(Qt::Key_F6)},
           {ButtonSaveAll, QKeySequence(Qt::CTRL | Qt::Key_S)},
           {ButtonHint, QKeySequence(Qt::CTRL | Qt::Key_H)},
           {ButtonIchiran, QKeySequence(Qt::CTRL | Qt::Key_L)},
       }) {
    B->setShortcut(Key);
    B->setToolTip(Key.toString(QKeySequence::NativeText));
  }
  // 一手戻る and the editor's buttons answer to the window's Ctrl+Z and Ctrl+Y.
  for (QPushButton* B : {ButtonUndo, ButtonEditUndo})
    B->setToolTip(QKeySequence(Qt::CTRL | Qt::Key_Z).toString(QKeySequence::NativeText));
  ButtonEditRedo->setToolTip(QKeySequence(Qt::CTRL | Qt::Key_Y).toString(QKeySequence::NativeText));
  ButtonSetsumei->setToolTip(QKeySequence(Qt::Key_F1).toString(QKeySequence::NativeText));
}

// The board area: the zoom slider, the scroll bars and the place of the view.
void TFormMain::CreateBoardArea() {
  PanelImage = Panel(this);
  TrackBarUnit = new QSlider(Qt::Vertical, PanelImage);
  TrackBarUnit->setInvertedAppearance(true);  // minimum at the top
  TrackBarUnit->setInvertedControls(true);
  TrackBarUnit->setRange(3, 40);
  TrackBarUnit->setValue(20);
  TrackBarUnit->setPageStep(4);
  TrackBarUnit->setTickPosition(QSlider::TicksLeft);
  TrackBarUnit->setTickInterval(1);
  TrackBarUnit->setFocusPolicy(Qt::NoFocus);

  ScrollBarYoko = new QScrollBar(Qt::Horizontal, PanelImage);
  ScrollBarTate = new QScrollBar(Qt::Vertical, PanelImage);
  for (QScrollBar* Bar : {ScrollBarYoko, ScrollBarTate}) {
    Bar->setRange(0, 100);
    Bar->setSingleStep(1);
    Bar->setPageStep(5);
    Bar->setFocusPolicy(Qt::NoFocus);
  }
  ImageHost = new QWidget(PanelImage);
}

// What stands over the board: the choosers, the pause cover, the hint's strip
// and the help text. Each is hidden at start and made the first time it is
// needed: making them all at start (their fonts loaded, the help text laid
// out) cost start-up time and memory for controls many sessions never show.
TRadioGroup* TFormMain::HasiraChooser() {
  if (RadioGroupHasira) return RadioGroupHasira;
  RadioGroupHasira =
      Chooser(PanelImage, "RadioGroupHasira", HasiraCaption(), HasiraItems(), 2, PGothic(12, false));
  RadioGroupHasira->resize(97, 121);
  RadioGroupHasira->WidenToItems();
  RadioGroupHasira->OnClick = [this](int i) {
    if (!Desk_.Busy()) RadioGroupHasiraClick(i);
  };
  return RadioGroupHasira;
}

TRadioGroup* TFormMain::SizeChooser() {
  if (RadioGroupSize) return RadioGroupSize;
  RadioGroupSize =
      Chooser(PanelImage, "RadioGroupSize", SizeCaption(), SizeItems(), 1, Gothic(16, false));
  RadioGroupSize->resize(185, 129 + 29);  // the four sizes and その他…
  RadioGroupSize->WidenToItems();
  RadioGroupSize->OnClick = [this](int i) {
    if (!Desk_.Busy()) RadioGroupSizeClick(i);
  };
  return RadioGroupSize;
}

TRadioGroup* TFormMain::NanidoChooser() {
  if (RadioGroupNanido) return RadioGroupNanido;
  RadioGroupNanido =
      Chooser(PanelImage, "RadioGroupNanido", NanidoCaption(), NanidoItems(), 1, Gothic(16, false));
  RadioGroupNanido->resize(185, 105);
  RadioGroupNanido->WidenToItems();
  RadioGroupNanido->OnClick = [this](int i) {
    if (!Desk_.Busy()) RadioGroupNanidoClick(i);
  };
  return RadioGroupNanido;
}

// A plain cover over the board while the clock is paused.
QLabel* TFormMain::PauseCover() {
  if (LabelPause) return LabelPause;
  LabelPause =
      BoardLabel(PanelImage, "LabelPause", PGothic(48, true), QColor(96, 96, 96), Qt::white);
  LabelPause->setAlignment(Qt::AlignCenter);
  LabelPause->setText(texts::PauseCover());
  LayoutControls();
  return LabelPause;
}

// The words of a hint (or of the check's marks), in a strip under the board
// view: it never covers a cell.
QLabel* TFormMain::HintStrip() {
  if (LabelHint) return LabelHint;
  LabelHint =
      BoardLabel(PanelImage, "LabelHint", PGothic(15, true), QColor(255, 255, 225), Qt::black);
  LabelHint->setWordWrap(true);
  LabelHint->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  LabelHint->setMargin(6);
  LabelHint->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return LabelHint;
}

QPlainTextEdit* TFormMain::HelpText() {
  if (MemoSetsumei) return MemoSetsumei;
  MemoSetsumei = new QPlainTextEdit(PanelImage);
  MemoSetsumei->setObjectName(QStringLiteral("MemoSetsumei"));
  MemoSetsumei->hide();
  MemoSetsumei->setReadOnly(true);
  MemoSetsumei->setLineWrapMode(QPlainTextEdit::NoWrap);
  MemoSetsumei->setFont(PGothic(17, true));
  MemoSetsumei->setFocusPolicy(Qt::NoFocus);
  // The text is taller than the box: the bar shows that there is more.
  MemoSetsumei->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MemoSetsumei->setPlainText(texts::HelpLines().join(QLatin1Char('\n')));
  MemoSetsumei->resize(DesignSetsumei.size());
  LayoutControls();
  return MemoSetsumei;
}

// The menu on the right: the mode selector and the two command panels.
void TFormMain::CreateMenu() {
  PanelMain = Panel(this);
  PanelMain->setFont(Gothic(16, true));
  RadioGroupMenu = new TRadioGroup(QString(), {QString(), QString()}, 1, PanelMain);

  PanelMondai = CommandPanel(PanelMain, QString(), LabelMondai);
  ButtonOpen = Button(PanelMondai, QString(), 8, 26, 120, 29, 1);
  ButtonNew = Button(PanelMondai, QString(), 8, 60, 120, 29, 0);
  ButtonSave = Button(PanelMondai, QString(), 8, 94, 120, 29, 1);
  ButtonKensho = Button(PanelMondai, QString(), 8, 128, 120, 29);
  ButtonJidoSakusei = Button(PanelMondai, QString(), 8, 162, 120, 29);
  // How a pillar made by hand is mirrored.
  LabelTaisho = new QLabel(PanelMondai);
  LabelTaisho->setGeometry(8, 198, 40, 26);  // narrowed when the box beside it is made
  SetTextColor(LabelTaisho, Qt::black);
  ButtonInsatsu = Button(PanelMondai, QString(), 8, 230, 120, 29);
  // The editor's undo and redo, in a smaller face so that both fit a row.
  ButtonEditUndo = Button(PanelMondai, QString(), 8, 264, 59, 29);
  ButtonEditRedo = Button(PanelMondai, QString(), 69, 264, 59, 29);
  for (QPushButton* B : {ButtonEditUndo, ButtonEditRedo}) B->setFont(Gothic(13, true));
  PanelMondai->hide();

  PanelPuzzle = CommandPanel(PanelMain, QString(), LabelPuzzle);
  ButtonOpenAll = Button(PanelPuzzle, QString(), 8, 31, 120, 28, 2);
  ButtonStart = Button(PanelPuzzle, QString(), 8, 64, 120, 28);
  ButtonContinue = Button(PanelPuzzle, QString(), 8, 98, 120, 28);
  ButtonUndo = Button(PanelPuzzle, QString(), 8, 131, 120, 28);
  PanelNKifu = CaptionPanel(PanelPuzzle, TTexts::tr("0000手"), Qt::blue);
  PanelNKifu->setGeometry(4, 161, 120, 28);
  ButtonPause = Button(PanelPuzzle, QString(), 8, 197, 120, 28);
  ButtonSaveAll = Button(PanelPuzzle, QString(), 8, 230, 120, 28, 2);
  PanelTime = CaptionPanel(PanelPuzzle, TTexts::tr("  00分00秒"), Qt::red);
  PanelTime->setGeometry(7, 265, 120, 28);
  ButtonHint = Button(PanelPuzzle, QString(), 8, 298, 120, 28);
  // The folder's puzzles as a list, to pick the next one from.
  ButtonIchiran = Button(PanelPuzzle, QString(), 8, 332, 120, 28);
  PanelPuzzle->hide();

  PanelClose = Panel(PanelMain, false);
  ButtonSetsumei = Button(PanelClose, QString(), 19, 7, 96, 30);
  // 設定: the language, the palette and the symmetry, in one small box.
  ButtonSettei = Button(PanelClose, QString(), 19, 41, 96, 30);
  ButtonClose = Button(PanelClose, QString(), 20, 75, 96, 30);

  CollectButtons();
  for (const auto& [Bit, B] : Buttons) B->setEnabled(false);

}

// The editor's symmetry chooser and the menu of 印刷・出力, made when the
// editor's panel first shows: a combo box and a menu are much of what the
// window's controls cost at start-up, and a player may never open the editor.
// The combo box gets its font before its items: a change of font lays the
// items out again, loading the face to measure them.
void TFormMain::MakeEditorChoosers() {
  if (ComboBoxTaisho) return;
  ComboBoxTaisho = new QComboBox(PanelMondai);
  ComboBoxTaisho->setObjectName(QStringLiteral("ComboBoxTaisho"));
  Describe(ComboBoxTaisho);
  ComboBoxTaisho->setAccessibleName(TTexts::tr("対称の置き方"));
  ComboBoxTaisho->setFont(PGothic(14, false));
  ComboBoxTaisho->addItems(SymmetryItems());
  // As wide as its longest choice needs, its right edge on the buttons'.
  const int Wide = std::clamp(ComboBoxTaisho->sizeHint().width(), 80, 110);
  ComboBoxTaisho->setGeometry(128 - Wide, 198, Wide, 26);
  LabelTaisho->setFixedWidth(128 - Wide - 8 - 2);
  ComboBoxTaisho->setFocusPolicy(Qt::NoFocus);
  ComboBoxTaisho->setCurrentIndex(static_cast<int>(Desk_.Symmetry()));
  connect(ComboBoxTaisho, &QComboBox::activated, this, [this](int i) { ComboBoxTaishoChange(i); });

  MenuInsatsu = new QMenu(ButtonInsatsu);
  MenuInsatsu->setObjectName(QStringLiteral("MenuInsatsu"));
  MenuInsatsu->setFont(PGothic(14, false));
  const auto Item = [this](const QString& Caption, const char* Name, void (TFormMain::*Handler)()) {
    QAction* Action = MenuInsatsu->addAction(Caption);
    Action->setObjectName(QString::fromLatin1(Name));
    connect(Action, &QAction::triggered, this, [this, Handler] {
      if (!Desk_.Busy()) (this->*Handler)();
    });
  };
  const QStringList Captions = PrintItems();
  Item(Captions[0], "ActionExportProblem", &TFormMain::ExportProblemClick);
  Item(Captions[1], "ActionExportAnswer", &TFormMain::ExportAnswerClick);
  Item(Captions[2], "ActionPrint", &TFormMain::PrintClick);
  Item(Captions[3], "ActionPrintMany", &TFormMain::PrintManyClick);
  ButtonInsatsu->setMenu(MenuInsatsu);
}

// Each control answers to its name, as the window's description calls it.
void TFormMain::NameControls() {
  for (auto [Name, Widget] : std::initializer_list<std::pair<const char*, QObject*>>{
           {"PanelImage", PanelImage},
           {"ImageHost", ImageHost},
           {"TrackBarUnit", TrackBarUnit},
           {"ScrollBarYoko", ScrollBarYoko},
           {"ScrollBarTate", ScrollBarTate},
           {"PanelMain", PanelMain},
           {"RadioGroupMenu", RadioGroupMenu},
           {"PanelMondai", PanelMondai},
           {"LabelCaptionMondai", LabelMondai},
           {"ButtonOpen", ButtonOpen},
           {"ButtonNew", ButtonNew},
           {"ButtonSave", ButtonSave},
           {"ButtonKensho", ButtonKensho},
           {"ButtonJidoSakusei", ButtonJidoSakusei},
           {"ButtonInsatsu", ButtonInsatsu},
           {"ButtonEditUndo", ButtonEditUndo},
           {"ButtonEditRedo", ButtonEditRedo},
           {"PanelPuzzle", PanelPuzzle},
           {"LabelCaptionPuzzle", LabelPuzzle},
           {"ButtonOpenAll", ButtonOpenAll},
           {"ButtonStart", ButtonStart},
           {"ButtonContinue", ButtonContinue},
           {"ButtonUndo", ButtonUndo},
           {"PanelNKifu", PanelNKifu},
           {"ButtonPause", ButtonPause},
           {"ButtonSaveAll", ButtonSaveAll},
           {"PanelTime", PanelTime},
           {"ButtonHint", ButtonHint},
           {"ButtonIchiran", ButtonIchiran},
           {"PanelClose", PanelClose},
           {"ButtonSettei", ButtonSettei},
           {"ButtonSetsumei", ButtonSetsumei},
           {"ButtonClose", ButtonClose},
           {"Timer", Timer},
           {"FlashTimer", FlashTimer}})
    Widget->setObjectName(QString::fromLatin1(Name));
}

// The board view's size in a window of this size, with the hint's strip hidden.
QSize TFormMain::ViewSize(QSize Window) {
  const int PW = std::max(0, Window.width() - 134);
  return QSize(std::max(1, PW - 2 - 33 - 17), std::max(1, Window.height() - 2 - 17));
}

void TFormMain::PrepareBoard(QSize Window) {
  TCanvas::Prepare(ViewSize(Window));
}

void TFormMain::LayoutControls() {
  const int W = width();
  const int H = height();
  PanelMain->setGeometry(W - 134, 0, 134, H);
  PanelImage->setGeometry(0, 0, std::max(0, W - 134), H);

  const int PW = PanelImage->width();
  const int PH = PanelImage->height();
  TrackBarUnit->setGeometry(1, 1, 33, std::max(0, PH - 2));
  ScrollBarYoko->setGeometry(34, PH - 1 - 17, std::max(0, PW - 2 - 33), 17);
  ScrollBarTate->setGeometry(PW - 1 - 17, 1, 17, std::max(0, PH - 2 - 17));
  // The hint's strip, while it shows, takes the bottom of the board area,
  // across the view's width; the view above it shows every cell it shows.
  const QSize View = ViewSize(size());
  const int ViewW = View.width();
  const int Strip =
      !LabelHint || LabelHint->isHidden()
          ? 0
          : std::clamp(LabelHint->heightForWidth(ViewW), 0, std::max(0, (PH - 19) / 3));
  ImageHost->setGeometry(34, 1, ViewW, std::max(1, View.height() - Strip));
  if (Image_) Image_->setGeometry(ImageHost->rect());
  if (LabelHint) LabelHint->setGeometry(34, 1 + ImageHost->height(), ViewW, Strip);
  if (LabelPause) LabelPause->setGeometry(ImageHost->geometry());

  const double Cx =
      (DesignSetsumei.left() + DesignSetsumei.width() / 2.0) / DesignPanelImage.width() * PW;
  const double Cy =
      (DesignSetsumei.top() + DesignSetsumei.height() / 2.0) / DesignPanelImage.height() * PH;
  if (MemoSetsumei)
    MemoSetsumei->move(static_cast<int>(std::lround(Cx - DesignSetsumei.width() / 2.0)),
                       static_cast<int>(std::lround(Cy - DesignSetsumei.height() / 2.0)));

  int Y = 1;
  RadioGroupMenu->setGeometry(1, Y, 132, 65);
  Y += 65;
  if (!PanelMondai->isHidden()) {
    PanelMondai->setGeometry(1, Y, 132, MondaiHeight);
    Y += MondaiHeight;
  }
  if (!PanelPuzzle->isHidden()) PanelPuzzle->setGeometry(1, Y, 132, 328 + 34);
  PanelClose->setGeometry(1, H - 1 - 114, 132, 114);
}

// Each command button with its bit of the enabled buttons.
void TFormMain::CollectButtons() {
  Buttons = {{{bnOpen, ButtonOpen},
              {bnNew, ButtonNew},
              {bnSave, ButtonSave},
              {bnStart, ButtonStart},
              {bnUndo, ButtonUndo},
              {bnPause, ButtonPause},
              {bnContinue, ButtonContinue},
              {bnSaveAll, ButtonSaveAll},
              {bnOpenAll, ButtonOpenAll},
              {bnKensho, ButtonKensho},
              {bnJidoSakusei, ButtonJidoSakusei},
              {bnHint, ButtonHint},
              {bnOpenAll, ButtonIchiran},
              {bnEditUndo, ButtonEditUndo},
              {bnEditRedo, ButtonEditRedo}}};
}

}  // namespace velutorim
