/*
 * Runs each built benchmark as a child process with posix_spawn, standard input from a temporary
 * file and standard output to a file, /dev/full or nothing, then checks the exit status and the
 * six output lines. The same tests run for both programs, chosen by the Bench parameter whose
 * paths come from SHELLSORT_BENCH_PATH and INSERTSORT_BENCH_PATH.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "run_output.h"

// The child inherits the test's environment through this.
extern char** environ;

namespace {

struct ProgramRun {
  int status;
  std::string output;
};

// mkstemp fills in the XXXXXX in place, hence the writable path.data(); the descriptor is closed
// and the file rewritten in binary so the contents arrive unchanged, and the caller unlinks it.
std::string temporary_file(const std::string& contents) {
  std::string path = testing::TempDir() + "sortbench_XXXXXX";
  const int fd = mkstemp(path.data());
  EXPECT_NE(fd, -1) << "cannot create " << path;
  close(fd);
  std::ofstream(path, std::ios::binary) << contents;
  return path;
}

std::string contents_of(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Runs the program with the input on standard input and standard output on the given file, or
// closed when there is none; the status is -1 when the program did not exit normally.
int spawn_and_wait(const std::string& program, const std::vector<std::string>& arguments,
                   const std::string& input_path, const char* output_path) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input_path.c_str(), O_RDONLY, 0);
  if (output_path != nullptr) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output_path,
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
  } else {
    // With standard output closed, every write the program makes to it fails.
    posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
  }

  // The path is passed as argv[0] too; posix_spawn's signature takes non-const pointers, and the
  // list must end with a null pointer.
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);

  pid_t pid = 0;
  const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  // The actions are destroyed whether or not the spawn succeeded.
  posix_spawn_file_actions_destroy(&actions);
  EXPECT_EQ(error, 0) << "cannot start " << program;
  if (error != 0) {
    return -1;
  }
  int wait_status = 0;
  waitpid(pid, &wait_status, 0);
  // A child ended by a signal gives -1, so it can never pass as status 0 or 1.
  return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
}

// The output file is created empty first and the child reopens it truncated; both files are
// removed before returning.
ProgramRun run_program(const std::string& program, const std::string& input,
                       const std::vector<std::string>& arguments = {}) {
  const std::string input_path = temporary_file(input);
  const std::string output_path = temporary_file("");
  const int status = spawn_and_wait(program, arguments, input_path, output_path.c_str());
  ProgramRun run{status, contents_of(output_path)};
  unlink(input_path.c_str());
  unlink(output_path.c_str());
  return run;
}

int status_without_console(const std::string& program, const char* output_path) {
  const std::string input_path = temporary_file("5\n");
  const int status = spawn_and_wait(program, {}, input_path, output_path);
  unlink(input_path.c_str());
  return status;
}

struct Bench {
  const char* name;
  const char* path;
};

void PrintTo(const Bench& bench, std::ostream* out) { *out << bench.name; }

class Program : public testing::TestWithParam<Bench> {};

TEST_P(Program, WritesTheSixLinesAndExitsZeroForAnyInput) {
  const std::string inputs[] = {
      "5\n",    "1\n", "1000\n", "0\n",   "-5\n", "-2147483648\n", "007\n",         "  +12abc",
      "12.7\n", "42",  "0x10",   "abc\n", "-\n",  "2147483648\n",  "99999999999\n", "",
  };
  for (const std::string& input : inputs) {
    const ProgramRun run = run_program(GetParam().path, input);
    EXPECT_EQ(run.status, 0) << "input \"" << input << '"';
    EXPECT_TRUE(is_complete_run_output(run.output)) << "input \"" << input << '"';
  }
}

TEST_P(Program, IgnoresItsArguments) {
  const ProgramRun run = run_program(GetParam().path, "3\n", {"--help", "100"});
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(is_complete_run_output(run.output));
}

// /dev/full opens but fails every write for lack of space; a closed output fails every write as
// well.
TEST_P(Program, ExitsOneWhenStandardOutputCannotBeWritten) {
  EXPECT_EQ(status_without_console(GetParam().path, "/dev/full"), 1);
  EXPECT_EQ(status_without_console(GetParam().path, nullptr), 1);
}

// The last argument makes each Bench's name the suffix of its test names.
INSTANTIATE_TEST_SUITE_P(Benches, Program,
                         testing::Values(Bench{"shellsort_bench", SHELLSORT_BENCH_PATH},
                                         Bench{"insertsort_bench", INSERTSORT_BENCH_PATH}),
                         [](const testing::TestParamInfo<Bench>& info) { return info.param.name; });

}  // namespace
