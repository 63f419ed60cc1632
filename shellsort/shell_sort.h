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
  const int n = static_cast<int>(v.size());
  for (int gap = n / 2; gap > 0; gap = next_gap(gap)) {
    for (int i = gap; i < n; ++i) {
      T held = v[i];
      int hole = i;
      // Test the hole before reading, so nothing before the front is ever read.
      while (hole >= gap && held < v[hole - gap]) {
        v[hole] = v[hole - gap];
        hole -= gap;
      }
      v[hole] = held;
    }
  }
}

#endif
