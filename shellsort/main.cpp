/*
 * Benchmarks shell_sort on int vectors through the shared timing harness.
 */
#include "harness.h"
#include "shell_sort.h"

int main() { return bench::run_benchmark(shell_sort<int>); }
