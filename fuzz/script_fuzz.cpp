// Input scripts given with --script, with every built-in command.
#include "fuzz/FuzzTarget.h"
#include "Game/App/ScriptRunner.h"

COMMUTE_FUZZ_TARGET({
    Commute::ScriptRunner runner;
    std::string error;
    runner.Parse(text, "fuzz.script", error);
})
