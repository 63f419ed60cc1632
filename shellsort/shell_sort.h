#ifndef SORTBENCH_SHELLSORT_SHELL_SORT_H
#define SORTBENCH_SHELLSORT_SHELL_SORT_H

#include <cstdint>
#include <vector>

// The gap after a pass with gap g: the greatest integer below 5g/11, except 2, which is followed
// by 1 so that the last pass always has gap 1. 5g is formed in 64 bits: it overflows 32 bits
// above 429496729.
constexpr int next_gap(int gap) {
  if (gap == 2) {
    return 1;
  }
  return static_cast<int>((5 * static_cast<std::int64_t>(gap) - 1) / 11);
}

// Sorts v ascending in place by insertion over chains of shrinking gaps; not stable.
// Allocates nothing, and reads nothing of a vector of fewer than two elements.
template <typename T>
void shell_sort(std::vector<T>& v) {
  // Iterators, not raw pointers: g++ -O3 lays this loop out in fewer instructions on them.
  const auto front = v.begin();
  const auto end = v.end();
  for (int gap = static_cast<int>(v.size() / 2); gap > 0; gap = next_gap(gap)) {
    // A hole below this has no element a gap in front of it: the test comes before the read.
    const auto first_with_predecessor = front + gap;
    for (auto next = first_with_predecessor; next != end; ++next) {
      T held = *next;
      auto hole = next;
      while (hole >= first_with_predecessor && held < *(hole - gap)) {
        *hole = *(hole - gap);
        hole -= gap;
      }
      *hole = held;
    }
  }
}

#endif
