/*
 * Checks next_gap and the gap sequence it yields from n / 2, then the passes and shifts of
 * shell_sort through the counts that CountedInt keeps.
 */
#include "shell_sort.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

#include "sort_fixtures.h"

namespace {

// Gap 1 leads to 0, which ends the loop; gap 2 would give 0 by the formula and is sent to 1
// instead.
TEST(ShellSortGapRule, SmallGaps) {
  const std::vector<std::pair<int, int>> gap_and_next = {
      {1, 0},  {2, 1},  {3, 1},  {4, 1},  {5, 2},  {6, 2},  {7, 3},  {8, 3},
      {9, 4},  {10, 4}, {11, 4}, {12, 5}, {13, 5}, {14, 6}, {15, 6}, {16, 7},
      {17, 7}, {18, 8}, {19, 8}, {20, 9}, {21, 9}, {22, 9}, {23, 10}};
  for (const auto& [gap, next] : gap_and_next) {
    EXPECT_EQ(next_gap(gap), next) << "after " << gap;
  }
}

// Exact multiples of 11 drop one below 5g/11: 55 - 1 over 11 is 4, not 5.
TEST(ShellSortGapRule, StaysBelowFiveEleventhsWithoutFloatingPoint) {
  const std::vector<std::pair<int, int>> gap_and_next = {
      {11, 4}, {22, 9}, {33, 14}, {55, 24}, {1408, 639}, {50, 22}, {500, 227}, {15000, 6818}};
  for (const auto& [gap, next] : gap_and_next) {
    EXPECT_EQ(next_gap(gap), next) << "after " << gap;
  }
}

// Five times 429496730 is 2147483650, past INT_MAX; 2147483649 over 11 rounds down to 195225786.
TEST(ShellSortGapRule, FormsFiveTimesTheGapIn64Bits) {
  EXPECT_EQ(next_gap(429496729), 195225785);
  EXPECT_EQ(next_gap(429496730), 195225786);
  EXPECT_EQ(next_gap(1073741823), 488064464);
}

struct GapsCase {
  int n;
  std::vector<int> gaps;
};

// Sizes 0 and 1 make no pass; 10 starts at 5, then 24 over 11 gives 2, and 2 is followed by 1.
const std::vector<GapsCase> gaps_cases = {
    {0, {}},
    {1, {}},
    {2, {1}},
    {3, {1}},
    {4, {2, 1}},
    {5, {2, 1}},
    {9, {4, 1}},
    {10, {5, 2, 1}},
    {11, {5, 2, 1}},
    {12, {6, 2, 1}},
    {22, {11, 4, 1}},
    {23, {11, 4, 1}},
    {44, {22, 9, 4, 1}},
    {100, {50, 22, 9, 4, 1}},
    {1000, {500, 227, 103, 46, 20, 9, 4, 1}},
    {10000, {5000, 2272, 1032, 469, 213, 96, 43, 19, 8, 3, 1}},
    {30000, {15000, 6818, 3099, 1408, 639, 290, 131, 59, 26, 11, 4, 1}},
    {1000000,
     {500000, 227272, 103305, 46956, 21343, 9701, 4409, 2004, 910, 413, 187, 84, 38, 17, 7, 3, 1}},
};

TEST(ShellSortGapRule, GivesTheGapSequenceForEachSize) {
  for (const GapsCase& c : gaps_cases) {
    std::vector<int> gaps;
    // The same loop shape as the outer loop of shell_sort.
    for (int gap = c.n / 2; gap > 0; gap = next_gap(gap)) {
      gaps.push_back(gap);
    }
    EXPECT_EQ(gaps, c.gaps) << "n = " << c.n;
  }
}

// On ascending input every step of a pass compares once and stores the held value back, so the
// counts show that the sort makes exactly the passes of the sequence: n - g steps for each gap g.
TEST(ShellSort, MakesOnePassPerGapOfTheSequence) {
  for (const GapsCase& c : gaps_cases) {
    // counted resets the counts, so each case is measured from zero.
    std::vector<CountedInt> elements = counted(ascending(c.n));
    shell_sort(elements);

    std::size_t steps = 0;
    for (int gap : c.gaps) {
      steps += static_cast<std::size_t>(c.n - gap);
    }
    EXPECT_EQ(operation_counts.comparisons, steps) << "n = " << c.n;
    EXPECT_EQ(operation_counts.copies, steps) << "n = " << c.n;
    EXPECT_EQ(operation_counts.assignments, steps) << "n = " << c.n;
    EXPECT_EQ(values_of(elements), ascending(c.n)) << "n = " << c.n;
  }
}

// Descending input makes every pass shift, so wrong chains or shifts by other than the gap show.
TEST(ShellSort, ShiftsEachElementAlongTheChainOfItsGap) {
  // On {4, 3, 2, 1} the gap-2 pass shifts 2 and 1 once each, then the gap-1 pass makes 4
  // comparisons and 2 shifts, giving 6 and 4 in all.
  const struct {
    std::vector<int> input;
    std::size_t comparisons;
    std::size_t shifts;
  } cases[] = {
      {{2, 1}, 1, 1},          {{3, 2, 1}, 3, 3},    {{4, 3, 2, 1}, 6, 4},
      {{5, 4, 3, 2, 1}, 8, 4}, {{3, 1, 3, 1}, 7, 3}, {descending(22), 79, 49},
  };
  for (const auto& c : cases) {
    std::vector<CountedInt> elements = counted(c.input);
    shell_sort(elements);
    EXPECT_EQ(operation_counts.comparisons, c.comparisons) << testing::PrintToString(c.input);
    EXPECT_EQ(shifts_counted(), c.shifts) << testing::PrintToString(c.input);
  }
}

}  // namespace
