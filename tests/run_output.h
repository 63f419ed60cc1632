#ifndef SORTBENCH_TESTS_RUN_OUTPUT_H
#define SORTBENCH_TESTS_RUN_OUTPUT_H

#include <gtest/gtest.h>

#include <regex>
#include <string>

// Whether the text is exactly the six lines of a completed run, the two times in the stream's
// default floating-point format.
inline testing::AssertionResult is_complete_run_output(const std::string& output) {
  static const std::regex six_lines(
      "Zadajte pocet prvkov: \n"
      "Vkladanie\n"
      "-?[0-9]+(\\.[0-9]+)?(e[-+][0-9]{2,})? s\n"
      "Usporiadavanie\n"
      "-?[0-9]+(\\.[0-9]+)?(e[-+][0-9]{2,})? s\n"
      "Usporiadane\n");
  if (std::regex_match(output, six_lines)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "not the six lines of a run:\n" << output;
}

#endif
