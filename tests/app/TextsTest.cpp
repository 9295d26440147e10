// SPDX-License-Identifier: MIT
// The window's sentences break only between words, wherever a line ends:
// never before punctuation or a small kana, never after an opening bracket.
#include "app/Texts.h"

#include <gtest/gtest.h>
#include <QFont>
#include <QTextLayout>

#include "solve/RuleText.h"

namespace velutorim::test {
namespace {

// Sample texts go through texts::Breakable, which marks where a line may break, and the result is
// judged in two ways. The first test lets Qt lay out each paragraph at several widths and examines
// the characters on both sides of each break, with Closing naming those that must not begin a
// line. The second lays nothing out: it compares the marks themselves with word lists written by
// hand.
QStringList Sentences() {
  QStringList All = {
      texts::AskNewPuzzleUnsaved(),
      texts::AskOpenUnsaved(),
      texts::AskLeaveGameForEditor(),
      texts::AskRestart(),
      texts::AskResumeGame(),
      texts::AskResumeEdit(),
      texts::JournalSetAside(QStringLiteral("/home/a/backup-1.txt"), QStringLiteral("理由")),
      texts::JournalSetAside(QStringLiteral("/home/a/backup-1.txt"), {}),
      texts::JournalNotSetAside(QStringLiteral("/home/a/j.txt"), QStringLiteral("理由")),
      texts::SolveNotWritten(QStringLiteral("理由")),
      texts::AskQuitUnrecorded(),
      texts::NoRecordsHere(QStringLiteral("/home/a"), QStringLiteral("理由")),
      texts::WaitingForRecords(),
      texts::JournalFailed(QStringLiteral("理由")),
      texts::AskBoardSize(252),
      texts::BadBoardSize(QStringLiteral("abc"), 252),
      texts::Congratulation(125, {true, true, true, true, QStringLiteral("A_Kotae.txt")}),
      texts::GenerateFailed()};
  TCheck C;
  for (const TVerdict V :
       {TVerdict::vdUnique, TVerdict::vdMultiple, TVerdict::vdNone, TVerdict::vdUndecided}) {
    C.Verdict = V;
    C.Ambiguous = {{1, 1}};
    C.Culprits = {{1, 1}};
    All << texts::CheckVerdict(C).Text;
    if (V == TVerdict::vdMultiple || V == TVerdict::vdNone) All << texts::CheckMarks(C);
  }
  // The casts walk the enumerators by number, so a kind or rule added after hkNothing or
  // rlFromSolution would be left out here.
  for (int Kind = 0; Kind <= static_cast<int>(THint::TKind::hkNothing); ++Kind) {
    THint H;
    H.Kind = static_cast<THint::TKind>(Kind);
    for (int Rule = 0; Rule <= static_cast<int>(TRule::rlFromSolution); ++Rule) {
      H.Deduction.Rule = static_cast<TRule>(Rule);
      // Parity picks the flag, so a rule is tried with one value only: 0 for rule 0, 1 for rule 1.
      H.Deduction.Lamp = Rule % 2;
      All << texts::HintText(H);
      // The rule is varied for deductions alone; another kind adds one text and leaves the loop.
      if (H.Kind != THint::TKind::hkDeduction) break;
    }
  }
  return All;
}

bool Closing(QChar C) {
  return QStringLiteral(
             "、。，．・：；？！）」』】〕ーゃゅょぁぃぅぇぉっャュョァィゥェォッ)]!?,.:;")
      .contains(C);
}

TEST(Texts, LinesBreakOnlyBetweenWords) {
  QFont Font(QStringLiteral("IPAPGothic"));
  Font.setPixelSize(15);
  Font.setBold(true);
  int Checked = 0;
  for (const QString& Sentence : Sentences()) {
    for (const QString& Paragraph : Sentence.split(u'\n')) {
      const QString Laid = texts::Breakable(Paragraph);
      QString Plain = Laid;
      // U+2060 joins, U+200B allows a break and U+00A0 stands in for a space; undoing them must
      // give back the input exactly.
      Plain.remove(QChar(0x2060)).remove(QChar(0x200B)).replace(QChar(0x00A0), u' ');
      ASSERT_EQ(Plain, Paragraph) << "the words read the same";
      // At 15 pixels a full-width character, 160 holds about ten of them and 600 about forty.
      for (const int Width : {160, 240, 330, 450, 600}) {
        QTextLayout Layout(Laid, Font);
        Layout.beginLayout();
        for (QTextLine Line = Layout.createLine(); Line.isValid(); Line = Layout.createLine())
          Line.setLineWidth(Width);
        Layout.endLayout();
        for (int i = 1; i < Layout.lineCount(); ++i) {
          const int At = Layout.lineAt(i).textStart();
          QString Next = Laid.mid(At);
          // An invisible mark could open the line and hide the character the reader sees first.
          Next.remove(QChar(0x2060)).remove(QChar(0x200B));
          const QChar Before = Laid.at(At - 1);
          EXPECT_TRUE(Before == QChar(0x200B) || Before.isSpace())
              << Paragraph.toStdString() << " at " << Width << ": a break inside a word before "
              << Next.toStdString();
          EXPECT_FALSE(!Next.isEmpty() && Closing(Next.front()))
              << Paragraph.toStdString() << " at " << Width << ": punctuation left alone";
          ++Checked;
        }
      }
    }
  }
  // Without this the test would pass unnoticed if no line ever wrapped.
  EXPECT_GT(Checked, 50) << "the widths make lines break";
}

TEST(Texts, BreakableMarksTheWordBoundaries) {
  const std::pair<const char*, const char*> Cases[] = {
      // | a break may come here; everything else is held together
      {"緑の枠のマスには●が入ります．", "緑の|枠の|マスには|●が|入ります．"},
      {"ここに●を置くと，印のマスを照らせる場所がなくなります．",
       "ここに|●を|置くと，|印の|マスを|照らせる|場所がなくなります．"},
      {"検証（難易度 3）", "検証|（難易度 3）"},
  };
  for (const auto& [In, Words] : Cases) {
    QString Laid = texts::Breakable(QString::fromUtf8(In));
    Laid.replace(QChar(0x200B), u'|').remove(QChar(0x2060));
    EXPECT_EQ(Laid, QString::fromUtf8(Words));
  }
}

}  // namespace
}  // namespace velutorim::test
