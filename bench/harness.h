#ifndef SORTBENCH_BENCH_HARNESS_H
#define SORTBENCH_BENCH_HARNESS_H

#include <sys/time.h>

#include <cstdint>
#include <iosfwd>
#include <vector>

namespace bench {

// Sorts the element vector ascending in place; reads no input, writes no output.
using SortingStep = void (*)(std::vector<int>&);

// One whole timed run on std::cin and std::cout; returns the process's exit status.
int run_benchmark(SortingStep sort);

// The same run on the given streams: 0 once all six lines are written, 1 if writing failed.
int run_benchmark(SortingStep sort, std::istream& in, std::ostream& out);

// The count typed by the user; 0 when the read failed, whatever the stream stored.
int read_element_count(std::istream& in);

// Appends count values drawn from rand(), each below 30000; none for a count below 1.
void append_element_values(std::vector<int>& elements, int count);

// Wide enough for phases longer than the 2147 s that 32 bits would hold.
std::int64_t microseconds_between(const timeval& start, const timeval& end);

// Writes the seconds between the stamps, then " s" and a flushed line end.
void write_elapsed_seconds(std::ostream& out, const timeval& start, const timeval& end);

}  // namespace bench

#endif
