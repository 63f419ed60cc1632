#include "harness.h"

#include <sys/time.h>

#include <cstdlib>
#include <ctime>
#include <iostream>
#include <new>

namespace bench {
namespace {

constexpr int element_value_bound = 30000;
constexpr double seconds_per_microsecond = 1e-6;

// Lives until the process ends, for both phases of the run.
timeval* allocate_phase_stamp() {
  auto* stamp = static_cast<timeval*>(std::malloc(sizeof(timeval)));
  if (stamp == nullptr) {
    throw std::bad_alloc();
  }
  return stamp;
}

}  // namespace

int read_element_count(std::istream& in) {
  int count = 0;
  // On overflow the stream stores INT_MAX or INT_MIN, a count that would fill gigabytes.
  if (!(in >> count)) {
    return 0;
  }
  return count;
}

void append_element_values(std::vector<int>& elements, int count) {
  for (int i = 0; i < count; ++i) {
    elements.push_back(std::rand() % element_value_bound);
  }
}

std::int64_t microseconds_between(const timeval& start, const timeval& end) {
  const std::int64_t seconds = static_cast<std::int64_t>(end.tv_sec) - start.tv_sec;
  const std::int64_t microseconds = static_cast<std::int64_t>(end.tv_usec) - start.tv_usec;
  return seconds * 1000000 + microseconds;
}

void write_elapsed_seconds(std::ostream& out, const timeval& start, const timeval& end) {
  out << static_cast<double>(microseconds_between(start, end)) * seconds_per_microsecond << " s"
      << std::endl;
}

int run_benchmark(SortingStep sort, std::istream& in, std::ostream& out) {
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  std::vector<int> elements;

  out << "Zadajte pocet prvkov: " << std::endl;
  const int count = read_element_count(in);

  out << "Vkladanie" << std::endl;
  timeval* const start = allocate_phase_stamp();
  timeval* const end = allocate_phase_stamp();
  gettimeofday(start, nullptr);
  append_element_values(elements, count);
  gettimeofday(end, nullptr);
  write_elapsed_seconds(out, *start, *end);

  out << "Usporiadavanie" << std::endl;
  gettimeofday(start, nullptr);
  sort(elements);
  gettimeofday(end, nullptr);
  write_elapsed_seconds(out, *start, *end);

  out << "Usporiadane" << std::endl;
  // The results are lost when the console could not take them; that is no success.
  return out.fail() ? 1 : 0;
}

int run_benchmark(SortingStep sort) { return run_benchmark(sort, std::cin, std::cout); }

}  // namespace bench
