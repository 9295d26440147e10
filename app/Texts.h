// SPDX-License-Identifier: MIT
// Every sentence the window shows: questions, messages, verdicts, the hint's
// words around each rule's reason, error texts of the window, and the help.
// Captions of controls stand with the controls (FormLayout.cpp); each rule's
// name and reason stand beside the rules (solve/RuleText.h).
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "app/PaperFormat.h"
#include "app/Session.h"
#include "app/Shelf.h"
#include "solve/Check.h"
#include "solve/Hint.h"
#include "solve/Suggest.h"

namespace velutorim {

// The context the window's sentences are translated in: each is written
// TTexts::tr("…") where it stands, so that the translation tools find it.
class TTexts {
  Q_DECLARE_TR_FUNCTIONS(TTexts)
};

}  // namespace velutorim

namespace velutorim::texts {

// A sentence kept elsewhere (marked QT_TRANSLATE_NOOP("TTexts", …)) in the
// language the window speaks: Japanese as written, or its translation when
// one is installed (i18n/Language.h).
QString Tr(const char* Source);
// The same for the rules' names and reasons and the level words of
// solve/RuleText.h, which stay free of Qt.
QString Rule(const char* Source);

// The window's and the boxes' title.
QString AppTitle();

// Questions before work is lost.
QString AskNewPuzzleUnsaved();
QString AskOpenUnsaved();
QString AskQuitUnsaved();
QString AskLeaveGameForEditor();
QString AskRestart();

// The journal of unsaved work: the offer at start-up, and its troubles.
QString AskResumeGame();
QString AskResumeEdit();
// A journal kept as a backup (Why: why it could not be read; empty: the
// user declined it), or one that could not be moved.
QString JournalSetAside(const QString& Backup, const QString& Why);
QString JournalNotSetAside(const QString& File, const QString& Why);
QString JournalFailed(const QString& Why);

// 新規 その他…: the question for rows and columns, and the answer refused.
QString AskBoardSize(int Max);
QString BadBoardSize(const QString& Typed, int Max);

// The clock and the move counter.
QString TimeText(int32_t Sec);
QString MovesText(int Moves);

// The congratulation of a solve in Sec seconds, and what was written.
struct TSolveNote {
  bool NewBest = false;  // the time was kept as the new best
  bool Helped = false;   // a hint helped: no time is kept
  bool Unnamed = false;  // a new board not saved yet: no name to keep a time under
  bool Pending = false;  // nothing could be written yet: it will be written later
  QString Answer;        // the answer file written, if one was
};
QString Congratulation(int32_t Sec, const TSolveNote& Note);
// A solve that could not be written: the records and answer are written at
// the next chance (before the window closes at the latest); the question
// when they still cannot be at the close.
QString SolveNotWritten(const QString& Why);
QString AskQuitUnrecorded();
// Records that cannot be written keep no time (said once for each file).
QString NoRecordsHere(const QString& RecordFile, const QString& Why);
// The progress box while another window holds the records.
QString WaitingForRecords();
// Why a click on the board did nothing, by the mode chosen (-1: none yet)
// and the phase of play; empty when a click does something there.
QString IdleClick(int Menu, TPhase Phase);
// What covers the board while the clock is paused.
QString PauseCover();

// 問題一覧: its title, its columns, a puzzle's state, a best time, a file
// that cannot be read, and its buttons.
QString ShelfTitle();
QStringList ShelfColumns();
QString ShelfState(TShelfState State, bool Helped);
QString ShelfBest(int32_t Sec);
QString ShelfFault();
QString ShelfOpen();
QString ShelfEmpty();
QString ShelfGrade(TShelfGrade Grade);
QString ShelfSize(int Rows, int Cols);
QString ShelfDate(const QDate& Date);
QString ShelfChartTime(int32_t Sec);
QString ShelfFaultOf(const QString& Reason);
QString ShelfUnreadable(const QString& Folder);
QString SeekingNextPuzzle();
QString TimesSign();
QString ShelfFolder();
// The editor's symmetry choices, in order: none, point, left-right, up-down.
QStringList SymmetryItems();
// What the board tells assistive technology: its name with the cell under
// the cell cursor (row, column, what stands there, lit or not), and how it
// is played when no hint's words show.
QString BoardSpoken(int Row, int Col, uint8_t Kind, uint8_t Number, uint8_t Mark, bool Lit);
QString BoardName();
QString BoardHelp();
// A sentence for each control, for assistive technology, in the order of
// ControlNames' names.
QString ControlDescription(const char* Name);
// 設定: its title and the names of its choices.
QString SettingsTitle();
QString SettingsLanguage();
QStringList LanguageNames();  // as TLanguage orders them
QString SettingsPalette();
QStringList PaletteNames();
QString SettingsSymmetry();
QString ShelfAll();
QString ShelfSizeFilter();
QString ShelfGradeFilter();
QString ShelfSummary(const TShelfSummary& Summary);
QString ShelfChartTitle();
QString ShelfNoTimes();
QString ShelfReading(size_t Read, size_t Total);
QString ShelfGrading(size_t Graded, size_t ToGrade);
QString NewPuzzleButton();
QString NewPuzzleTitle();
QString NewPuzzleSize();
QString NewPuzzleRowsCols();
QString NewPuzzleLevel();
QStringList NewPuzzleLevels();
QString NoNextPuzzle();
QString NextPuzzle();

// Errors the window raises itself.
std::string LogFull(int MaxMoves);
std::string ClockOverflow();

// The editor's check: the box's title and text.
struct TVerdictText {
  QString Title;
  QString Text;
};
// With suggestions (for several solutions): what each would leave.
TVerdictText CheckVerdict(const TCheck& Check, const TSuggestions* Suggestions = nullptr);
// The check box's own buttons: a solution shown on the board, two solutions
// shown in turn, a suggested number put on its cell (「3行5列に２」).
QString ShowSolution();
QString ShowTwoSolutions();
QString SuggestionCaption(const TClueChange& Change);
QString GenerateFailed();

// The hint's words: what the marks mean and why.
QString HintText(const THint& Hint);
// A "what if" hint shown up to stage Shown (1: the assumption alone; one more
// step each time; Chain.size() + 1: where it breaks, and so the conclusion).
QString ChainText(const TDeduction& D, int Shown);
// The strip's words for the check's marks on the board; Suggested: numbers
// that would help are shown too.
QString CheckMarks(const TCheck& Check, bool Suggested = false);

// Publishing: the dialogs' titles and file types, the cell size asked for,
// and what goes wrong.
QString ExportProblemTitle();
QString ExportAnswerTitle();
QString PrintManyTitle();
QString PaperFilter(TPaperFormat Format);
QString AskCellPx(int Min, int Max);
QString AskCellMm(double Min, double Max);
QString BadCellSize(const QString& Typed);
QString NoAnswerToExport(TVerdict Verdict);
QString ExportFailed(const QString& File);
QString PrintFailed();
QString Solving();

// Text laid out so that a line breaks only between words: after punctuation,
// before an opening bracket, or where a particle's kana meet the next word;
// never before punctuation or a small kana, never after an opening bracket.
// The text is the same to read (word joiners, zero-width spaces and a
// no-break space before punctuation mark the places); the strip and every
// message box use it.
QString Breakable(const QString& Text);

// What the progress box says while long work runs, and its button.
QString Checking();
QString Generating();
QString SearchingHint();
QString Cancel();

// The standard boxes' titles and the file dialog's own message.
QString ConfirmTitle();
QString ErrorTitle();
QString FileNotFound(const QString& Name);

// The help text, line by line.
QStringList HelpLines();

}  // namespace velutorim::texts
