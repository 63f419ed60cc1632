/*
 * Runs one set of typed GoogleTest cases against both shell_sort and insertion_sort, each wrapped
 * in an adapter struct with a static sort. TYPED_TEST_SUITE instantiates every case once per
 * adapter and labels the instances through SortName. Results are checked against fixed expected
 * vectors or std::sort. The CountedInt fixtures also let the cases check that tiny or all-equal
 * inputs cause no comparisons or extra element moves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "insertion_sort.h"
#include "shell_sort.h"
#include "sort_fixtures.h"

// The cases that every sorting step must pass, whatever its algorithm.
namespace {

struct ShellSort {
  template <typename T>
  static void sort(std::vector<T>& v) {
    shell_sort(v);
  }
};

struct InsertionSort {
  template <typename T>
  static void sort(std::vector<T>& v) {
    insertion_sort(v);
  }
};

struct SortName {
  template <typename Sort>
  static std::string GetName(int) {
    // Any type other than ShellSort is labelled "InsertionSort", and the index argument is
    // ignored.
    return std::is_same_v<Sort, ShellSort> ? "ShellSort" : "InsertionSort";
  }
};

template <typename Sort>
class EverySort : public testing::Test {};

using Sorts = testing::Types<ShellSort, InsertionSort>;
TYPED_TEST_SUITE(EverySort, Sorts, SortName);

TYPED_TEST(EverySort, ReadsNothingOfAnEmptyOrOneElementVector) {
  for (const std::vector<int>& values : {std::vector<int>{}, std::vector<int>{7}}) {
    std::vector<CountedInt> elements = counted(values);
    TypeParam::sort(elements);
    EXPECT_EQ(operation_counts.comparisons, 0u);
    EXPECT_EQ(operation_counts.copies, 0u);
    EXPECT_EQ(operation_counts.assignments, 0u);
    EXPECT_EQ(values_of(elements), values);
  }
}

TYPED_TEST(EverySort, ShiftsNoElementOfAllEqualOnes) {
  std::vector<CountedInt> elements = counted(std::vector<int>(50, 5));
  TypeParam::sort(elements);
  // Holds only if every assignment is matched by a copy, which the message treats as proof that no
  // equal element shifted.
  EXPECT_EQ(operation_counts.assignments, operation_counts.copies) << "an equal element shifted";
  for (std::size_t i = 0; i < elements.size(); ++i) {
    // An element keeps its original index only if the sort left equal elements in place.
    EXPECT_EQ(elements[i].position, static_cast<int>(i));
  }
}

TYPED_TEST(EverySort, SortsTheEdgeVectors) {
  // Pairs of input and expected output, covering reversed order, duplicates and the int extremes.
  const std::vector<std::pair<std::vector<int>, std::vector<int>>> cases = {
      {{1, 2}, {1, 2}},
      {{2, 1}, {1, 2}},
      {{3, 2, 1}, {1, 2, 3}},
      {{4, 3, 2, 1}, {1, 2, 3, 4}},
      {{5, 1, 4, 2, 3}, {1, 2, 3, 4, 5}},
      {{3, 1, 3, 1}, {1, 1, 3, 3}},
      {descending(22), ascending(22)},
      {{9, 9, 9, 9, 9, 9, 9}, {9, 9, 9, 9, 9, 9, 9}},
      {{0, -1, INT_MAX, INT_MIN, 5, -5}, {INT_MIN, -5, -1, 0, 5, INT_MAX}},
  };
  for (const auto& [input, sorted] : cases) {
    std::vector<int> values = input;
    TypeParam::sort(values);
    EXPECT_EQ(values, sorted);
  }
}

TYPED_TEST(EverySort, AgreesWithStdSortOnRandomVectors) {
  // A fixed seed makes each run draw the same vectors.
  std::mt19937 generator(20261216);
  for (int n : {2, 3, 7, 64, 1000, 4097}) {
    // A bound of 3 forces many duplicates, while INT_MAX spans nearly the whole int range.
    for (int bound : {3, 30000, INT_MAX}) {
      std::vector<int> values = random_values(generator, n, -bound, bound);
      std::vector<int> expected = values;
      std::sort(expected.begin(), expected.end());

      TypeParam::sort(values);
      EXPECT_EQ(values, expected) << "n = " << n << ", values within +-" << bound;
    }
  }
}

}  // namespace
