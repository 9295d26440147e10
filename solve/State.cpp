// SPDX-License-Identifier: MIT
#include "solve/State.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <string>

namespace velutorim {

namespace {
template <typename T>
T& At(std::vector<T>& V, int I) {
  return V[static_cast<size_t>(I)];
}
template <typename T>
const T& At(const std::vector<T>& V, int I) {
  return V[static_cast<size_t>(I)];
}
}  // namespace

TState::TState(const TLayout& Layout) : L_(Layout) {
  Reset();
}

void TState::Reset() {
  Rules_ = TRules{};
  Clock_ = nullptr;
  InPattern_ = false;
  ListUnlit_ = true;
  StampNow_ = 0;
  CausesKnown_ = true;
  CauseNow_ = 0;
  Level_ = 0;
  Conflict_ = TConflict::None;
  ConflictAt_ = TCellRef{0, 0};
  ConflictAnchor_ = -1;
  Trail_.clear();
  Queue_.clear();
  PatternQueue_.clear();
  Agreed_.clear();
  CauseLists_.clear();
  CausePool_.clear();
  TrialCauses_.clear();
  const size_t W = static_cast<size_t>(L_.NWhite());
  const size_t S = static_cast<size_t>(L_.NSegs());
  const size_t N = static_cast<size_t>(L_.NNumbers());
  Known_.assign(W, TKnown::Unknown);
  SegUnknown_.resize(S);
  for (int s = 0; s < L_.NSegs(); ++s)
    At(SegUnknown_, s) = static_cast<int32_t>(L_.SegEnd(s) - L_.SegBegin(s));
  SegLamp_.assign(S, -1);
  NumLamps_.assign(N, 0);
  NumUnknown_.resize(N);
  for (int n = 0; n < L_.NNumbers(); ++n) {
    int Count = 0;
    for (const int32_t c : L_.Number(n).Cells) Count += c >= 0 ? 1 : 0;
    At(NumUnknown_, n) = static_cast<uint8_t>(Count);
  }
  Unlit_.resize(W);
  UnlitPos_.resize(W);
  for (size_t i = 0; i < W; ++i) Unlit_[i] = UnlitPos_[i] = static_cast<int32_t>(i);
  NUnlit_ = L_.NWhite();
  NUnknown_ = L_.NWhite();
  // Each cell changes at most once between a mark and its undo.
  Trail_.reserve(W);
  Queue_.reserve(S + N);
  Queued_.assign(S + N, 0);
  PatternQueue_.reserve(N);
  PatternQueued_.assign(N, 0);
  Agreed_.reserve(W);
  Joint_.Agreed.reserve(W);
  // A pair of ways meets at most one conflict: at most 6 x 6 of them.
  Joint_.Because.reserve(36);
  Stamp_.assign(W, 0);
  StampValue_.assign(W, TKnown::Unknown);
  CauseLists_.reserve(W + 1);
  CausePool_.reserve(8 * W + 256);
  TrialCauses_.reserve(W);
  CauseSeen_.assign(W, 0);
  Records_.assign(W, TRecord{-1, 0, 0, TWhy::Given});
}

int TState::Candidate(int Cell, int K) const {
  const TLayout::TWhite& W = L_.White(Cell);
  for (const int32_t* p = L_.SegBegin(W.RowSeg); p != L_.SegEnd(W.RowSeg); ++p)
    if (Known(*p) == TKnown::Unknown && K-- == 0) return *p;
  for (const int32_t* p = L_.SegBegin(W.ColSeg); p != L_.SegEnd(W.ColSeg); ++p)
    if (*p != Cell && Known(*p) == TKnown::Unknown && K-- == 0) return *p;
  return -1;
}

void TState::QueueNumbersOf(int Cell) {
  const TLayout::TWhite& W = L_.White(Cell);
  for (int k = 0; k < W.NNumbers; ++k) {
    const int n = W.Numbers[static_cast<size_t>(k)];
    if (At(PatternQueued_, n)) continue;
    At(PatternQueued_, n) = 1;
    PatternQueue_.push_back(n);
  }
}

void TState::ClearQueue() {
  for (const int32_t Item : Queue_) At(Queued_, Item) = 0;
  Queue_.clear();
  if (!InPattern_) {
    for (const int32_t n : PatternQueue_) At(PatternQueued_, n) = 0;
    PatternQueue_.clear();
  }
}

void TState::ListUnlit(bool On) {
  if (On && !ListUnlit_) {
    ListUnlit_ = true;
    RelistUnlit();
  }
  ListUnlit_ = On;
}

// The unlit cells first, the lit ones after. The lamps on the trail took
// their cells out of another list: undoing one of them lists anew.
void TState::RelistUnlit() {
  int32_t N = 0;
  for (int w = 0; w < L_.NWhite(); ++w)
    if (!Lit(w)) {
      At(Unlit_, N) = w;
      At(UnlitPos_, w) = N++;
    }
  NUnlit_ = N;
  for (int w = 0; w < L_.NWhite(); ++w)
    if (Lit(w)) {
      At(Unlit_, N) = w;
      At(UnlitPos_, w) = N++;
    }
  for (TEntry& E : Trail_)
    if (Known(E.Cell) == TKnown::Lamp) E.Unlit = -1;
}

void TState::TakeUnlit(int Cell) {
  const int32_t Pos = At(UnlitPos_, Cell);
  const int32_t Last = At(Unlit_, NUnlit_ - 1);
  At(Unlit_, Pos) = Last;
  At(UnlitPos_, Last) = Pos;
  At(Unlit_, NUnlit_ - 1) = Cell;
  At(UnlitPos_, Cell) = NUnlit_ - 1;
  --NUnlit_;
}

void TState::SetEmpty(int Cell, TWhy Why, int Anchor) {
  Record(Cell, Why, Anchor);
  At(Known_, Cell) = TKnown::NoLamp;
  Trail_.push_back({Cell, 0});
  --NUnknown_;
  const TLayout::TWhite& W = L_.White(Cell);
  for (const int32_t Seg : {W.RowSeg, W.ColSeg}) {
    const int32_t Left = --At(SegUnknown_, Seg);
    // Only a segment with at most two unknown cells can hold a cell with one
    // or no lighter left (the cell's own segments share it when it is unknown).
    if (Left <= 2 && At(SegLamp_, Seg) < 0) Queue(Seg);
  }
  for (int k = 0; k < W.NNumbers; ++k) {
    const int n = W.Numbers[static_cast<size_t>(k)];
    --At(NumUnknown_, n);
    if (At(NumLamps_, n) + At(NumUnknown_, n) < L_.Number(n).Count)
      Fail(TConflict::Starved, L_.NumberRef(n), n);
    Queue(L_.NSegs() + n);
  }
  QueuePatterns(Cell);
}

bool TState::Settable(int Cell, TKnown Value) {
  if (Failed()) return false;
  const TKnown Was = Known(Cell);
  if (Was == TKnown::Unknown) return true;
  if (Was != Value) Fail(TConflict::Clash, L_.Ref(Cell), Cell);
  return false;
}

bool TState::Exclude(int Cell, TWhy Why, int Anchor) {
  if (Settable(Cell, TKnown::NoLamp)) SetEmpty(Cell, Why, Anchor);
  return !Failed();
}

bool TState::Place(int Cell, TWhy Why, int Anchor) {
  if (!Settable(Cell, TKnown::Lamp)) return !Failed();
  // An unknown cell is unlit: every cell a lamp lights is set empty at once.
  Record(Cell, Why, Anchor);
  At(Known_, Cell) = TKnown::Lamp;
  const size_t Entry = Trail_.size();
  Trail_.push_back({Cell, 0});
  --NUnknown_;
  const TLayout::TWhite& W = L_.White(Cell);
  --At(SegUnknown_, W.RowSeg);
  --At(SegUnknown_, W.ColSeg);
  for (int k = 0; k < W.NNumbers; ++k) {
    const int n = W.Numbers[static_cast<size_t>(k)];
    ++At(NumLamps_, n);
    --At(NumUnknown_, n);
    if (At(NumLamps_, n) > L_.Number(n).Count) Fail(TConflict::Overfull, L_.NumberRef(n), n);
    Queue(L_.NSegs() + n);
  }
  // The cells this lamp lights leave the unlit set; a cell already lit along
  // its other segment is not in it.
  int32_t Taken = 0;
  At(SegLamp_, W.RowSeg) = Cell;
  if (ListUnlit_)
    for (const int32_t* p = L_.SegBegin(W.RowSeg); p != L_.SegEnd(W.RowSeg); ++p)
      if (At(SegLamp_, L_.White(*p).ColSeg) < 0) TakeUnlit(*p), ++Taken;
  At(SegLamp_, W.ColSeg) = Cell;
  if (ListUnlit_)
    for (const int32_t* p = L_.SegBegin(W.ColSeg); p != L_.SegEnd(W.ColSeg); ++p)
      if (At(SegLamp_, L_.White(*p).RowSeg) < 0) TakeUnlit(*p), ++Taken;
  Trail_[Entry].Unlit = ListUnlit_ ? Taken : -1;
  QueuePatterns(Cell);
  if (Failed()) return false;
  for (const int32_t Seg : {W.RowSeg, W.ColSeg})
    for (const int32_t* p = L_.SegBegin(Seg); p != L_.SegEnd(Seg); ++p)
      if (Known(*p) == TKnown::Unknown) SetEmpty(*p, TWhy::Lit, Cell);
  return !Failed();
}

void TState::Undo(size_t Mark) {
  bool Relist = false;
  while (Trail_.size() > Mark) {
    const TEntry E = Trail_.back();
    Trail_.pop_back();
    const TKnown Was = Known(E.Cell);
    At(Known_, E.Cell) = TKnown::Unknown;
    ++NUnknown_;
    const TLayout::TWhite& W = L_.White(E.Cell);
    ++At(SegUnknown_, W.RowSeg);
    ++At(SegUnknown_, W.ColSeg);
    for (int k = 0; k < W.NNumbers; ++k) {
      const int n = W.Numbers[static_cast<size_t>(k)];
      ++At(NumUnknown_, n);
      if (Was == TKnown::Lamp) --At(NumLamps_, n);
    }
    if (Was == TKnown::Lamp) {
      // The cells it took out of the unlit set lie just past its end, the
      // latest taken first: counting them back in restores the set.
      At(SegLamp_, W.RowSeg) = -1;
      At(SegLamp_, W.ColSeg) = -1;
      if (E.Unlit >= 0)
        NUnlit_ += E.Unlit;
      else
        Relist = true;  // placed while the list was not kept
    }
  }
  if (Relist && ListUnlit_) RelistUnlit();
  while (!CauseLists_.empty() && CauseLists_.back().TrailPos >= static_cast<int32_t>(Mark))
    CauseLists_.pop_back();
  CausePool_.resize(CauseLists_.empty() ? 0 : static_cast<size_t>(CauseLists_.back().End));
  Conflict_ = TConflict::None;
  ClearQueue();
}

bool TState::ApplyMarks(const TMarks& Marks) {
  if (Marks.empty()) return !Failed();
  if (Marks.size() != static_cast<size_t>(L_.Rows()) * static_cast<size_t>(L_.Cols()))
    throw std::invalid_argument("the marks have " + std::to_string(Marks.size()) +
                                " cells for a board of " + std::to_string(L_.Rows()) + " x " +
                                std::to_string(L_.Cols()));
  for (int w = 0; w < L_.NWhite() && !Failed(); ++w) {
    const TKnown K = Marks[static_cast<size_t>(L_.White(w).Grid)];
    if (K == TKnown::Lamp)
      Place(w);
    else if (K == TKnown::NoLamp)
      Exclude(w);
  }
  return !Failed();
}

bool TState::Settle() {
  if (Failed()) return false;
  for (int s = 0; s < L_.NSegs(); ++s)
    if (At(SegLamp_, s) < 0 && At(SegUnknown_, s) <= 2) Queue(s);
  for (int n = 0; n < L_.NNumbers(); ++n) Queue(L_.NSegs() + n);
  if (Rules_.Pattern)
    for (int n = 0; n < L_.NNumbers(); ++n)
      if (!At(PatternQueued_, n)) {
        At(PatternQueued_, n) = 1;
        PatternQueue_.push_back(n);
      }
  return Propagate();
}

bool TState::Propagate() {
  const bool Polls = Clock_ && !InPattern_;
  for (;;) {
    while (!Queue_.empty() && !Failed()) {
      if (Polls && Clock_->Expired()) {
        Fail(TConflict::Stopped, ConflictAt_, -1);
        break;
      }
      const int Item = Queue_.back();
      Queue_.pop_back();
      At(Queued_, Item) = 0;
      if (Item < L_.NSegs())
        CheckSeg(Item);
      else
        CheckNumber(Item - L_.NSegs());
    }
    if (Failed()) break;
    if (!Rules_.Pattern || InPattern_ || PatternQueue_.empty()) return true;
    if (Polls && Clock_->Expired()) {
      Fail(TConflict::Stopped, ConflictAt_, -1);
      break;
    }
    const int n = PatternQueue_.back();
    PatternQueue_.pop_back();
    At(PatternQueued_, n) = 0;
    if (!RunPattern(n)) break;
  }
  ClearQueue();
  return false;
}

std::vector<int32_t> TState::ConflictTrail(size_t Mark) const {
  std::vector<int32_t> Out;
  const int32_t From = static_cast<int32_t>(Mark);
  std::vector<uint8_t> Needed(Trail_.size() - Mark, 0);
  std::vector<int32_t> Work;
  const auto Need = [&](int Cell) {
    const int32_t Pos = Records_[static_cast<size_t>(Cell)].Pos;
    if (Pos < From || Pos >= static_cast<int32_t>(Trail_.size()) ||
        Trail_[static_cast<size_t>(Pos)].Cell != Cell)
      return;
    uint8_t& Seen = Needed[static_cast<size_t>(Pos - From)];
    if (Seen) return;
    Seen = 1;
    Work.push_back(Cell);
  };
  if (!Failed() || Trail_.size() <= Mark || !ForEachConflictCause(Need)) return Out;
  Need(Trail_[Mark].Cell);
  while (!Work.empty()) {
    const int Cell = Work.back();
    Work.pop_back();
    ForEachCause(Cell, Need);
  }
  for (size_t i = 0; i < Needed.size(); ++i)
    if (Needed[i]) Out.push_back(Trail_[Mark + i].Cell);
  return Out;
}

// The unlit cells of a segment with few unknown cells left: none to light one
// is a contradiction, one must hold a lamp.
void TState::CheckSeg(int Seg) {
  for (const int32_t* p = L_.SegBegin(Seg); p != L_.SegEnd(Seg); ++p) {
    if (At(SegLamp_, Seg) >= 0 || Failed()) return;
    const int X = *p;
    if (Lit(X)) continue;
    const int Count = Candidates(X);
    if (Count == 0) {
      Fail(TConflict::Dark, L_.Ref(X), X);
      return;
    }
    if (Rules_.Level1 &&
        OnlyLighterRule(X, [&](int Y, bool, TWhy Why) { return Place(Y, Why, X); }))
      continue;
    if (Count == 2 && Rules_.Direct && Known(X) != TKnown::Unknown) TryDarken(X);
  }
}

// X is unlit and empty, with one candidate A along its row and one B along
// its column. A lamp on the cell that sees both would leave X dark.
void TState::TryDarken(int X) {
  const TLayout::TWhite& W = L_.White(X);
  if (SegUnknown(W.RowSeg) != 1) return;
  const int A = Candidate(X, 0);
  const int B = Candidate(X, 1);
  const int Y = L_.WhiteAt(L_.White(B).Row, L_.White(A).Col);
  if (Y < 0 || Known(Y) != TKnown::Unknown) return;
  if (L_.White(Y).ColSeg == L_.White(A).ColSeg && L_.White(Y).RowSeg == L_.White(B).RowSeg)
    SetEmpty(Y, TWhy::Darken, X);
}

void TState::CheckNumber(int n) {
  const TLayout::TNumber& Num = L_.Number(n);
  const int Lamps = At(NumLamps_, n), Unknown = At(NumUnknown_, n);
  if (Lamps > Num.Count) return Fail(TConflict::Overfull, L_.NumberRef(n), n);
  if (Lamps + Unknown < Num.Count) return Fail(TConflict::Starved, L_.NumberRef(n), n);
  if (Unknown == 0) return;
  if (Rules_.Level1 && NumberRule(n, [&](int c, bool Lamp, TWhy Why) {
        return Lamp ? Place(c, Why, n) : Exclude(c, Why, n);
      }))
    return;
  if (Rules_.Direct && Lamps + Unknown == Num.Count + 1) TryDiagonals(n);
}

// A number that can spare one of its unknown neighbours: a lamp on a diagonal
// cell that sees two of them would take both.
void TState::TryDiagonals(int n) {
  const TLayout::TNumber& Num = L_.Number(n);
  static constexpr int Pairs[4][2] = {{TLayout::nbUp, TLayout::nbLeft},
                                      {TLayout::nbUp, TLayout::nbRight},
                                      {TLayout::nbDown, TLayout::nbLeft},
                                      {TLayout::nbDown, TLayout::nbRight}};
  for (const auto& P : Pairs) {
    const int V = Num.Cells[static_cast<size_t>(P[0])];  // above or below
    const int H = Num.Cells[static_cast<size_t>(P[1])];  // left or right
    if (V < 0 || H < 0 || Known(V) != TKnown::Unknown || Known(H) != TKnown::Unknown) continue;
    const int D = L_.WhiteAt(L_.White(V).Row, L_.White(H).Col);
    if (D < 0 || Known(D) != TKnown::Unknown) continue;
    if (L_.White(D).RowSeg == L_.White(V).RowSeg && L_.White(D).ColSeg == L_.White(H).ColSeg)
      if (!Exclude(D, TWhy::Diagonal, n)) return;
  }
}

bool TState::TryPattern(int n, std::vector<TCellRef>* Because, bool CollectCauses) {
  Agreed_.clear();
  if (CollectCauses) {
    TrialCauses_.clear();
    CausesKnown_ = true;
    if (++CauseNow_ == 0) {
      std::fill(CauseSeen_.begin(), CauseSeen_.end(), 0);
      CauseNow_ = 1;
    }
  }
  const TLayout::TNumber& Num = L_.Number(n);
  const int Need = Num.Count - At(NumLamps_, n);
  int Free[4], U = 0;
  for (const int32_t c : Num.Cells)
    if (c >= 0 && Known(c) == TKnown::Unknown) Free[U++] = c;
  if (Need < 0 || Need > U) return false;
  if (Need == 0 || Need == U) return true;

  // Each placement is tried with what it implies at once and no rule: the
  // rules' own state must not leak into the outer propagation.
  const TRules Outer = Rules_;
  const bool OuterInPattern = InPattern_;
  Rules_ = TRules{};
  InPattern_ = true;
  int Possible = 0;
  for (unsigned Mask = 1; Mask < (1u << U); ++Mask) {
    if (std::popcount(Mask) != Need) continue;
    const size_t M = Mark();
    bool Ok = true;
    for (int i = 0; i < U && Ok; ++i) Ok = (Mask >> i & 1) ? Place(Free[i]) : Exclude(Free[i]);
    if (Ok) Ok = Propagate();
    if (!Ok) {
      if (Because && ConflictAt_ != L_.NumberRef(n)) Because->push_back(ConflictAt_);
      // What ruled this placement out, outside the trial itself.
      if (CollectCauses && !ForEachConflictCause([&](int c) {
            if (Records_[static_cast<size_t>(c)].Pos < static_cast<int32_t>(M)) AddCause(c);
          }))
        CausesKnown_ = false;
      Undo(M);
      continue;
    }
    Agree(M, ++Possible);
    Undo(M);
  }
  Rules_ = Outer;
  InPattern_ = OuterInPattern;
  if (Possible == 0) Agreed_.clear();
  return Possible > 0;
}

void TState::Agree(size_t M, int Possible) {
  if (Possible == 1) {
    for (size_t i = M; i < Trail_.size(); ++i)
      Agreed_.emplace_back(Trail_[i].Cell, Known(Trail_[i].Cell));
    return;
  }
  if (++StampNow_ == 0) {
    std::fill(Stamp_.begin(), Stamp_.end(), 0);
    StampNow_ = 1;
  }
  for (size_t i = M; i < Trail_.size(); ++i) {
    At(Stamp_, Trail_[i].Cell) = StampNow_;
    At(StampValue_, Trail_[i].Cell) = Known(Trail_[i].Cell);
  }
  std::erase_if(Agreed_, [&](const std::pair<int32_t, TKnown>& A) {
    return At(Stamp_, A.first) != StampNow_ || At(StampValue_, A.first) != A.second;
  });
}

bool TState::NumberWays(int n, TWays& W) const {
  const int Need = L_.Number(n).Count - Lamps(n);
  W.Kind = TWays::TKind::Number;
  W.Anchor = n;
  W.NCells = 0;
  for (const int32_t c : L_.Number(n).Cells)
    if (c >= 0 && Known(c) == TKnown::Unknown) W.Cells[static_cast<size_t>(W.NCells++)] = c;
  if (Need <= 0 || Need >= W.NCells) return false;
  W.NWays = 0;
  for (unsigned Mask = 1; Mask < (1u << W.NCells); ++Mask)
    if (std::popcount(Mask) == Need)
      W.Masks[static_cast<size_t>(W.NWays++)] = static_cast<uint8_t>(Mask);
  return true;
}

bool TState::LighterWays(int Cell, int MaxCells, TWays& W) const {
  if (Lit(Cell)) return false;
  const int Count = Candidates(Cell);
  if (Count < 2 || Count > std::min(MaxCells, MaxWayCells)) return false;
  W.Kind = TWays::TKind::Lighter;
  W.Anchor = Cell;
  W.NCells = W.NWays = Count;
  int k = 0;
  ForEachCandidate(Cell, [&](int c) {
    W.Cells[static_cast<size_t>(k++)] = c;
    return true;
  });
  return true;
}

bool TState::ApplyWay(const TWays& W, int Way) {
  if (W.Kind == TWays::TKind::Lighter) return Place(W.Cells[static_cast<size_t>(Way)]);
  const unsigned Mask = W.Masks[static_cast<size_t>(Way)];
  bool Ok = true;
  for (int i = 0; i < W.NCells && Ok; ++i) {
    const int c = W.Cells[static_cast<size_t>(i)];
    Ok = (Mask >> i & 1) ? Place(c) : Exclude(c);
  }
  return Ok;
}

bool TState::TryJoint(const TWays& A, const TWays& B, std::vector<TCellRef>* Because) {
  TryJoints(A, &B, 1, &Joint_);
  Agreed_ = Joint_.Agreed;
  if (Because) Because->insert(Because->end(), Joint_.Because.begin(), Joint_.Because.end());
  return Joint_.Possible > 0;
}

// The combinations are tried in two passes. The first takes each way of A
// with one way of each partner that holds with it, starting from a
// different way of the partner each time: a pair that agrees on nothing
// (most of them) is settled after two or three combinations rather than
// after every way of the partner with the first way of A. The second tries
// the combinations left. What a pair ends with (whether any combination
// holds, what they all agree on, where they ran into contradictions) does
// not depend on the order; Agreed is left in the order of cells.
void TState::TryJoints(const TWays& A, const TWays* Bs, size_t NB, TJoint* Joints) {
  for (size_t j = 0; j < NB; ++j) {
    Joints[j].Possible = 0;
    Joints[j].Agreed.clear();
    Joints[j].Because.clear();
    Joints[j].Tried = 0;
  }
  const TRules Outer = Rules_;
  const bool OuterInPattern = InPattern_;
  Rules_ = TRules{};
  InPattern_ = true;
  size_t Open = NB;  // partners not yet settled on agreeing to nothing
  uint8_t WayFails = 0;  // the ways of A that fail on their own
  // Way b of partner j with the way of A applied since M; true when it holds.
  const auto Combine = [&](TJoint& J, const TWays& B, int Bit, int b, size_t M) {
    J.Tried |= uint64_t{1} << Bit;
    const size_t Inner = Mark();
    const bool Holds = ApplyWay(B, b) && Propagate();
    if (Holds) {
      // What every possible pair so far set, to the same value: the cells
      // the first one set since M that now hold that value still (they
      // were unknown at M, so holding it means this pair set it).
      if (++J.Possible == 1)
        for (size_t i = M; i < Trail_.size(); ++i)
          J.Agreed.emplace_back(Trail_[i].Cell, Known(Trail_[i].Cell));
      else
        std::erase_if(J.Agreed, [&](const std::pair<int32_t, TKnown>& C) {
          return Known(C.first) != C.second;
        });
    } else {
      J.Because.push_back(ConflictAt_);
    }
    Undo(Inner);
    return Holds;
  };
  for (int Pass = 0; Pass < 2 && Open > 0; ++Pass) {
    for (int a = 0; a < A.NWays && Open > 0; ++a) {
      if (WayFails >> a & 1) continue;
      const size_t M = Mark();
      const bool WayHolds = ApplyWay(A, a) && Propagate();
      if (!WayHolds) WayFails |= static_cast<uint8_t>(1u << a);
      for (size_t j = 0; j < NB; ++j) {
        TJoint& J = Joints[j];
        if (J.Settled()) continue;
        if (!WayHolds) {
          J.Because.push_back(ConflictAt_);
          continue;
        }
        const TWays& B = Bs[j];
        for (int k = 0; k < B.NWays && !J.Settled(); ++k) {
          const int b = Pass == 0 ? (a + k) % B.NWays : k;
          const int Bit = a * B.NWays + b;
          if (J.Tried >> Bit & 1) continue;
          if (Combine(J, B, Bit, b, M) && Pass == 0) break;
        }
        if (J.Settled()) --Open;
      }
      Undo(M);
    }
  }
  for (size_t j = 0; j < NB; ++j)
    if (!Joints[j].Agreed.empty()) std::sort(Joints[j].Agreed.begin(), Joints[j].Agreed.end());
  Rules_ = Outer;
  InPattern_ = OuterInPattern;
}

// Keeps the causes of the pattern just tried on number n: its settled
// neighbours and TrialCauses_. The list's index, or -1 when they are not
// known or do not fit.
int TState::KeepCauses(int n) {
  for (const int32_t c : L_.Number(n).Cells)
    if (c >= 0 && Known(c) != TKnown::Unknown) AddCause(c);
  if (!CausesKnown_ || CausePool_.size() + TrialCauses_.size() > CausePool_.capacity() ||
      CauseLists_.size() == CauseLists_.capacity())
    return -1;
  const int32_t Begin = static_cast<int32_t>(CausePool_.size());
  CausePool_.insert(CausePool_.end(), TrialCauses_.begin(), TrialCauses_.end());
  CauseLists_.push_back(
      {Begin, static_cast<int32_t>(CausePool_.size()), static_cast<int32_t>(Trail_.size())});
  return static_cast<int>(CauseLists_.size()) - 1;
}

bool TState::RunPattern(int n) {
  if (!TryPattern(n, nullptr, true)) {
    Fail(TConflict::NoPattern, L_.NumberRef(n), KeepCauses(n));
    return false;
  }
  if (Agreed_.empty()) return true;
  const int Causes = KeepCauses(n);
  // Conclusions whose causes cannot be told are not drawn: the search could
  // not trace a contradiction through them.
  if (Causes < 0) return true;
  for (const auto& [Cell, Value] : Agreed_)
    if (!(Value == TKnown::Lamp ? Place(Cell, TWhy::Pattern, Causes)
                                : Exclude(Cell, TWhy::Pattern, Causes)))
      return false;
  return true;
}

}  // namespace velutorim
