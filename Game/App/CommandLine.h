#pragma once
// The command line of `commute`. A bad command line gives exactly one line of
// text naming the offending option or value and exit code 2.
#include <optional>
#include <string>
#include <vector>

#include "Game/App/LaunchOptions.h"

namespace Commute {

struct CommandLineResult {
    std::optional<LaunchOptions> options;  // set when the game should run
    int exitCode = 0;                      // when it should not: the code to exit with
    std::string message;                   // the help text or the one-line error
    bool toStdout = false;                 // help goes to standard output, errors to standard error
};

class CommandLine {
public:
    static constexpr int kUsageError = 2;
    static constexpr int kMaxFps = 1000;
    static CommandLineResult Parse(int argc, const char* const* argv);
    // The same, without the program name in front.
    static CommandLineResult Parse(const std::vector<std::string>& args);
};

}  // namespace Commute
