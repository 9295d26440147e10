// SPDX-License-Identifier: MIT
#include "solve/Lighting.h"

namespace velutorim {

namespace {

// Works out which cells a set of lamps lights, one lamp at a time, by marking its own cell and
// then those its rays reach.
void Shine(const TPuzzle& P, size_t Cell, std::vector<uint8_t>& Lit) {
  Lit[Cell] = 1;
  ForEachLitFrom(P, Cell, [&](size_t i) { Lit[i] = 1; });
}

}  // namespace

std::vector<uint8_t> LitCells(const TPuzzle& P, const TLamps& Lamps) {
  std::vector<uint8_t> Lit(P.Cells.size(), 0);
  for (size_t i = 0; i < P.Cells.size(); ++i)
    if (Lamps[i]) Shine(P, i, Lit);
  return Lit;
}

void LightInOrder(const TPuzzle& P, const std::vector<size_t>& Order, TLamps& Lamps,
                  std::vector<uint8_t>& Lit) {
  for (const size_t i : Order) {
    // Sight is mutual, so while Lit matches Lamps, an unlit cell sees no lamp.
    if (P.Cells[i] != TPuzzle::White || Lit[i]) continue;
    Lamps[i] = 1;
    Shine(P, i, Lit);
  }
}

}  // namespace velutorim
