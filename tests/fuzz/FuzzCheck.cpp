// SPDX-License-Identifier: MIT
// Fuzzes the checker from puzzle text to verdict. Whatever the bytes, the
// reader refuses them or gives a board on which the answers hold up: every
// solution shown obeys the rules, a second one differs from the first, the
// check agrees with the count, logic alone settles only a unique board, and
// with one solution every deduction and hint agrees with it. The moves of a
// game file become the player's marks for the hint.
#include <cstdint>
#include <string_view>

#include "board/Game.h"
#include "files/FileError.h"
#include "files/Mondai.h"
#include "solve/Solver.h"
#include "tests/support/FuzzSupport.h"

namespace {

using namespace velutorim;
using test::Check;

size_t At(const TPuzzle& P, TCellRef C) {
  Check(C.Row >= 1 && C.Row <= P.Rows && C.Col >= 1 && C.Col <= P.Cols);
  return static_cast<size_t>((C.Row - 1) * P.Cols + (C.Col - 1));
}

bool White(const TPuzzle& P, TCellRef C) {
  return P.Cells[At(P, C)] == TPuzzle::White;
}

// Small budgets keep every input quick; answers cut short say "undecided".
constexpr TBudget Budget{0.5, 3000, nullptr};

void CheckDeduction(const TPuzzle& P, const TMarks& Marks, const TLamps& Solution,
                    const TDeduction& D) {
  Check(White(P, D.Cell));
  Check(Marks.empty() || Marks[At(P, D.Cell)] == TKnown::Unknown);
  Check((Solution[At(P, D.Cell)] != 0) == D.Lamp);
  Check(D.Level == RuleLevel(D.Rule));
  Check(D.Level == 4 || !D.Because.empty());
}

void CheckHint(const TPuzzle& P, const TMarks& Marks, const TLamps& Solution, const THint& H) {
  switch (H.Kind) {
    case THint::TKind::hkWrongLamp:
      Check(Marks[At(P, H.Cell)] == TKnown::Lamp && !Solution[At(P, H.Cell)]);
      break;
    case THint::TKind::hkWrongCross:
      Check(Marks[At(P, H.Cell)] == TKnown::NoLamp && Solution[At(P, H.Cell)]);
      break;
    case THint::TKind::hkDeduction:
      CheckDeduction(P, Marks, Solution, H.Deduction);
      break;
    case THint::TKind::hkNothing:
    case THint::TKind::hkUndecided:
      break;
    case THint::TKind::hkNoSolution:
    case THint::TKind::hkMultiple:
      Check(false);  // the board has exactly one solution
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  static auto* Game = new TGame();  // about 800 KB: made once
  TTextLines Text;
  Text.SetText(std::string_view(reinterpret_cast<const char*>(Data), Size));
  TPuzzle P;
  try {
    P = ReadPuzzle(Text, false);
  } catch (const TFormatError&) {
    return 0;
  }

  const TSolutions Count = CountSolutions(P, Budget);
  if (Count.Verdict == TVerdict::vdUnique || Count.Verdict == TVerdict::vdMultiple)
    Check(IsSolution(P, Count.First));
  if (Count.Verdict == TVerdict::vdMultiple)
    Check(IsSolution(P, Count.Second) && Count.Second != Count.First);

  const TCheck C = CheckPuzzle(P, Budget);
  if (C.Verdict != TVerdict::vdUndecided && Count.Verdict != TVerdict::vdUndecided)
    Check(C.Verdict == Count.Verdict);
  if (C.Verdict == TVerdict::vdUnique) Check(IsSolution(P, C.Solution));
  if (C.Verdict == TVerdict::vdMultiple) {
    Check(!C.Ambiguous.empty());
    for (const TCellRef A : C.Ambiguous) Check(White(P, A));
  }
  if (C.Verdict == TVerdict::vdNone)
    for (const TCellRef X : C.Culprits) At(P, X);

  const TGrade G = GradePuzzle(P, Budget);
  if (G.LogicOnly)
    Check(Count.Verdict == TVerdict::vdUnique || Count.Verdict == TVerdict::vdUndecided);
  if (Count.Verdict != TVerdict::vdUnique) return 0;

  const TLamps& Solution = Count.First;
  for (const TDeduction& D : NextDeductions(P, TMarks{}, 3, Budget))
    CheckDeduction(P, TMarks{}, Solution, D);
  // The moves of a game file, replayed as the game plays them, give marks.
  TMarks Marks;
  try {
    Game->Load(ReadPuzzle(Text, true));
    for (int r = 1; r <= Game->Rows; ++r)
      for (int c = 1; c <= Game->Cols; ++c) {
        const uint8_t Mark = Game->Board(r, c).Mark;
        Marks.push_back(Mark == mkLamp    ? TKnown::Lamp
                        : Mark == mkCross ? TKnown::NoLamp
                                          : TKnown::Unknown);
      }
  } catch (const TFormatError&) {
  }
  if (Marks.empty()) return 0;
  CheckHint(P, Marks, Solution, FindHint(P, Marks, &Solution, Budget));
  CheckHint(P, Marks, Solution, FindHint(P, Marks, nullptr, Budget));
  bool Agree = true;
  for (size_t i = 0; i < Marks.size(); ++i)
    Agree = Agree && !(Marks[i] == TKnown::Lamp && !Solution[i]) &&
            !(Marks[i] == TKnown::NoLamp && Solution[i]);
  if (Agree)
    for (const TDeduction& D : NextDeductions(P, Marks, 3, Budget))
      CheckDeduction(P, Marks, Solution, D);
  return 0;
}
