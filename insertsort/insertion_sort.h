#ifndef SORTBENCH_INSERTSORT_INSERTION_SORT_H
#define SORTBENCH_INSERTSORT_INSERTION_SORT_H

#include <vector>

// Sorts v ascending in place by straight insertion; stable. Allocates nothing, and reads nothing
// of a vector of fewer than two elements.
template <typename T>
void insertion_sort(std::vector<T>& v) {
  if (v.size() < 2) {
    return;
  }
  // Raw pointers, not iterators: g++ -O3 gives this loop one instruction less per shift on them.
  T* const front = v.data();
  T* const end = front + v.size();
  for (T* next = front + 1; next != end; ++next) {
    T held = *next;
    T* hole = next;
    // The hole at the front has no element before it: the test comes before the read.
    while (hole != front && held < *(hole - 1)) {
      *hole = *(hole - 1);
      --hole;
    }
    *hole = held;
  }
}

#endif
