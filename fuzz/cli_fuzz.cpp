// The command line: the input is the arguments, one a line.
#include <vector>

#include "fuzz/FuzzTarget.h"
#include "Game/App/CommandLine.h"

COMMUTE_FUZZ_TARGET({
    std::vector<std::string> args;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        args.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    Commute::CommandLine::Parse(args);
})
