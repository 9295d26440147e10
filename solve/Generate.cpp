// SPDX-License-Identifier: MIT
#include "solve/Generate.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "solve/Layout.h"
#include "solve/Lighting.h"
#include "solve/Pairs.h"
#include "solve/State.h"

namespace velutorim {

namespace {

// xoshiro256** seeded through splitmix64: the same seed gives the same
// numbers on every platform, which std::uniform_*_distribution does not promise.
class TRandom {
 public:
  explicit TRandom(uint64_t Seed) {
    for (uint64_t& Word : S_) Word = SplitMix(Seed);
  }
  uint64_t Next() {
    const uint64_t Result = Rotl(S_[1] * 5, 7) * 9;
    const uint64_t T = S_[1] << 17;
    S_[2] ^= S_[0];
    S_[3] ^= S_[1];
    S_[1] ^= S_[2];
    S_[0] ^= S_[3];
    S_[2] ^= T;
    S_[3] = Rotl(S_[3], 45);
    return Result;
  }
  // Uniform in 0..N-1 for N > 0, without the bias of a plain remainder.
  uint64_t Below(uint64_t N) {
    const uint64_t Limit = UINT64_MAX - UINT64_MAX % N;
    uint64_t X;
    do X = Next();
    while (X >= Limit);
    return X % N;
  }
  template <typename T>
  void Shuffle(std::vector<T>& V) {
    for (size_t i = V.size(); i > 1; --i) std::swap(V[i - 1], V[Below(i)]);
  }

 private:
  static uint64_t Rotl(uint64_t X, int K) { return (X << K) | (X >> (64 - K)); }
  static uint64_t SplitMix(uint64_t& State) {
    uint64_t Z = (State += 0x9E3779B97F4A7C15u);
    Z = (Z ^ (Z >> 30)) * 0xBF58476D1CE4E5B9u;
    Z = (Z ^ (Z >> 27)) * 0x94D049BB133111EBu;
    return Z ^ (Z >> 31);
  }
  uint64_t S_[4];
};

constexpr TState::TRules NoRules{};
constexpr TState::TRules Level1Rules{true, false, false};
// Levels 1 and 2 without trials on single cells: the number patterns and the
// two cases of a trial lamp that need no trial.
constexpr TState::TRules Level2Rules{true, true, true};

// Share of cells made pillars (in mirrored pairs) at first; the repairs of
// the layout add a few more, ending near a fifth of the board.
constexpr double PillarShare = 0.19;
// A layout that still needs repairs after this many rounds, or has grown
// this dense (give or take a pair or two on the smallest boards), is dropped
// for a new one.
constexpr int MaxRepairs = 60;
constexpr double MaxPillarShare = 0.3;
constexpr int PillarSlack = 4;
// How far from a number, both ways, the cells are left open when its
// removal is tried on a window: wide enough that a window that passes
// almost always means a board that passes.
constexpr int WindowRadius = 10;
// Removals that passed on their windows, checked on the whole board at once.
constexpr size_t BatchSize = 16;
// Boards of at least this many cells (100 x 100 and up) take wider windows
// and larger batches. There a check of the whole board costs far more than
// one of a window, and one removal in a hundred or so that its window lets
// through fails on the whole board and is found by halving its batch: the
// whole-board checks were four fifths of the time at 252 x 252. Wider
// windows let fewer of those through (at 252 x 252 easy, 547 whole-board
// checks instead of 1,235) for a little more per window; on smaller boards
// the windows' cost outweighs it. Hard boards, whose whole-board checks
// run trials, gain from wider ones still.
constexpr int LargeFrom = 100 * 100;
constexpr int LargeWindowRadius = 14;
constexpr size_t LargeBatchSize = 32;
constexpr int LargeHardWindowRadius = 20;
constexpr size_t LargeHardBatchSize = 64;
// Hard boards of at least this many cells (10 x 10 and up) rank their lamps
// flat (see TDraft::Flat): ranked by count, one attempt in three or so came
// out settled by pairs combined through a third cell, and each attempt on
// 17 x 17 costs a tenth of a second or more. Smaller ones, whose attempts
// cost little, keep the ranking by count and the puzzles they had.
constexpr int FlatFrom = 100;

enum class TOutcome : uint8_t { Solved, Stuck, Broken, Spent };

// How far the deductions go: the levels of the grade, level 2 with or
// without its pairs of constraints (tried, as in the grader, once the rest
// of level 2 is quiet).
struct TDepth {
  int Level;
  bool Pairs = true;
};

// A normal puzzle that one constraint at a time solves is made again: on a
// board of at least this many rows and columns always (two constraints
// meet on every such board within a few attempts), on a smaller one this
// many times before it is taken (there two constraints seldom meet).
constexpr int PairsFromSide = 8;
constexpr int MaxWithoutPairs = 12;

bool NeedsPairs(TRule Hardest) {
  return Hardest == TRule::rlNumberPair || Hardest == TRule::rlNumberLighter ||
         Hardest == TRule::rlLighterPair;
}

// The four directions from a cell: up, down, left, right.
constexpr std::pair<int, int> Steps[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// Sets the cell one way and propagates under Rules; true when that runs into
// a contradiction. The state is left as it was. With Holds, a trial without
// contradiction marks what it set there (bit 1 a lamp, bit 2 empty).
bool TrialFails(TState& S, int Cell, bool Lamp, TState::TRules Rules,
                std::vector<uint8_t>* Holds = nullptr) {
  const TState::TRules Outer = S.Rules();
  S.SetRules(Rules);
  const size_t M = S.Mark();
  const bool Fails = !(Lamp ? S.Place(Cell) : S.Exclude(Cell)) || !S.Propagate();
  if (!Fails && Holds)
    for (size_t i = M; i < S.Mark(); ++i) {
      const int c = S.Changed(i);
      (*Holds)[static_cast<size_t>(c)] |= S.Known(c) == TKnown::Lamp ? 1 : 2;
    }
  S.Undo(M);
  S.SetRules(Outer);
  return Fails;
}

// Level 2's pairs of constraints, each conclusion applied (with the rules of
// levels 1-2 propagated) as soon as it is found. Stuck when that is all;
// Solved never: the caller goes on from the cells settled.
TOutcome ApplyPairs(TState& S, TBudgetClock& Clock) {
  TPairSweep Sweep(S.Layout());
  std::vector<std::pair<int32_t, TKnown>> Agreed;
  bool Broken = false;
  const TPairSweep::TEnd End = Sweep.Run(
      S, Clock, [&](const TState::TWays&, const TState::TWays&, const std::vector<TCellRef>&) {
        // The propagation tries number patterns, which reuse S.Agreed().
        Agreed = S.Agreed();
        for (const auto& [Cell, Value] : Agreed)
          if (!(Value == TKnown::Lamp ? S.Place(Cell) : S.Exclude(Cell))) break;
        Broken = !S.Propagate();
        return !Broken;
      });
  if (End == TPairSweep::TEnd::Spent) return TOutcome::Spent;
  return End == TPairSweep::TEnd::Contradiction ? TOutcome::Broken : TOutcome::Stuck;
}

// The deductions of levels 1..Depth applied until none is left: the
// cells GradePuzzle settles with them, reached in another order (every
// deduction stays true as more becomes known, so the order does not change
// where they end). Levels 1 and the trial-free part of 2 run as the state's
// propagation; the trials of level 2 (a lamp, nothing propagated) and of
// level 3 (either value, levels 1-2 propagated) go round the unknown cells,
// each deduction applied as soon as it is found. Level 3 takes one pass over
// the board and hands back to the cheaper trials, rather than one cell at a
// time: on a large board with many places that need it, each handing back
// costs a round of the whole board. The pairs of level 2 come once the
// rest of level 2 is quiet. Lamps: the solution the puzzle is made around,
// by the grid cells of S's layout: a cell set as it has it cannot run into
// a contradiction, so only the other value of each cell is tried (what
// such a trial implies holds in that solution, so the values it would
// mark as held are never tried either).
TOutcome Deduce(TState& S, TDepth Depth, TBudgetClock& Clock, const TLamps& Lamps) {
  const int MaxLevel = Depth.Level;
  S.ListUnlit(false);  // no search runs on these states
  // Level 1 first: the number patterns are then tried only where it left
  // something open.
  S.SetRules(Level1Rules);
  if (Clock.Expired()) return TOutcome::Spent;
  if (!S.Settle()) return TOutcome::Broken;
  if (MaxLevel >= 2) {
    S.SetRules(Level2Rules);
    if (!S.Settle()) return TOutcome::Broken;
  }
  const int NWhite = S.Layout().NWhite();
  const auto InSolution = [&](int w) {
    return Lamps[static_cast<size_t>(S.Layout().White(w).Grid)] != 0;
  };
  int Next2 = 0;
  std::vector<uint8_t> Holds;
  while (S.NUnknown() > 0) {
    if (MaxLevel < 2) return TOutcome::Stuck;
    for (int Quiet = 0; Quiet < NWhite && S.NUnknown() > 0; ++Quiet, Next2 = (Next2 + 1) % NWhite) {
      if (S.Known(Next2) != TKnown::Unknown) continue;
      if (!Clock.TakeNode()) return TOutcome::Spent;
      if (InSolution(Next2) || !TrialFails(S, Next2, true, NoRules)) continue;
      if (!S.Exclude(Next2) || !S.Propagate()) return TOutcome::Broken;
      Quiet = 0;
    }
    if (S.NUnknown() == 0) break;
    // The propagation tries the patterns of the numbers near each change,
    // but a pattern can also hang on cells far away: once the trials are
    // quiet, every number's patterns are tried again.
    const int Before = S.NUnknown();
    if (!S.Settle()) return TOutcome::Broken;
    if (S.NUnknown() < Before) continue;
    if (Depth.Pairs) {
      const TOutcome Outcome = ApplyPairs(S, Clock);
      if (Outcome != TOutcome::Stuck) return Outcome;
      if (S.NUnknown() < Before) continue;
    }
    if (MaxLevel < 3) break;
    bool Found = false;
    // A value that a trial without contradiction implied cannot fail on
    // its own (what it implies is part of what that trial implied) as long
    // as the state stays as it is: it is not tried.
    Holds.assign(static_cast<size_t>(NWhite), 0);
    for (int w = 0; w < NWhite; ++w) {
      if (S.Known(w) != TKnown::Unknown) continue;
      if (!Clock.TakeNode()) return TOutcome::Spent;
      for (const bool Lamp : {true, false}) {
        if (Lamp == InSolution(w) || Holds[static_cast<size_t>(w)] & (Lamp ? 1 : 2)) continue;
        if (!TrialFails(S, w, Lamp, Level2Rules, &Holds)) continue;
        if (!(Lamp ? S.Exclude(w) : S.Place(w)) || !S.Propagate()) return TOutcome::Broken;
        std::fill(Holds.begin(), Holds.end(), 0);
        Found = true;
        break;
      }
    }
    if (!Found) break;
  }
  return S.NUnknown() == 0 ? TOutcome::Solved : TOutcome::Stuck;
}

// A puzzle being made and the solution it is made around.
struct TDraft {
  TPuzzle P;
  TLamps Lamps;
  // Lamps beside two or three pillars ranked no higher than those beside
  // one: for a hard puzzle, whose numbers should leave some place that only
  // a trial settles. Ranked by the count, the corner lamps make numbers that
  // the pairs of level 2 almost always see through, and most hard attempts
  // were thrown away; ranked alike, the layout keeps the same share of
  // pillars and numbers.
  bool Flat = false;

  size_t Size() const { return P.Cells.size(); }
  size_t Mirror(size_t i) const { return Size() - 1 - i; }
  bool Inside(int r, int c) const { return r >= 0 && r < P.Rows && c >= 0 && c < P.Cols; }
  bool White(int r, int c) const {  // 0-based
    return Inside(r, c) && P.Cells[static_cast<size_t>(r * P.Cols + c)] == TPuzzle::White;
  }

  // Lamps on unlit white cells until every white cell is lit: cells beside
  // more pillars first (or, when Flat, beside any), in random order among
  // equals. Lamps that touch pillars make numbers that pin them down, so far
  // fewer pillars are needed before the numbers leave one solution.
  void LightAll(TRandom& Rng) {
    std::vector<uint8_t> Lit = LitCells(P, Lamps);
    std::vector<size_t> Order;
    for (size_t i = 0; i < Size(); ++i)
      if (P.Cells[i] == TPuzzle::White && !Lit[i]) Order.push_back(i);
    Rng.Shuffle(Order);
    std::vector<uint8_t> Pillars(Size(), 0);
    for (const size_t i : Order) {
      const int r = static_cast<int>(i) / P.Cols, c = static_cast<int>(i) % P.Cols;
      for (const auto& [dr, dc] : Steps)
        if (Inside(r + dr, c + dc) && !White(r + dr, c + dc)) ++Pillars[i];
      if (Flat) Pillars[i] = std::min<uint8_t>(Pillars[i], 1);
    }
    std::stable_sort(Order.begin(), Order.end(),
                     [&](size_t A, size_t B) { return Pillars[A] > Pillars[B]; });
    LightInOrder(P, Order, Lamps, Lit);
  }

  // The lamps beside the pillar at i.
  uint8_t NumberOf(size_t i) const {
    const int r = static_cast<int>(i) / P.Cols, c = static_cast<int>(i) % P.Cols;
    int Around = 0;
    for (const auto& [dr, dc] : Steps)
      if (White(r + dr, c + dc)) Around += Lamps[static_cast<size_t>((r + dr) * P.Cols + c + dc)];
    return static_cast<uint8_t>(Around);
  }

  // Every pillar numbered with the lamps beside it.
  void NumberAll() {
    for (size_t i = 0; i < Size(); ++i)
      if (P.Cells[i] != TPuzzle::White) P.Cells[i] = NumberOf(i);
  }

  void MakePillar(size_t i) {
    for (const size_t j : {i, Mirror(i)}) {
      P.Cells[j] = 5;
      Lamps[j] = 0;
    }
  }

  bool Crowded() const {
    const auto Pillars = std::count_if(P.Cells.begin(), P.Cells.end(),
                                       [](uint8_t c) { return c != TPuzzle::White; });
    return static_cast<double>(Pillars) >
           MaxPillarShare * static_cast<double>(Size()) + PillarSlack;
  }
};

// Pillars on random cells in mirrored pairs, lamps lighting every white cell,
// every pillar numbered from them.
TDraft RandomDraft(int Rows, int Cols, bool Flat, TRandom& Rng) {
  TDraft D;
  D.Flat = Flat;
  D.P.Rows = static_cast<int16_t>(Rows);
  D.P.Cols = static_cast<int16_t>(Cols);
  D.P.Cells.assign(static_cast<size_t>(Rows) * static_cast<size_t>(Cols), TPuzzle::White);
  D.Lamps.assign(D.Size(), 0);
  // A fixed count of pairs keeps small boards from coming out bare or crowded.
  std::vector<size_t> Half;
  for (size_t i = 0; i <= D.Mirror(i) && i < D.Size(); ++i) Half.push_back(i);
  Rng.Shuffle(Half);
  const auto Pairs = static_cast<size_t>(PillarShare * static_cast<double>(D.Size()) / 2 + 0.5);
  for (size_t k = 0; k < std::min(Pairs, Half.size()); ++k) D.MakePillar(Half[k]);
  D.LightAll(Rng);
  D.NumberAll();
  return D;
}

// The grid cells the deductions leave unknown are where a layout is short of
// information. They fall into groups, two cells joined when they share a row
// run or a column run: one cell of each group, at random, becomes a pillar
// with its mirror cell (taking any lamp off them); the lamps are topped up to
// light the board again and every pillar renumbered.
bool AddPillars(TDraft& D, const std::vector<size_t>& Unknown, TRandom& Rng) {
  std::vector<size_t> Parent(D.Size());
  const auto Find = [&](size_t i) {
    while (Parent[i] != i) i = Parent[i] = Parent[Parent[i]];
    return i;
  };
  std::vector<uint8_t> Open(D.Size(), 0);
  for (const size_t i : Unknown) {
    Open[i] = 1;
    Parent[i] = i;
  }
  const int Rows = D.P.Rows, Cols = D.P.Cols;
  // Along each run, each unknown cell joins the one before it.
  const auto JoinRuns = [&](int Lines, int Length, auto&& Index) {
    for (int a = 0; a < Lines; ++a) {
      size_t Last = SIZE_MAX;
      for (int b = 0; b < Length; ++b) {
        const size_t i = Index(a, b);
        if (D.P.Cells[i] != TPuzzle::White) Last = SIZE_MAX;
        if (!Open[i]) continue;
        if (Last != SIZE_MAX) Parent[Find(i)] = Find(Last);
        Last = i;
      }
    }
  };
  JoinRuns(Rows, Cols, [&](int r, int c) { return static_cast<size_t>(r * Cols + c); });
  JoinRuns(Cols, Rows, [&](int c, int r) { return static_cast<size_t>(r * Cols + c); });

  std::vector<size_t> Order = Unknown;
  Rng.Shuffle(Order);
  std::vector<uint8_t> Done(D.Size(), 0);
  bool Added = false;
  for (const size_t i : Order) {
    const size_t Group = Find(i);
    if (Done[Group] || D.P.Cells[i] != TPuzzle::White) continue;
    Done[Group] = 1;
    D.MakePillar(i);
    Added = true;
  }
  if (!Added) return false;
  D.LightAll(Rng);
  D.NumberAll();
  return true;
}

// The white cells near one pillar, as a board of their own: what the
// deductions make of them there is what they make of them on the whole board
// once every other cell is known from the solution. The board holds the
// open cells (within Radius of the pillar, both ways), their row and column
// runs, and for each known empty cell among those the cells up to the known
// lamp that lights it along its other run; everything else becomes a pillar
// without a number, and each number is lessened by the lamps it loses.
// More is known there than on the whole board, so a board whose deductions
// reach the solution reaches it in every window too: a window that gets
// stuck shows cheaply that the whole board does.
class TWindow {
 public:
  void Build(const TPuzzle& P, const TLamps& Lamps, size_t Center, int Radius) {
    const int Rows = P.Rows, Cols = P.Cols;
    if (InSet_.size() != P.Cells.size()) {
      InSet_.assign(P.Cells.size(), 0);
      IsOpen_.assign(P.Cells.size(), 0);
    }
    for (const size_t i : Cells_) InSet_[i] = IsOpen_[i] = 0;
    Cells_.clear();
    const auto White = [&](int r, int c) {
      return r >= 0 && r < Rows && c >= 0 && c < Cols &&
             P.Cells[static_cast<size_t>(r * Cols + c)] == TPuzzle::White;
    };
    const auto Add = [&](size_t i) {
      if (!InSet_[i]) {
        InSet_[i] = 1;
        Cells_.push_back(i);
      }
    };
    const int R0 = static_cast<int>(Center) / Cols, C0 = static_cast<int>(Center) % Cols;
    for (int r = std::max(0, R0 - Radius); r <= std::min(Rows - 1, R0 + Radius); ++r) {
      for (int c = std::max(0, C0 - Radius); c <= std::min(Cols - 1, C0 + Radius); ++c) {
        if (!White(r, c)) continue;
        const size_t i = static_cast<size_t>(r * Cols + c);
        Add(i);
        IsOpen_[i] = 1;
      }
    }
    const size_t NOpen = Cells_.size();
    for (size_t k = 0; k < NOpen; ++k) ForEachLitFrom(P, Cells_[k], Add);
    const size_t NRuns = Cells_.size();
    for (size_t k = NOpen; k < NRuns; ++k) {
      if (Lamps[Cells_[k]]) continue;
      const int r0 = static_cast<int>(Cells_[k]) / Cols, c0 = static_cast<int>(Cells_[k]) % Cols;
      for (const auto& [dr, dc] : Steps) {
        int r = r0 + dr, c = c0 + dc;
        while (White(r, c) && !Lamps[static_cast<size_t>(r * Cols + c)]) r += dr, c += dc;
        if (!White(r, c) || IsOpen_[static_cast<size_t>(r * Cols + c)]) continue;
        for (int y = r0 + dr, x = c0 + dc;; y += dr, x += dc) {
          Add(static_cast<size_t>(y * Cols + x));
          if (y == r && x == c) break;
        }
      }
    }

    int Top = Rows, Bottom = -1, Left = Cols, Right = -1;
    for (const size_t i : Cells_) {
      const int r = static_cast<int>(i) / Cols, c = static_cast<int>(i) % Cols;
      Top = std::min(Top, r), Bottom = std::max(Bottom, r);
      Left = std::min(Left, c), Right = std::max(Right, c);
    }
    if (Cells_.empty()) Top = Bottom = R0, Left = Right = C0;
    Board_.Rows = static_cast<int16_t>(Bottom - Top + 1);
    Board_.Cols = static_cast<int16_t>(Right - Left + 1);
    Board_.Cells.clear();
    Marks_.clear();
    Lamps_.clear();
    for (int r = Top; r <= Bottom; ++r) {
      for (int c = Left; c <= Right; ++c) {
        const size_t i = static_cast<size_t>(r * Cols + c);
        uint8_t Cell = P.Cells[i];
        TKnown Mark = TKnown::Unknown;
        if (InSet_[i]) {
          if (!IsOpen_[i]) Mark = Lamps[i] ? TKnown::Lamp : TKnown::NoLamp;
        } else if (Cell == TPuzzle::White) {
          Cell = 5;
        } else if (Cell <= 4) {
          for (const auto& [dr, dc] : Steps) {
            const int y = r + dr, x = c + dc;
            if (White(y, x) && !InSet_[static_cast<size_t>(y * Cols + x)] &&
                Lamps[static_cast<size_t>(y * Cols + x)])
              --Cell;
          }
        }
        Board_.Cells.push_back(Cell);
        Marks_.push_back(Mark);
        Lamps_.push_back(Cell == TPuzzle::White ? Lamps[i] : 0);
      }
    }
  }

  const TPuzzle& Board() const { return Board_; }
  const TMarks& Marks() const { return Marks_; }
  // The solution on the window: the lamps of the whole board's on its
  // white cells.
  const TLamps& Lamps() const { return Lamps_; }

 private:
  std::vector<uint8_t> InSet_, IsOpen_;
  std::vector<size_t> Cells_;
  TPuzzle Board_;
  TMarks Marks_;
  TLamps Lamps_;
};

class TGenerator {
 public:
  TGenerator(const TGenerateRequest& Request, const TBudget& Budget, const TProgress& Progress)
      : Request_(Request),
        Budget_(Budget),
        Clock_(Budget),
        Bar_(Progress),
        Radius_(!Large(Request) ? WindowRadius
                : Request.Level == 3 ? LargeHardWindowRadius
                                     : LargeWindowRadius),
        Batch_(!Large(Request) ? BatchSize
               : Request.Level == 3 ? LargeHardBatchSize
                                    : LargeBatchSize) {}

  // Attempts with seeds drawn from the request's, until one makes a puzzle.
  std::optional<TGenerated> Run() {
    TRandom Seeds(Request_.Seed);
    while (!Clock_.Expired()) {
      TRandom Rng(Seeds.Next());
      std::optional<TGenerated> Made = Attempt(Rng);
      if (Made) {
        Bar_.Done();
        return Made;
      }
    }
    return std::nullopt;
  }

 private:
  // A layout and its solution; the layout repaired until the deductions of
  // the level asked for reach the solution with every pillar numbered; as
  // many numbers taken away as they allow. A board that the levels below
  // also settle, or that the grader does not confirm, is no
  // puzzle of this level: nothing. Nor, at level 2, is one that a player
  // solves with one constraint at a time, as long as the board has let
  // other attempts find a pair to reason about.
  std::optional<TGenerated> Attempt(TRandom& Rng) {
    const int Level = Request_.Level;
    // A hard puzzle is built and thinned with trials but without the pairs
    // of level 2: trials settle whatever pairs do, and a sweep of pairs
    // before every round of trials costs more than it saves there. The
    // pairs come in the check below, which must find the puzzle stuck
    // without a trial.
    const TDepth Asked{Level, Level != 3};
    const bool Flat = Level == 3 && Request_.Rows * Request_.Cols >= FlatFrom;
    TDraft D = RandomDraft(Request_.Rows, Request_.Cols, Flat, Rng);
    if (Repair(D, Asked, Rng) != TOutcome::Solved) return std::nullopt;
    Bar_.Set(0.1);
    if (!RemoveNumbers(D, Rng, Asked, 0.1, 0.85)) return std::nullopt;
    if (Level > 1 && Check(D, TDepth{Level - 1}) != TOutcome::Stuck) return std::nullopt;

    TGenerated Made;
    Made.Grade = GradePuzzle(D.P, Rest(), nullptr, &D.Lamps);
    if (!Made.Grade.LogicOnly || Made.Grade.Level != Level) return std::nullopt;
    if (Level == 2 && !NeedsPairs(Made.Grade.Hardest) &&
        (std::min(Request_.Rows, Request_.Cols) >= PairsFromSide ||
         WithoutPairs_++ < MaxWithoutPairs))
      return std::nullopt;
    Bar_.Set(0.95);
    // Deductions hold in every solution: the grader settling every cell
    // proves that the board has one, which is ours when our lamps solve it.
    if (!IsSolution(D.P, D.Lamps)) return std::nullopt;
    Made.Puzzle = std::move(D.P);
    Made.Solution = std::move(D.Lamps);
    return Made;
  }

  // The deductions up to Depth on a puzzle; with Unknown, the grid cells
  // they leave unknown.
  // The layout and state are kept from one check to the next: on the
  // largest boards making them anew cost a third of each check.
  TOutcome Check(const TDraft& D, TDepth Depth, std::vector<size_t>* Unknown = nullptr) {
    WholeLayout_.Assign(D.P);
    WholeState_.Reset();
    const TOutcome Outcome = Deduce(WholeState_, Depth, Clock_, D.Lamps);
    if (Unknown) {
      Unknown->clear();
      for (int w = 0; w < WholeLayout_.NWhite(); ++w)
        if (WholeState_.Known(w) == TKnown::Unknown)
          Unknown->push_back(static_cast<size_t>(WholeLayout_.White(w).Grid));
    }
    return Outcome;
  }

  // The same on the window around one pillar.
  TOutcome CheckNear(const TDraft& D, size_t Center, TDepth Depth) {
    Window_.Build(D.P, D.Lamps, Center, Radius_);
    NearLayout_.Assign(Window_.Board());
    NearState_.Reset();
    if (!NearState_.ApplyMarks(Window_.Marks())) return TOutcome::Broken;
    return Deduce(NearState_, Depth, Clock_, Window_.Lamps());
  }

  // Pillars are added where the deductions up to Depth get stuck on the
  // fully numbered board, until they reach the solution.
  TOutcome Repair(TDraft& D, TDepth Depth, TRandom& Rng) {
    std::vector<size_t> Unknown;
    for (int Round = 0; Round < MaxRepairs; ++Round) {
      const TOutcome Outcome = Check(D, Depth, &Unknown);
      if (Outcome != TOutcome::Stuck) return Outcome;
      if (!AddPillars(D, Unknown, Rng) || D.Crowded()) break;
    }
    return TOutcome::Broken;
  }

  // Takes numbers away in random order as long as the deductions up to
  // Depth still reach the solution; false when the budget ran out. Each
  // removal is tried on its window first; those that pass there wait to be
  // checked on the whole board in batches. A number the window kept while
  // a removal was waiting that then proves wrong is tried again, so every
  // number left is needed once this ends.
  bool RemoveNumbers(TDraft& D, TRandom& Rng, TDepth Depth, double From, double To) {
    std::vector<size_t> Work = Numbers(D.P);
    Rng.Shuffle(Work);
    const size_t First = Work.size();
    std::vector<size_t> Kept;  // by the window since the last batch
    Pending_.clear();
    for (size_t Next = 0; Next < Work.size(); ++Next) {
      Bar_.Set(From + (To - From) * static_cast<double>(std::min(Next, First)) /
                          static_cast<double>(First));
      const size_t i = Work[Next];
      const uint8_t Was = D.P.Cells[i];
      D.P.Cells[i] = 5;
      const TOutcome Outcome = CheckNear(D, i, Depth);
      if (Outcome == TOutcome::Spent) return false;
      if (Outcome == TOutcome::Solved) {
        Pending_.emplace_back(i, Was);
      } else {
        D.P.Cells[i] = Was;
        Kept.push_back(i);
      }
      if (Pending_.size() < Batch_ && Next + 1 < Work.size())
        continue;
      const int Undone = Confirm(D, Depth);
      if (Undone < 0) return false;
      if (Undone > 0) Work.insert(Work.end(), Kept.begin(), Kept.end());
      Kept.clear();
    }
    return true;
  }

  // The waiting removals, made on P, checked on the whole board; those up to
  // the first that breaks it stay, that one is undone, and the rest are
  // checked again. The count of those undone, or -1 when the budget ran out.
  int Confirm(TDraft& D, TDepth Depth) {
    TPuzzle& P = D.P;
    const auto Set = [&](size_t Count, bool Remove) {
      for (size_t k = 0; k < Count; ++k)
        P.Cells[Pending_[k].first] = Remove ? 5 : Pending_[k].second;
    };
    int Undone = 0;
    while (!Pending_.empty()) {
      TOutcome Outcome = Check(D, Depth);
      if (Outcome == TOutcome::Spent) return -1;
      if (Outcome == TOutcome::Solved) {
        Pending_.clear();
        break;
      }
      // With the first Good removals made the board passes; with the first
      // Bad + 1 it fails.
      Set(Pending_.size(), false);
      size_t Good = 0, Bad = Pending_.size() - 1;
      while (Good < Bad) {
        const size_t Mid = (Good + Bad) / 2;
        Set(Mid + 1, true);
        Outcome = Check(D, Depth);
        Set(Mid + 1, false);
        if (Outcome == TOutcome::Spent) return -1;
        if (Outcome == TOutcome::Solved)
          Good = Mid + 1;
        else
          Bad = Mid;
      }
      Set(Good, true);
      ++Undone;
      Pending_.erase(Pending_.begin(), Pending_.begin() + static_cast<std::ptrdiff_t>(Good) + 1);
      Set(Pending_.size(), true);
    }
    return Undone;
  }

  static std::vector<size_t> Numbers(const TPuzzle& P) {
    std::vector<size_t> Found;
    for (size_t i = 0; i < P.Cells.size(); ++i)
      if (P.Cells[i] <= 4) Found.push_back(i);
    return Found;
  }

  // What is left of the budget, for the solver's own entry points.
  TBudget Rest() const {
    TBudget B = Budget_;
    B.Seconds = Clock_.SecondsLeft();
    B.Nodes = Budget_.Nodes - std::min(Budget_.Nodes, Clock_.Nodes());
    return B;
  }

  const TGenerateRequest& Request_;
  const TBudget& Budget_;
  TBudgetClock Clock_;
  TProgressBar Bar_;
  static bool Large(const TGenerateRequest& R) { return R.Rows * R.Cols >= LargeFrom; }
  const int Radius_;    // of the windows
  const size_t Batch_;  // removals checked on the whole board at once
  TWindow Window_;
  TLayout WholeLayout_, NearLayout_;
  TState WholeState_{WholeLayout_}, NearState_{NearLayout_};
  std::vector<std::pair<size_t, uint8_t>> Pending_;  // removals not yet confirmed: cell, number
  int WithoutPairs_ = 0;  // normal puzzles made so far that needed no pair
};

}  // namespace

std::optional<TGenerated> GeneratePuzzle(const TGenerateRequest& Request, const TBudget& Budget,
                                         const TProgress& Progress) {
  if (Request.Rows < 1 || Request.Rows > MaxBoardSize || Request.Cols < 1 ||
      Request.Cols > MaxBoardSize)
    throw std::invalid_argument("a board of " + std::to_string(Request.Rows) + " x " +
                                std::to_string(Request.Cols) + " cannot be made");
  if (Request.Level < 1 || Request.Level > 3)
    throw std::invalid_argument("no level " + std::to_string(Request.Level));
  return TGenerator(Request, Budget, Progress).Run();
}

}  // namespace velutorim
