#include "harness.h"

#include <gtest/gtest.h>

#include <sys/time.h>

#include <algorithm>
#include <cstddef>
#include <ctime>
#include <istream>
#include <iterator>
#include <new>
#include <ostream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

// Linked with --wrap for time, srand, rand, malloc and gettimeofday. While a run is recorded, each
// call the harness makes is written down in order, and the clock and the generator give fixed
// values; otherwise the calls go to the C library untouched.
namespace {

bool recording = false;
bool refuse_malloc = false;
std::vector<std::string> events;
std::vector<const void*> allocations;
std::size_t clock_readings = 0;
std::size_t draws = 0;

constexpr std::time_t fake_now = 1700000000;
// Two readings a phase: 15 microseconds of filling across a second boundary, 15625 of sorting.
constexpr timeval fake_clock[] = {{99, 999990}, {100, 5}, {200, 0}, {200, 15625}};
constexpr int fake_draws[] = {30001, 59999, 7};

std::string stamp_name(const void* stamp) {
  if (allocations.size() > 0 && stamp == allocations[0]) {
    return "start stamp";
  }
  if (allocations.size() > 1 && stamp == allocations[1]) {
    return "end stamp";
  }
  return "another record";
}

}  // namespace

extern "C" {

std::time_t __real_time(std::time_t* now);
void __real_srand(unsigned seed);
int __real_rand();
void* __real_malloc(std::size_t size);
int __real_gettimeofday(timeval* stamp, void* time_zone);

std::time_t __wrap_time(std::time_t* now) {
  if (!recording) {
    return __real_time(now);
  }
  events.push_back(now == nullptr ? "time(nullptr)" : "time(pointer)");
  return fake_now;
}

void __wrap_srand(unsigned seed) {
  if (recording) {
    events.push_back("srand(" + std::to_string(seed) + ")");
  }
  __real_srand(seed);
}

int __wrap_rand() {
  if (!recording) {
    return __real_rand();
  }
  events.push_back("rand");
  return fake_draws[draws++ % std::size(fake_draws)];
}

void* __wrap_malloc(std::size_t size) {
  if (!recording) {
    return __real_malloc(size);
  }
  events.push_back("malloc(" + std::to_string(size) + ")");
  void* block = refuse_malloc ? nullptr : __real_malloc(size);
  allocations.push_back(block);
  return block;
}

int __wrap_gettimeofday(timeval* stamp, void* time_zone) {
  if (!recording) {
    return __real_gettimeofday(stamp, time_zone);
  }
  events.push_back("gettimeofday(" + stamp_name(stamp) + ", " +
                   (time_zone == nullptr ? "nullptr" : "time zone") + ")");
  *stamp = fake_clock[clock_readings++ % std::size(fake_clock)];
  return 0;
}

}  // extern "C"

namespace {

// Records each flush with the text that it pushed out; keeps what no flush has pushed yet.
class FlushRecorder : public std::streambuf {
 public:
  const std::string& unflushed() const { return pending_; }

 private:
  int overflow(int c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      pending_ += traits_type::to_char_type(c);
    }
    return traits_type::not_eof(c);
  }

  int sync() override {
    if (!pending_.empty()) {
      events.push_back("flush " + pending_);
      pending_.clear();
    }
    return 0;
  }

  std::string pending_;
};

// Hands out its text on the first read from it, and records when each read happens.
class ReadRecorder : public std::streambuf {
 public:
  explicit ReadRecorder(std::string text) : text_(std::move(text)) {}

 private:
  int underflow() override {
    events.push_back(handed_out_ ? "read past the count" : "read the count");
    if (handed_out_ || text_.empty()) {
      return traits_type::eof();
    }
    handed_out_ = true;
    setg(text_.data(), text_.data(), text_.data() + text_.size());
    return traits_type::to_int_type(text_.front());
  }

  std::string text_;
  bool handed_out_ = false;
};

// The capacity shows that the vector grew during the filling, with nothing reserved beforehand.
void record_sort(std::vector<int>& elements) {
  std::string event = "sort, capacity " + std::to_string(elements.capacity()) + ":";
  for (int value : elements) {
    event += ' ' + std::to_string(value);
  }
  events.push_back(event);
}

// Records the calls made while it lives, from a clean slate.
class Recording {
 public:
  Recording() {
    events.clear();
    allocations.clear();
    clock_readings = 0;
    draws = 0;
    recording = true;
  }
  ~Recording() {
    recording = false;
    refuse_malloc = false;
  }
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;
};

const std::string stamp_allocation = "malloc(" + std::to_string(sizeof(timeval)) + ")";

// What a run with the count 3 does, in order, on the fake clock and generator.
const std::vector<std::string> recorded_run = {
    "time(nullptr)",
    "srand(1700000000)",
    "flush Zadajte pocet prvkov: \n",
    "read the count",
    "flush Vkladanie\n",
    stamp_allocation,
    stamp_allocation,
    "gettimeofday(start stamp, nullptr)",  // the filling phase begins
    "rand",
    "rand",
    "rand",
    "gettimeofday(end stamp, nullptr)",  // the filling phase ends
    "flush 1.5e-05 s\n",
    "flush Usporiadavanie\n",
    "gettimeofday(start stamp, nullptr)",  // the sorting phase begins
    "sort, capacity 4: 1 29999 7",
    "gettimeofday(end stamp, nullptr)",  // the sorting phase ends
    "flush 0.015625 s\n",
    "flush Usporiadane\n",
};

// A run on the count 3, with streams that record its reads and flushes.
class RunOrder : public testing::Test {
 protected:
  ReadRecorder input{"3\n"};
  FlushRecorder output;
  std::istream in{&input};
  std::ostream out{&output};
};

// Each phase's stamps enclose nothing but the phase's own work, and every line is flushed when it
// is written, so each label is on the console before its phase begins.
TEST_F(RunOrder, SeedsOnceThenTimesTheFillingAndTheSortWithEveryLineFlushed) {
  int status = -1;
  {
    Recording recording;
    status = bench::run_benchmark(record_sort, in, out);
  }
  EXPECT_EQ(events, recorded_run);
  EXPECT_EQ(output.unflushed(), "");
  EXPECT_EQ(status, 0);
}

TEST_F(RunOrder, PhaseStampThatCannotBeAllocatedEndsTheRunAsMemoryExhaustion) {
  {
    Recording recording;
    refuse_malloc = true;
    EXPECT_THROW(bench::run_benchmark(record_sort, in, out), std::bad_alloc);
  }
  const auto first_allocation =
      std::find(recorded_run.begin(), recorded_run.end(), stamp_allocation);
  EXPECT_EQ(events, std::vector<std::string>(recorded_run.begin(), first_allocation + 1));
  EXPECT_EQ(output.unflushed(), "");
}

}  // namespace
