/*
 * Checks insertion_sort's exact work on CountedInt elements, whose comparisons, copies and shifts
 * are counted, and its stability against std::stable_sort.
 */
#include "insertion_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "sort_fixtures.h"

namespace {

struct WorkCase {
  std::vector<int> input;
  std::size_t comparisons;
  std::size_t shifts;
};

// Each step copies its held value out once, so copies equal n - 1; the input must hold at least
// one element.
void expect_work(const WorkCase& c) {
  std::vector<CountedInt> elements = counted(c.input);
  insertion_sort(elements);
  const std::size_t steps = c.input.size() - 1;
  EXPECT_EQ(operation_counts.comparisons, c.comparisons);
  EXPECT_EQ(operation_counts.copies, steps);
  EXPECT_EQ(shifts_counted(), c.shifts);
}

TEST(InsertionSort, ComparesAndShiftsExactlyAsFarAsNeeded) {
  // On {3, 1, 3, 1} the three steps make 1, 1 and 3 comparisons and 1, 0 and 2 shifts, giving 5
  // and 3; descending 100 shifts once for each of its 4950 pairs.
  const WorkCase cases[] = {
      {{1, 2}, 1, 0},
      {{2, 1}, 1, 1},
      {{5, 5}, 1, 0},
      {{3, 1, 3, 1}, 5, 3},
      {ascending(100), 99, 0},
      {std::vector<int>(100, 4), 99, 0},
      {descending(100), 4950, 4950},
  };
  for (const WorkCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.input));
    expect_work(c);
  }
}

// A shift undoes one inversion; a comparison that finds no shift stops a step short of the front.
TEST(InsertionSort, ShiftsOncePerInversionOnRandomInput) {
  std::mt19937 generator(7);
  const std::vector<int> input = random_values(generator, 300, 0, 40);

  std::size_t inversions = 0;
  std::size_t steps_reaching_front = 0;
  // An element reaches the front exactly when it is below every earlier one, and then its step has
  // no stopping comparison.
  for (std::size_t i = 1; i < input.size(); ++i) {
    const auto before = input.begin() + static_cast<std::ptrdiff_t>(i);
    inversions += static_cast<std::size_t>(
        std::count_if(input.begin(), before, [&](int earlier) { return input[i] < earlier; }));
    if (std::all_of(input.begin(), before, [&](int earlier) { return input[i] < earlier; })) {
      ++steps_reaching_front;
    }
  }
  expect_work({input, inversions + (input.size() - 1) - steps_reaching_front, inversions});
}

std::vector<std::pair<int, int>> values_and_positions(const std::vector<CountedInt>& elements) {
  std::vector<std::pair<int, int>> pairs;
  for (const CountedInt& e : elements) {
    pairs.emplace_back(e.value, e.position);
  }
  return pairs;
}

TEST(InsertionSort, KeepsEqualValuesInInputOrder) {
  std::vector<CountedInt> elements = counted({3, 1, 3, 1});
  insertion_sort(elements);
  // The 1s keep their input positions 1 and 3 in order, and the 3s positions 0 and 2.
  const std::vector<std::pair<int, int>> expected = {{1, 1}, {1, 3}, {3, 0}, {3, 2}};
  EXPECT_EQ(values_and_positions(elements), expected);
}

TEST(InsertionSort, AgreesWithStdStableSortOnRandomVectors) {
  std::mt19937 generator(20261216);
  for (int n : {2, 3, 64, 1000, 3000}) {
    // A bound of 2 fills the vectors with repeated values, so stability is put to the test often.
    for (int bound : {2, 100, 30000}) {
      std::vector<CountedInt> elements = counted(random_values(generator, n, -bound, bound));
      std::vector<CountedInt> expected = elements;
      std::stable_sort(expected.begin(), expected.end());

      insertion_sort(elements);
      EXPECT_EQ(values_and_positions(elements), values_and_positions(expected))
          << "n = " << n << ", values within +-" << bound;
    }
  }
}

}  // namespace
