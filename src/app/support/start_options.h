#pragma once

#include <optional>

// The words zentavo takes after its name: --help and --version answer on
// standard output and end the program before it takes the lock or opens a
// window.
namespace zentavo {

// The exit code when argv asks for no window (0 after --help or --version,
// 2 after a message for any other word); nullopt to run the program.
std::optional<int> AnswerStartOptions(int argc, char** argv);

}  // namespace zentavo
