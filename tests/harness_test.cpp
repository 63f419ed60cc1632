/*
 * Tests each harness function on string streams, then whole runs of run_benchmark with sorting
 * steps that record, sleep or do nothing. A SortingStep is a plain function pointer and cannot
 * capture, so record_elements reports through globals that run_with_input resets and points at its
 * stream for each run. Completed output is checked with is_complete_run_output, and rand draws are
 * replayed with draws_after_seed.
 */
#include "harness.h"

#include <gtest/gtest.h>

#include <sys/time.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <sstream>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

#include "run_output.h"

namespace {

// Reseeds the global generator and replays what append_element_values draws after the same seed;
// later rand calls continue from this replay.
std::vector<int> draws_after_seed(unsigned seed, int count) {
  std::srand(seed);
  std::vector<int> values;
  for (int i = 0; i < count; ++i) {
    values.push_back(std::rand() % 30000);
  }
  return values;
}

// A failed read yields 0 even where the stream stored INT_MAX or INT_MIN, as for 2147483648; a
// read that stops at a non-digit keeps the digits before it, so 1e6 gives 1, 12.7 gives 12 and
// 0x10 reads only the 0, while +\n7 fails because the sign is not followed by a digit.
TEST(ReadElementCount, TakesTheLeadingDecimalIntegerAndZeroOnAFailedRead) {
  const struct {
    std::string input;
    int count;
  } cases[] = {
      {"5\n", 5},
      {"  +12abc", 12},
      {"\t\n\v\f\r 9", 9},
      {"12.7", 12},
      {"42", 42},
      {"007", 7},
      {"0x10", 0},
      {"1e6", 1},
      {"1,000,000", 1},
      {"100,000", 100},
      {"-5", -5},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"2147483648", 0},
      {"99999999999", 0},
      {"-2147483649", 0},
      {"abc", 0},
      {"-", 0},
      {"+\n7", 0},
      {"", 0},
      {"   \n", 0},
  };
  for (const auto& c : cases) {
    std::istringstream in(c.input);
    EXPECT_EQ(bench::read_element_count(in), c.count) << "input \"" << c.input << '"';
  }
}

TEST(AppendElementValues, AppendsTheDrawsBelow30000InOrder) {
  for (int count : {1, 2, 1000}) {
    std::vector<int> elements;
    std::srand(77);
    bench::append_element_values(elements, count);
    EXPECT_EQ(elements, draws_after_seed(77, count));
  }
}

TEST(AppendElementValues, DrawsNothingForACountBelowOne) {
  std::srand(77);
  const int first_draw = std::rand();
  for (int count : {0, -5, INT_MIN}) {
    std::vector<int> elements;
    std::srand(77);
    bench::append_element_values(elements, count);
    EXPECT_TRUE(elements.empty());
    // Reseeding with 77 and finding the first draw again shows that no rand call was used up, even
    // for INT_MIN.
    EXPECT_EQ(std::rand(), first_draw) << "rand was called for count " << count;
  }
}

// The default format keeps six significant digits, so 1234567 microseconds shows as 1.23457; a
// negative microsecond part borrows from the seconds, so 1 s less 999998 µs gives 2e-06, and an
// end before the start gives a negative time.
TEST(ElapsedSeconds, WritesTheMicrosecondsTimesOneMillionthInDefaultFormat) {
  const struct {
    timeval start;
    timeval end;
    std::string line;
  } cases[] = {
      {{100, 0}, {100, 0}, "0 s\n"},
      {{100, 0}, {100, 2}, "2e-06 s\n"},
      {{100, 0}, {100, 15}, "1.5e-05 s\n"},
      {{100, 0}, {100, 99}, "9.9e-05 s\n"},
      {{100, 0}, {100, 100}, "0.0001 s\n"},
      {{100, 0}, {100, 15625}, "0.015625 s\n"},
      {{100, 0}, {101, 0}, "1 s\n"},
      {{100, 0}, {101, 234567}, "1.23457 s\n"},
      {{100, 0}, {101, 328034}, "1.32803 s\n"},
      {{100, 0}, {2247, 483647}, "2147.48 s\n"},
      {{100, 999999}, {101, 1}, "2e-06 s\n"},
      {{101, 0}, {100, 984375}, "-0.015625 s\n"},
      {{100, 0}, {3100, 0}, "3000 s\n"},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    bench::write_elapsed_seconds(out, c.start, c.end);
    EXPECT_EQ(out.str(), c.line);
  }
}

TEST(ElapsedSeconds, CountsPhasesBeyond32BitsOfMicroseconds) {
  EXPECT_EQ(bench::microseconds_between({100, 0}, {2247, 483648}), std::int64_t{2147483648});
  EXPECT_EQ(bench::microseconds_between({100, 0}, {3100, 0}), std::int64_t{3000000000});
  EXPECT_EQ(bench::microseconds_between({3100, 0}, {100, 0}), std::int64_t{-3000000000});
}

// Shared with record_elements; run_with_input clears the record and sets the stream pointer for
// each run.
std::vector<std::vector<int>> received_by_sort;
const std::ostringstream* output_of_run = nullptr;
std::string output_before_sort;

// Copies the vector the harness hands in and snapshots everything written before the sort was
// called.
void record_elements(std::vector<int>& elements) {
  received_by_sort.push_back(elements);
  output_before_sort = output_of_run->str();
}

// Gives the sorting phase a lower bound of 50 ms to find in the second time.
void wait_50_milliseconds(std::vector<int>&) {
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

struct HarnessRun {
  int status;
  std::string output;
};

// output_of_run is reset afterwards, so no pointer to the destroyed local stream outlives the run.
HarnessRun run_with_input(const std::string& input, bench::SortingStep sort = record_elements) {
  received_by_sort.clear();
  std::istringstream in(input);
  std::ostringstream out;
  output_of_run = &out;
  const int status = bench::run_benchmark(sort, in, out);
  output_of_run = nullptr;
  return {status, out.str()};
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

TEST(RunBenchmark, WritesSixLinesAndSortsOnceWhateverTheCount) {
  const struct {
    std::string input;
    std::size_t elements;
  } cases[] = {
      {"3\n", 3},   {"1\n", 1},          {"0\n", 0},           {"-5\n", 0}, {"-2147483648\n", 0},
      {"abc\n", 0}, {"2147483648\n", 0}, {"99999999999\n", 0}, {"", 0},
  };
  for (const auto& c : cases) {
    const HarnessRun run = run_with_input(c.input);
    EXPECT_EQ(run.status, 0) << "input \"" << c.input << '"';
    EXPECT_TRUE(is_complete_run_output(run.output)) << "input \"" << c.input << '"';
    ASSERT_EQ(received_by_sort.size(), 1u) << "input \"" << c.input << '"';
    // A failed or negative count, INT_MIN included, still runs the sort once, on an empty vector.
    EXPECT_EQ(received_by_sort.front().size(), c.elements) << "input \"" << c.input << '"';
  }
}

// The filling time and the sorting label are on the console before the sort begins, and the
// sort's whole duration lies between the stamps of the second time.
TEST(RunBenchmark, TimesTheSortingStepAfterItsLabel) {
  // Before the sort come the prompt, the filling label, the filling time and the sorting label:
  // four lines.
  run_with_input("3\n");
  const std::vector<std::string> lines = lines_of(output_before_sort);
  ASSERT_EQ(lines.size(), 4u) << output_before_sort;
  EXPECT_EQ(lines[3], "Usporiadavanie");

  const HarnessRun run = run_with_input("3\n", wait_50_milliseconds);
  ASSERT_TRUE(is_complete_run_output(run.output));
  // Three draws fill far faster than 50 ms, while the sleeping sort's phase must take at least
  // that long.
  EXPECT_LT(std::stod(lines_of(run.output)[2]), 0.05);
  EXPECT_GE(std::stod(lines_of(run.output)[4]), 0.05);
}

// Runs started within the same second draw the same values, because the seed is that second.
TEST(RunBenchmark, SeedsWithTheCurrentSecondAndSortsTheDrawsInOrder) {
  // If the second changes during a run the seed could be either second, so the run is retried up
  // to five times.
  for (int attempt = 0; attempt < 5; ++attempt) {
    const std::time_t before = std::time(nullptr);
    run_with_input("500\n");
    if (std::time(nullptr) != before) {
      continue;
    }
    ASSERT_EQ(received_by_sort.size(), 1u);
    EXPECT_EQ(received_by_sort.front(), draws_after_seed(static_cast<unsigned>(before), 500));
    return;
  }
  FAIL() << "every run straddled a second boundary";
}

// Takes every character, but cannot flush them, like a file on a full disk.
class FullDisk : public std::streambuf {
  // Every character is accepted but sync fails, so the flushes made by endl set badbit, which
  // run_benchmark turns into status 1.
  int overflow(int c) override { return c; }
  int sync() override { return -1; }
};

TEST(RunBenchmark, ReportsFailureWhenTheOutputCannotBeWritten) {
  std::istringstream in("3\n");
  FullDisk full_disk;
  std::ostream out(&full_disk);
  EXPECT_EQ(bench::run_benchmark([](std::vector<int>&) {}, in, out), 1);
}

}  // namespace
