// SPDX-License-Identifier: MIT
// A SAT solver asked what the checker answers, as the yardstick of the
// checker's speed: a variable per white cell (a lamp there), at most one
// lamp per run of white cells, every white cell lit by a lamp of one of its
// two runs, each number's count exactly, solved once for a solution and once
// more with that solution excluded.
#pragma once

#include <cadical.hpp>

#include <bit>
#include <initializer_list>
#include <vector>

#include "solve/Count.h"
#include "solve/Layout.h"

namespace velutorim {

inline TVerdict SatVerdict(const TPuzzle& P) {
  const TLayout L(P);
  CaDiCaL::Solver S;
  S.set("quiet", 1);
  const int N = L.NWhite();
  int Next = N + 1;  // the auxiliary variables of long runs
  const auto Var = [](int Cell) { return Cell + 1; };
  const auto Clause = [&S](std::initializer_list<int> Literals) {
    for (const int Literal : Literals) S.add(Literal);
    S.add(0);
  };
  for (int s = 0; s < L.NSegs(); ++s) {
    const int32_t* Begin = L.SegBegin(s);
    const int Length = static_cast<int>(L.SegEnd(s) - Begin);
    if (Length <= 6) {
      for (int i = 0; i < Length; ++i)
        for (int j = i + 1; j < Length; ++j) Clause({-Var(Begin[i]), -Var(Begin[j])});
      continue;
    }
    // A sequential counter: Seen_i says a lamp stands on one of the first i+1.
    int Seen = 0;
    for (int i = 0; i < Length; ++i) {
      const int X = Var(Begin[i]);
      if (Seen) Clause({-Seen, -X});
      if (i == Length - 1) break;
      const int Now = Next++;
      Clause({-X, Now});
      if (Seen) Clause({-Seen, Now});
      Seen = Now;
    }
  }
  for (int w = 0; w < N; ++w) {
    const TLayout::TWhite& W = L.White(w);
    for (const int32_t* p = L.SegBegin(W.RowSeg); p != L.SegEnd(W.RowSeg); ++p) S.add(Var(*p));
    for (const int32_t* p = L.SegBegin(W.ColSeg); p != L.SegEnd(W.ColSeg); ++p)
      if (*p != w) S.add(Var(*p));
    S.add(0);
  }
  for (int n = 0; n < L.NNumbers(); ++n) {
    std::vector<int> Around;
    for (const int32_t c : L.Number(n).Cells)
      if (c >= 0) Around.push_back(Var(c));
    const int M = static_cast<int>(Around.size()), Want = L.Number(n).Count;
    if (Want > M) Clause({});
    // No Want + 1 of them lamps, and no M - Want + 1 of them empty.
    for (unsigned Mask = 1; Mask < (1u << M); ++Mask)
      for (const int Sign : {-1, 1}) {
        if (std::popcount(Mask) != (Sign < 0 ? Want + 1 : M - Want + 1)) continue;
        for (int i = 0; i < M; ++i)
          if (Mask >> i & 1) S.add(Sign * Around[static_cast<size_t>(i)]);
        S.add(0);
      }
  }
  if (S.solve() != 10) return TVerdict::vdNone;
  std::vector<int> Other(static_cast<size_t>(N));
  for (int w = 0; w < N; ++w) Other[static_cast<size_t>(w)] = S.val(Var(w)) > 0 ? -Var(w) : Var(w);
  for (const int Literal : Other) S.add(Literal);
  S.add(0);
  return S.solve() == 10 ? TVerdict::vdMultiple : TVerdict::vdUnique;
}

}  // namespace velutorim
