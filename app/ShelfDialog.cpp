// SPDX-License-Identifier: MIT
#include "app/ShelfDialog.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "app/FileCommands.h"
#include "app/QtSeams.h"
#include "app/Texts.h"
#include "board/Puzzle.h"

namespace velutorim {

namespace {

// Shows a folder's puzzles in a table that can be sorted and filtered, and closes with a choice: a
// listed entry to open, or the size and level of a new puzzle. The model reads its cells straight
// from the shared list and the filter sits on top of it, so a row of the table is not an index
// into the list and has to be mapped back. A timer drives Poll, which takes in what changed and
// refreshes rows, size filter, summary and chart. The list's folder may be replaced only between
// the model's Begin and End.
constexpr int SortRole = Qt::UserRole + 1;
constexpr int ColumnCount = 6;
enum { ColName, ColSize, ColGrade, ColBest, ColState, ColLast };

// The order grades sort in: the four levels, then the rest, then not yet graded.
int GradeOrder(TShelfGrade Grade) {
  // Pending takes 100 so that ungraded entries sort after the graded ones; data() gives faulty
  // entries 200, which puts them last of all.
  return Grade == TShelfGrade::Pending ? 100 : static_cast<int>(Grade);
}

// A colour per level, for the chart's bars and their key.
QColor LevelColour(int Level) {
  static const QColor Colours[] = {QColor(90, 170, 90), QColor(70, 120, 200), QColor(230, 140, 40),
                                   QColor(190, 60, 60)};
  // A level outside 0 to 3 takes the nearest colour: the chart passes an index past the end when a
  // grade is not among ShelfLevels.
  return Colours[std::clamp(Level, 0, 3)];
}


}  // namespace

// The entries of the list as a table: what each cell shows, and what it
// sorts by (sizes by cells, times and dates as numbers, grades and states in
// their own order).
class TShelfModel : public QAbstractTableModel {
 public:
  TShelfModel(TShelfList& List, QObject* Parent) : QAbstractTableModel(Parent), List_(List) {}
  int rowCount(const QModelIndex& Parent = {}) const override {
    // Counted from the list at each call, so the list must not grow or shrink outside a model
    // reset. A valid parent has no children, as Qt expects of a flat table.
    return Parent.isValid() ? 0 : static_cast<int>(List_.Entries().size());
  }
  int columnCount(const QModelIndex& Parent = {}) const override {
    return Parent.isValid() ? 0 : ColumnCount;
  }
  QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override {
    if (Orientation == Qt::Horizontal && Role == Qt::DisplayRole)
      return texts::ShelfColumns().value(Section);
    return QAbstractTableModel::headerData(Section, Orientation, Role);
  }
  // Row counts in the list's own order and is not checked here. The reference points into the
  // list, so it must not be kept across a change of folder.
  const TShelfEntry& Entry(int Row) const { return List_.Entries()[static_cast<size_t>(Row)]; }
  QVariant data(const QModelIndex& Index, int Role) const override {
    if (!Index.isValid() || Index.row() >= rowCount()) return {};
    const TShelfEntry& E = Entry(Index.row());
    const bool Faulty = !E.Fault.isEmpty();
    switch (Role) {
      case Qt::DisplayRole:
        switch (Index.column()) {
          case ColName:
            return E.Shown;
          case ColSize:
            // Rows and columns count only once the entry is read without a fault; until then the
            // cell stays blank.
            return E.Read && !Faulty ? texts::ShelfSize(E.Rows, E.Cols) : QString();
          case ColGrade:
            // A fault is tested first, so it shows whether or not the entry counts as read.
            return Faulty ? texts::ShelfFault() : E.Read ? texts::ShelfGrade(E.Grade) : QString();
          case ColBest:
            return E.BestSec == TRecords::NoRecord ? QString() : texts::ShelfBest(E.BestSec);
          case ColState:
            return texts::ShelfState(E.State, E.Helped);
          case ColLast:
            return E.LastPlayed.isValid()
                       ? texts::ShelfDate(E.LastPlayed.date())
                       : QString();
        }
        return {};
      case SortRole:
        switch (Index.column()) {
          case ColName:
            return E.Shown;
          case ColSize:
            // An entry without a usable size takes -1, below any real one, and so comes first in
            // ascending order.
            return E.Read && !Faulty ? E.Rows * 1000 * 1000 + E.Cols : -1;
          case ColGrade:
            return Faulty ? 200 : GradeOrder(E.Grade);
          case ColBest:
            return E.BestSec;
          case ColState:
            return static_cast<int>(E.State);
          case ColLast:
            // Entries never played sort as 0, before those with a present-day date.
            return E.LastPlayed.isValid() ? E.LastPlayed.toSecsSinceEpoch() : 0;
        }
        return {};
      case Qt::ToolTipRole:
        // Why, when the pointer rests on the row: the reason names the whole path.
        return Faulty ? E.Fault : QVariant();
      case Qt::TextAlignmentRole:
        return Index.column() == ColBest ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    }
    return {};
  }
  // Announces one span from the lowest to the highest index: for {7, 3, 5} it is rows 3 to 7, with
  // 4 and 6 redrawn though unchanged. The signal also makes the filter test and sort these rows
  // again, which is how an entry moves or appears once it is graded.
  void Changed(const std::vector<size_t>& Rows) {
    if (Rows.empty()) return;
    const auto [Low, High] = std::minmax_element(Rows.begin(), Rows.end());
    emit dataChanged(index(static_cast<int>(*Low), 0), index(static_cast<int>(*High), ColumnCount - 1));
  }
  // The reset calls are protected in Qt's class; these let the dialog put them around a change of
  // folder, so that views drop their old indexes.
  void Begin() { beginResetModel(); }
  void End() { endResetModel(); }

 private:
  TShelfList& List_;
};

// The rows of one size and one grade, or of every size or grade.
class TShelfFilter : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;
  // Rows of 0 lets every size through and an empty Grade every grade. The rows are tested again at
  // once.
  void Set(int Rows, int Cols, std::optional<TShelfGrade> Grade) {
    Rows_ = Rows;
    Cols_ = Cols;
    Grade_ = Grade;
    invalidateFilter();
  }

 protected:
  // Row is a row of the source model, so it goes to Entry unmapped. The cast needs the source to
  // be a TShelfModel. With a level chosen, an entry still Pending stays out until its grade
  // arrives.
  bool filterAcceptsRow(int Row, const QModelIndex&) const override {
    const TShelfEntry& E = static_cast<const TShelfModel*>(sourceModel())->Entry(Row);
    if (Rows_ > 0 && (E.Rows != Rows_ || E.Cols != Cols_)) return false;
    return !Grade_ || E.Grade == *Grade_;
  }

 private:
  int Rows_ = 0, Cols_ = 0;  // 0: every size
  std::optional<TShelfGrade> Grade_;
};

// Progress at a glance: per size and level that has best times, a bar up to
// the median of them and a line at the fastest, under a key of the levels.
class TShelfChart : public QWidget {
 public:
  explicit TShelfChart(QWidget* Parent) : QWidget(Parent) {
    setObjectName(QStringLiteral("ShelfChart"));
    setMinimumHeight(118);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }
  // Keeps a copy, so painting later does not depend on the caller's summary; update() only asks
  // for a repaint.
  void Set(const TShelfSummary& Summary) {
    Summary_ = Summary;
    update();
  }
  // The same height as the minimum: with the Fixed policy the chart stays this tall and the table
  // takes the spare room.
  QSize sizeHint() const override { return {400, 118}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter P(this);
    P.setRenderHint(QPainter::Antialiasing);
    QFont Small = font();
    // pointSizeF() is -1 for a font set in pixels; the lower limit of 7 covers that case too.
    Small.setPointSizeF(std::max(7.0, font().pointSizeF() - 1));
    P.setFont(Small);
    const QFontMetrics M(Small);
    const int Line = M.height();
    P.setPen(palette().color(QPalette::WindowText));
    P.drawText(QRect(0, 0, width(), Line), Qt::AlignLeft | Qt::AlignVCenter,
               M.elidedText(texts::ShelfChartTitle(), Qt::ElideRight, width()));
    // The key: a swatch and the word of each level.
    int X = 0;
    for (int L = 0; L < 4; ++L) {
      const QString Word = texts::ShelfGrade(ShelfLevels[L]);
      // The swatch is a square of Line - 6 pixels, and the word starts 4 pixels to its right.
      P.fillRect(X, Line + 3, Line - 6, Line - 6, LevelColour(L));
      P.drawText(X + Line - 2, Line, M.horizontalAdvance(Word) + 4, Line, Qt::AlignVCenter, Word);
      X += Line + M.horizontalAdvance(Word) + 14;
    }
    // Two lines are kept above for title and key, one below for the sizes. At height 118 with
    // lines of 14, the bars have from 32 to 102.
    const int Top = 2 * Line + 4, Bottom = height() - Line - 2;
    if (Summary_.Groups.empty()) {
      P.drawText(QRect(0, Top, width(), Bottom - Top), Qt::AlignCenter, texts::ShelfNoTimes());
      return;
    }
    // Reached with a very tall font: at height 118, lines of 35 leave only 7 pixels, too few for
    // bars.
    if (Bottom - Top < 10) return;
    // The largest median sets the scale shared by the bars. Starting at 1 keeps the division in Y
    // from being by zero. Each group needs at least one time, in ascending order; of four times,
    // index 2 is taken, the upper of the middle two.
    int32_t Most = 1;
    for (const TShelfSummary::TGroup& G : Summary_.Groups)
      Most = std::max(Most, G.Best[G.Best.size() / 2]);
    // Each bar gets the same width, enough for the size written under it and never less than 44
    // pixels.
    const int Slot = std::max(M.horizontalAdvance(texts::ShelfSize(252, 252)) + 8, 44);
    for (size_t i = 0; i < Summary_.Groups.size(); ++i) {
      const TShelfSummary::TGroup& G = Summary_.Groups[i];
      const int Left = static_cast<int>(i) * Slot;
      if (Left + Slot > width()) break;  // the rest would not show whole
      const int Level = static_cast<int>(std::find(std::begin(ShelfLevels), std::end(ShelfLevels), G.Grade) -
                                         std::begin(ShelfLevels));
      const auto Y = [&](int32_t Sec) {
        return Bottom - static_cast<int>(static_cast<double>(Bottom - Top - Line) * Sec / Most);
      };
      const int32_t Median = G.Best[G.Best.size() / 2];
      const QRect Bar(Left + 8, Y(Median), Slot - 16, Bottom - Y(Median));
      P.fillRect(Bar, LevelColour(Level));
      P.setPen(QPen(palette().color(QPalette::WindowText), 2));
      // Drawn after the bar, and 4 pixels wider on each side, so the fastest time stands out
      // against it.
      P.drawLine(Left + 4, Y(G.Best.front()), Left + Slot - 4, Y(G.Best.front()));
      P.setPen(palette().color(QPalette::WindowText));
      P.drawText(QRect(Left, Bar.top() - Line, Slot, Line), Qt::AlignCenter,
                 texts::ShelfChartTime(Median));
      P.drawText(QRect(Left, Bottom + 1, Slot, Line), Qt::AlignCenter, texts::ShelfSize(G.Rows, G.Cols));
    }
  }

 private:
  TShelfSummary Summary_;
};

// List and New are held by reference and must outlive the dialog. The widgets are made first, then
// connected; ShowFolder comes near the end because it writes to nearly all of them.
TShelfDialog::TShelfDialog(QWidget* Parent, TShelfList& List, TShelfChoice& New)
    : QDialog(Parent), List_(List), New_(New), Anchor_(List.Current) {
  setWindowTitle(texts::ShelfTitle());
  setMinimumWidth(TitleBarWidth(*this));
  auto* Layout = new QVBoxLayout(this);

  auto* FolderRow = new QHBoxLayout;
  FolderLabel_ = new QLabel(this);
  FolderLabel_->setObjectName(QStringLiteral("ShelfFolder"));
  // With its width ignored, a long path cannot force the dialog wider.
  FolderLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  auto* FolderButton = new QPushButton(texts::ShelfFolder(), this);
  FolderButton->setObjectName(QStringLiteral("ShelfFolderButton"));
  // Buttons in a dialog are auto-default unless told otherwise; with this off, Enter still goes to
  // Open_ when the focus is here.
  FolderButton->setAutoDefault(false);
  FolderRow->addWidget(FolderLabel_, 1);
  FolderRow->addWidget(FolderButton);
  Layout->addLayout(FolderRow);

  Summary_ = new QLabel(this);
  Summary_->setObjectName(QStringLiteral("ShelfSummary"));
  Summary_->setWordWrap(true);
  Layout->addWidget(Summary_);
  Chart_ = new TShelfChart(this);
  Layout->addWidget(Chart_);

  auto* FilterRow = new QHBoxLayout;
  SizeBox_ = new QComboBox(this);
  SizeBox_->setObjectName(QStringLiteral("ShelfSizeFilter"));
  SizeBox_->addItem(texts::ShelfAll());
  SizeBox_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  GradeBox_ = new QComboBox(this);
  GradeBox_->setObjectName(QStringLiteral("ShelfGradeFilter"));
  // Item 0 stands for every grade, so level G sits at item G + 1; ApplyFilter takes the 1 off
  // again.
  GradeBox_->addItem(texts::ShelfAll());
  for (const TShelfGrade G : ShelfLevels) GradeBox_->addItem(texts::ShelfGrade(G));
  auto* SizeLabel = new QLabel(texts::ShelfSizeFilter(), this);
  SizeLabel->setBuddy(SizeBox_);
  auto* GradeLabel = new QLabel(texts::ShelfGradeFilter(), this);
  GradeLabel->setBuddy(GradeBox_);
  FilterRow->addWidget(SizeLabel);
  FilterRow->addWidget(SizeBox_);
  FilterRow->addSpacing(16);
  FilterRow->addWidget(GradeLabel);
  FilterRow->addWidget(GradeBox_);
  FilterRow->addStretch(1);
  Layout->addLayout(FilterRow);

  Model_ = new TShelfModel(List_, this);
  Filter_ = new TShelfFilter(this);
  Filter_->setSourceModel(Model_);
  Filter_->setSortRole(SortRole);
  Table_ = new QTableView(this);
  Table_->setObjectName(QStringLiteral("ShelfTable"));
  // This gives the table a new selection model, so the connection to currentRowChanged further
  // down has to come after it.
  Table_->setModel(Filter_);
  Table_->setSortingEnabled(true);
  Table_->sortByColumn(ColName, Qt::AscendingOrder);
  Table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  Table_->setSelectionMode(QAbstractItemView::SingleSelection);
  Table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Table_->setWordWrap(false);
  Table_->verticalHeader()->hide();
  // Rows of one height, never measured one by one: a long list shows at once.
  Table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  Table_->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 6);
  Table_->horizontalHeader()->setStretchLastSection(true);
  Layout->addWidget(Table_, 1);

  FaultLabel_ = new QLabel(this);
  FaultLabel_->setObjectName(QStringLiteral("ShelfFault"));
  FaultLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  FaultLabel_->hide();
  Layout->addWidget(FaultLabel_);

  auto* ProgressRow = new QHBoxLayout;
  ProgressText_ = new QLabel(this);
  ProgressText_->setObjectName(QStringLiteral("ShelfProgress"));
  Progress_ = new QProgressBar(this);
  Progress_->setTextVisible(false);
  Progress_->setMaximumHeight(QFontMetrics(font()).height());
  ProgressRow->addWidget(ProgressText_);
  ProgressRow->addWidget(Progress_, 1);
  Layout->addLayout(ProgressRow);

  auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  Open_ = Buttons->addButton(texts::ShelfOpen(), QDialogButtonBox::AcceptRole);
  Open_->setDefault(true);
  // 次の問題: the next row in the order shown, after the one selected, that
  // is not solved and can be read; of the same size and difficulty where
  // there is one.
  Next_ = Buttons->addButton(texts::NextPuzzle(), QDialogButtonBox::ActionRole);
  Next_->setAutoDefault(false);
  QPushButton* NewButton = Buttons->addButton(texts::NewPuzzleButton(), QDialogButtonBox::ActionRole);
  NewButton->setObjectName(QStringLiteral("ShelfNewButton"));
  NewButton->setAutoDefault(false);
  Layout->addWidget(Buttons);

  connect(Buttons, &QDialogButtonBox::accepted, this, [this] { OpenSelected(); });
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(Table_, &QTableView::doubleClicked, this, [this] { OpenSelected(); });
  connect(Next_, &QPushButton::clicked, this, [this] { NextUnsolvedRow(); });
  connect(NewButton, &QPushButton::clicked, this, [this] { AskNewPuzzle(); });
  connect(FolderButton, &QPushButton::clicked, this, [this] { ChooseFolder(); });
  connect(SizeBox_, &QComboBox::currentIndexChanged, this, [this] { ApplyFilter(); });
  connect(GradeBox_, &QComboBox::currentIndexChanged, this, [this] { ApplyFilter(); });
  // The row the player moves to is where 次の問題 goes on from.
  connect(Table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& Current) {
            // There is no current row after a reset or when the filter leaves nothing, and EntryAt
            // needs a real one.
            if (!Current.isValid()) return;
            // Rows chosen through Select leave the anchor alone, so falling back to the first row
            // does not lose the player's place.
            if (!Selecting_) Anchor_ = EntryAt(Current.row()).Name;
            ShowFault();
          });
  Timer_ = new QTimer(this);
  connect(Timer_, &QTimer::timeout, this, [this] { Poll(); });
  Timer_->start(100);

  ShowFolder();
  Table_->setFocus();
  QSize Size(760, 560);
  // The dialog shrinks only where the screen is too small, with some room left for the window
  // frame: 800 by 480 available gives 760 by 440.
  if (const QScreen* Screen = Parent ? Parent->screen() : screen())
    Size = Size.boundedTo(Screen->availableGeometry().size() - QSize(16, 40));
  resize(Size);
}

// Row counts as the table shows it, sorted and filtered, and must be below Filter_->rowCount(); an
// index that maps to nothing would reach Entry as row -1.
const TShelfEntry& TShelfDialog::EntryAt(int Row) const {
  return Model_->Entry(Filter_->mapToSource(Filter_->index(Row, 0)).row());
}

// The list of a folder as it stands now: the rows, the folder's name, the
// first row selected, and what the scan has found so far.
void TShelfDialog::ShowFolder() {
  FolderLabel_->setText(QDir::toNativeSeparators(List_.Folder()));
  FolderLabel_->setToolTip(FolderLabel_->text());
  FitColumns();
  // The puzzle on the board, when it is listed; else the first row.
  int Row = 0;
  // Searches only the rows that pass the filter; an anchor that is hidden or not in this folder
  // leaves row 0.
  for (int r = 0; r < Filter_->rowCount(); ++r)
    if (EntryAt(r).Name == Anchor_) {
      Row = r;
      break;
    }
  Select(Row);
  AddSizes();
  // Comes before Poll, whose message for an unreadable or empty folder replaces the text written
  // here.
  Summarize();
  Poll();
}

// Cancelling leaves everything as it was. Otherwise the entries are replaced first, then the size
// filter is emptied, and ShowFolder fills the view again. The grade filter and the anchor are
// kept.
void TShelfDialog::ChooseFolder() {
  QFileDialog Dialog(this, texts::ShelfFolder(), List_.Folder());
  Dialog.setOption(QFileDialog::DontUseNativeDialog);
  Dialog.setFileMode(QFileDialog::Directory);
  Dialog.setOption(QFileDialog::ShowDirsOnly);
  if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) return;
  Model_->Begin();
  List_.SetFolder(Dialog.selectedFiles().constFirst());
  Model_->End();
  Sizes_.clear();
  // Sizes_ and the items after the first must match one to one. Signals are held back so the
  // filter is not applied at each removal, but once, when both are empty.
  SizeBox_->blockSignals(true);
  while (SizeBox_->count() > 1) SizeBox_->removeItem(1);
  SizeBox_->setCurrentIndex(0);
  SizeBox_->blockSignals(false);
  ApplyFilter();
  ShowFolder();
}

// Columns as wide as what they can hold, measured on the texts they show
// rather than on every row.
void TShelfDialog::FitColumns() {
  const QFontMetrics M(Table_->font());
  // The widest of the texts, plus 16 pixels for the cell's margins.
  const auto Wide = [&](const QStringList& Texts) {
    int W = 0;
    for (const QString& T : Texts) W = std::max(W, M.horizontalAdvance(T));
    return W + 16;
  };
  const QStringList Heads = texts::ShelfColumns();
  int Name = 0;
  const std::vector<TShelfEntry>& Entries = List_.Entries();
  // Only the first 2000 names are measured, which bounds the time a huge folder takes; a longer
  // name further on is cut short in its cell.
  for (size_t i = 0; i < Entries.size() && i < 2000; ++i)
    Name = std::max(Name, M.horizontalAdvance(Entries[i].Shown));
  QStringList Grades{texts::ShelfFault()};
  // Walks the grades by number, so a grade placed after OutOfTime would not be measured here.
  for (int G = 0; G <= static_cast<int>(TShelfGrade::OutOfTime); ++G)
    Grades << texts::ShelfGrade(static_cast<TShelfGrade>(G));
  QStringList States;
  for (const TShelfState S : {TShelfState::Untouched, TShelfState::Started, TShelfState::Solved})
    States << texts::ShelfState(S, true) << texts::ShelfState(S, false);
  // Room beside a head's caption for the sort arrow and the margins.
  const int Header = M.height() + 24;
  // Never narrower than its head nor wider than 260. With a caption of 50 and a font height of 16,
  // a name of 40 gives 90, while one of 400 gives 260.
  Table_->setColumnWidth(ColName, std::clamp(Name + 16, M.horizontalAdvance(Heads[ColName]) + Header, 260));
  Table_->setColumnWidth(ColSize, std::max(Wide({texts::ShelfSize(252, 252)}), M.horizontalAdvance(Heads[ColSize]) + Header));
  Table_->setColumnWidth(ColGrade, std::max(Wide(Grades), M.horizontalAdvance(Heads[ColGrade]) + Header));
  Table_->setColumnWidth(ColBest, std::max(Wide({texts::ShelfBest(5999)}), M.horizontalAdvance(Heads[ColBest]) + Header));
  // The last column gets no width of its own: it stretches over what is left.
  Table_->setColumnWidth(ColState, std::max(Wide(States), M.horizontalAdvance(Heads[ColState]) + Header));
}

// Called by the timer and directly by ShowFolder. The costly parts, sizes and summary, run only
// when some entry changed.
void TShelfDialog::Poll() {
  const std::vector<size_t> Changed = List_.Update();
  Model_->Changed(Changed);
  if (!Changed.empty()) {
    AddSizes();
    Summarize();
  }
  // Runs even without changes; after changes it matters most, since the filter may have dropped
  // the selected row or let in the first one.
  KeepSelection();
  const TShelfScan::TCount C = List_.Count();
  const bool Reading = C.Read < C.Total;
  // The bar serves two stages: at 30 of 120 read it shows reading, and once all are read it turns
  // to grading, say 5 of 40. Done hides it whatever the counts say.
  const bool Working = !C.Done && (Reading || C.Graded < C.ToGrade);
  ProgressText_->setVisible(Working);
  Progress_->setVisible(Working);
  if (Working) {
    ProgressText_->setText(Reading ? texts::ShelfReading(C.Read, C.Total)
                                   : texts::ShelfGrading(C.Graded, C.ToGrade));
    // The range goes first because a progress bar ignores a value outside its range. The upper end
    // is above zero here, as Working needs a count still short of its total.
    Progress_->setRange(0, static_cast<int>(Reading ? C.Total : C.ToGrade));
    Progress_->setValue(static_cast<int>(Reading ? C.Read : C.Graded));
  }
  if (!List_.Readable())
    Summary_->setText(texts::ShelfUnreadable(QDir::toNativeSeparators(List_.Folder())));
  else if (List_.Entries().empty())
    Summary_->setText(texts::ShelfEmpty());
}

// A row out of range does nothing, so Select(0) may be called on an empty table. Selecting_ is set
// just around selectRow, whose signal arrives before it returns.
void TShelfDialog::Select(int Row) {
  if (Row < 0 || Row >= Filter_->rowCount()) return;
  Selecting_ = true;
  Table_->selectRow(Row);
  Selecting_ = false;
}

// Why the row the cursor is on cannot be read, under the table.
void TShelfDialog::ShowFault() {
  const QModelIndex Current = Table_->currentIndex();
  const QString Fault = Current.isValid() ? EntryAt(Current.row()).Fault : QString();
  FaultLabel_->setVisible(!Fault.isEmpty());
  if (Fault.isEmpty()) return;
  // Line breaks become spaces, as the label has a single line.
  const QString Text = texts::ShelfFaultOf(QString(Fault).replace(u'\n', u' '));
  FaultLabel_->setToolTip(Text);
  // Cut in the middle, so both the start and the end of the reason stay readable; the tooltip
  // holds it whole.
  FaultLabel_->setText(FaultLabel_->fontMetrics().elidedText(Text, Qt::ElideMiddle, std::max(100, FaultLabel_->width())));
}

// The size filter offers every size read so far, smallest first.
void TShelfDialog::AddSizes() {
  for (const TShelfEntry& E : List_.Entries()) {
    if (!E.Read || !E.Fault.isEmpty()) continue;
    const std::pair<int, int> Size{E.Rows, E.Cols};
    // By cells, then by rows: 10 x 10 comes before 5 x 30, and 10 x 20 before 20 x 10. Equal keys
    // mean equal sizes, so lower_bound also finds duplicates.
    const auto Less = [](const std::pair<int, int>& A, const std::pair<int, int>& B) {
      return std::pair(A.first * A.second, A.first) < std::pair(B.first * B.second, B.first);
    };
    const auto At = std::lower_bound(Sizes_.begin(), Sizes_.end(), Size, Less);
    if (At != Sizes_.end() && *At == Size) continue;
    // One further than in Sizes_, since item 0 is the one for every size. Worked out before the
    // insert, which makes At invalid.
    const int Item = static_cast<int>(At - Sizes_.begin()) + 1;
    Sizes_.insert(At, Size);
    SizeBox_->blockSignals(true);  // the item chosen stays chosen
    SizeBox_->insertItem(Item, texts::ShelfSize(Size.first, Size.second));
    SizeBox_->blockSignals(false);
  }
}

// Item 3 of the size box means Sizes_[2]; item 0 gives -1 and so the pair 0, 0, which the filter
// takes as every size.
void TShelfDialog::ApplyFilter() {
  const int S = SizeBox_->currentIndex() - 1;
  const int G = GradeBox_->currentIndex() - 1;
  const std::pair<int, int> Size = S >= 0 && S < static_cast<int>(Sizes_.size())
                                       ? Sizes_[static_cast<size_t>(S)]
                                       : std::pair(0, 0);
  Filter_->Set(Size.first, Size.second,
               G >= 0 && G < 4 ? std::optional(ShelfLevels[G]) : std::nullopt);
  KeepSelection();
}

// Whatever rows show now: one of them selected (the first when none is),
// its reason shown if it cannot be read, and the buttons that need a row
// enabled while there is one.
void TShelfDialog::KeepSelection() {
  if (!Table_->selectionModel()->hasSelection()) Select(0);
  ShowFault();
  Open_->setEnabled(Filter_->rowCount() > 0);
  Next_->setEnabled(Filter_->rowCount() > 0);
}

// Covers the whole folder, whatever the filters hide.
void TShelfDialog::Summarize() {
  const TShelfSummary S = SummarizeShelf(List_.Entries());
  Summary_->setText(texts::ShelfSummary(S));
  Chart_->Set(S);
}

// Stores the index in the list, since the row shown depends on sorting and filters. Without a
// current row the dialog stays open.
void TShelfDialog::OpenSelected() {
  const QModelIndex Current = Table_->currentIndex();
  if (!Current.isValid()) return;
  Choice_ = TShelfChoice{TShelfChoice::Open,
                         static_cast<size_t>(Filter_->mapToSource(Current).row())};
  accept();
}

// Order lists the entries as shown, so the index NextUnsolved returns is also the row to select.
// Its pointers reach into the list and are not used after the message box, during which Poll may
// run.
void TShelfDialog::NextUnsolvedRow() {
  const int Rows = Filter_->rowCount();
  std::vector<const TShelfEntry*> Order;
  Order.reserve(static_cast<size_t>(Rows));
  for (int Row = 0; Row < Rows; ++Row) Order.push_back(&EntryAt(Row));
  // From the puzzle on the board or the row moved to; from the first row
  // when neither is listed.
  const TShelfEntry* Here = nullptr;
  for (const TShelfEntry* E : Order)
    if (E->Name == Anchor_) Here = E;
  // With no starting entry, zeros and Pending go in place of a size and grade to prefer.
  const std::optional<size_t> Next =
      NextUnsolved(Order, Anchor_, Here ? Here->Rows : 0, Here ? Here->Cols : 0,
                   Here ? Here->Grade : TShelfGrade::Pending);
  if (!Next) {
    QMessageBox Box(QMessageBox::Information, texts::AppTitle(), texts::NoNextPuzzle(),
                    QMessageBox::Ok, this);
    Box.exec();
    return;
  }
  Select(static_cast<int>(*Next));
  OpenSelected();
}

// 新しい問題: a size (one of the four, or rows and columns of one's own) and
// a difficulty; OK closes the list with them.
void TShelfDialog::AskNewPuzzle() {
  QDialog Ask(this);
  Ask.setWindowTitle(texts::NewPuzzleTitle());
  Ask.setMinimumWidth(TitleBarWidth(Ask));
  auto* Form = new QFormLayout(&Ask);
  auto* Series = new QComboBox(&Ask);
  Series->setObjectName(QStringLiteral("NewPuzzleSeries"));
  Series->addItems(TFileCommands::NewSizeCaptions());
  auto* RowsBox = new QSpinBox(&Ask);
  auto* ColsBox = new QSpinBox(&Ask);
  RowsBox->setObjectName(QStringLiteral("NewPuzzleRows"));
  ColsBox->setObjectName(QStringLiteral("NewPuzzleCols"));
  // Set before the values: a new spin box stops at 99 and would cut a larger number down.
  for (QSpinBox* Box : {RowsBox, ColsBox}) Box->setRange(1, MaxBoardSize);
  RowsBox->setValue(New_.Rows);
  ColsBox->setValue(New_.Cols);
  auto* Size = new QHBoxLayout;
  Size->addWidget(RowsBox);
  Size->addWidget(new QLabel(texts::TimesSign(), &Ask));
  Size->addWidget(ColsBox);
  auto* Level = new QComboBox(&Ask);
  Level->setObjectName(QStringLiteral("NewPuzzleLevel"));
  Level->addItems(texts::NewPuzzleLevels());
  Level->setCurrentIndex(std::clamp(New_.Level, 0, 2));
  // A series puts its size in the boxes; sizes of one's own stay as typed.
  Series->setCurrentIndex(-1);
  // If no series has this size, the box stays blank.
  for (int i = 0; i < TFileCommands::NewSizeCount(); ++i)
    if (TFileCommands::NewSize(i).Rows == New_.Rows && TFileCommands::NewSize(i).Cols == New_.Cols)
      Series->setCurrentIndex(i);
  // activated comes only from the player's own choice, so the preselection above does not write to
  // the boxes. Capturing locals by reference works because Ask ends before they do.
  connect(Series, &QComboBox::activated, &Ask, [&](int i) {
    RowsBox->setValue(TFileCommands::NewSize(i).Rows);
    ColsBox->setValue(TFileCommands::NewSize(i).Cols);
  });
  Form->addRow(texts::NewPuzzleSize(), Series);
  Form->addRow(texts::NewPuzzleRowsCols(), Size);
  Form->addRow(texts::NewPuzzleLevel(), Level);
  auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &Ask);
  Form->addRow(Buttons);
  connect(Buttons, &QDialogButtonBox::accepted, &Ask, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, &Ask, &QDialog::reject);
  Level->setFocus();
  // Cancelling returns to the list with New_ untouched.
  if (Ask.exec() != QDialog::Accepted) return;
  // Written through the reference, so the caller's values are what the next dialog offers; Choice_
  // gets a copy.
  New_.Kind = TShelfChoice::New;
  New_.Rows = RowsBox->value();
  New_.Cols = ColsBox->value();
  New_.Level = Level->currentIndex();
  Choice_ = New_;
  accept();
}

}  // namespace velutorim
