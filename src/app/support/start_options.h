#pragma once

#include <optional>

// The words zentavo takes after its name: --help and --version answer on
// standard output and end the program before it takes the lock or opens a
// window; --scale N sets the window's first size for one run.
namespace zentavo {

struct StartOptions {
  int scale = 0;  // 0: the window chooses
};

// The largest --scale taken: beyond 16 the window is wider than any display.
constexpr int kMaxStartScale = 16;

// The exit code when argv asks for no window (0 after --help or --version,
// 2 after a message for any other word or a bad scale); nullopt to run the
// program with *options.
std::optional<int> AnswerStartOptions(int argc, char** argv, StartOptions* options);

}  // namespace zentavo
