#pragma once
// One kind of script line: how many words follow its name, how to check them
// when the script is read, and what to do when its turn comes.
#include <functional>
#include <string>
#include <vector>

namespace Commute {

class ScriptContext;

struct ScriptCommand {
    using Arguments = std::vector<std::string>;

    // The words after the command's name, for messages: "COL ROW".
    std::string usage;
    size_t argumentCount = 0;
    // Run when the script is read, before the first frame: an error text
    // (the run does not start) or empty. May be left out.
    std::function<std::string(const Arguments& args)> check;
    // Run at the start of the frame in which the command's turn comes: an
    // error text (the run stops at this line, "no such cell") or empty.
    std::function<std::string(const Arguments& args, ScriptContext& context)> run;
    // The most words it may take (0: exactly argumentCount).
    size_t maxArgumentCount = 0;
};

}  // namespace Commute
