// SPDX-License-Identifier: MIT
#include "tests/support/AllocCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Counts calls to the malloc-backed operator new, including one that then throws; the deletes free
// memory without lowering the count.
std::atomic<long> Count{0};
}

void* operator new(std::size_t Size) {
  ++Count;
  // malloc(0) may return null, which would throw here although memory remains.
  if (void* P = std::malloc(Size ? Size : 1)) return P;
  throw std::bad_alloc();
}
void operator delete(void* P) noexcept {
  std::free(P);
}
void operator delete(void* P, std::size_t) noexcept {
  std::free(P);
}

namespace velutorim::test {

long Allocations() {
  return Count.load();
}

}  // namespace velutorim::test
