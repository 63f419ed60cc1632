#ifndef SORTBENCH_TESTS_SORT_FIXTURES_H
#define SORTBENCH_TESTS_SORT_FIXTURES_H

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <random>
#include <vector>

// What a sort did to its elements: a copy out is a read of the held value, an assignment is a
// write (a shift or the held value stored back).
struct OperationCounts {
  std::size_t comparisons = 0;
  std::size_t copies = 0;
  std::size_t assignments = 0;
};

inline OperationCounts operation_counts;

// An int that counts what is done to it, and carries its input position to show stability.
struct CountedInt {
  int value;
  int position;

  CountedInt(int v, int p) : value(v), position(p) {}
  CountedInt(const CountedInt& other) : value(other.value), position(other.position) {
    ++operation_counts.copies;
  }
  CountedInt& operator=(const CountedInt& other) {
    ++operation_counts.assignments;
    value = other.value;
    position = other.position;
    return *this;
  }

  friend bool operator<(const CountedInt& a, const CountedInt& b) {
    ++operation_counts.comparisons;
    return a.value < b.value;
  }
};

// Every step of a sort copies its held value out once and stores it back once, so the writes
// beyond those stores are shifts.
inline std::size_t shifts_counted() {
  return operation_counts.assignments - operation_counts.copies;
}

// The values as counted elements in input order, with the counts then reset.
inline std::vector<CountedInt> counted(const std::vector<int>& values) {
  std::vector<CountedInt> elements;
  elements.reserve(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    elements.emplace_back(values[i], static_cast<int>(i));
  }
  operation_counts = {};
  return elements;
}

inline std::vector<int> values_of(const std::vector<CountedInt>& elements) {
  std::vector<int> values;
  for (const CountedInt& e : elements) {
    values.push_back(e.value);
  }
  return values;
}

// n values drawn evenly from low to high, both included.
inline std::vector<int> random_values(std::mt19937& generator, int n, int low, int high) {
  std::uniform_int_distribution<int> value(low, high);
  std::vector<int> values(static_cast<std::size_t>(n));
  std::generate(values.begin(), values.end(), [&] { return value(generator); });
  return values;
}

// 1, 2, ..., n.
inline std::vector<int> ascending(int n) {
  std::vector<int> values(static_cast<std::size_t>(n));
  std::iota(values.begin(), values.end(), 1);
  return values;
}

// n, n - 1, ..., 1.
inline std::vector<int> descending(int n) {
  std::vector<int> values = ascending(n);
  return {values.rbegin(), values.rend()};
}

#endif
