/*
 * Benchmarks insertion_sort on int vectors through the shared timing harness.
 */
#include "harness.h"
#include "insertion_sort.h"

int main() { return bench::run_benchmark(insertion_sort<int>); }
