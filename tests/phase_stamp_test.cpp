#include "harness.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <new>
#include <sstream>
#include <vector>

// Linked with --wrap=malloc, so only the harness's own malloc calls, the phase stamps, come here.
namespace {
bool refuse_malloc = false;
}

extern "C" void* __real_malloc(std::size_t size);

extern "C" void* __wrap_malloc(std::size_t size) {
  return refuse_malloc ? nullptr : __real_malloc(size);
}

namespace {

void leave_unsorted(std::vector<int>&) {}

TEST(PhaseStamp, ThatCannotBeAllocatedEndsTheRunAsMemoryExhaustion) {
  std::istringstream in("3\n");
  std::ostringstream out;
  refuse_malloc = true;
  EXPECT_THROW(bench::run_benchmark(leave_unsorted, in, out), std::bad_alloc);
  refuse_malloc = false;
  EXPECT_EQ(out.str(), "Zadajte pocet prvkov: \nVkladanie\n");
}

}  // namespace
