// The browser's way into the game. The page runs the frames after main has
// handed control back to it (see Engine/Platform/Web/MainLoop.cpp), on the
// stack as main leaves it: so nothing here may stand around the run that
// would give that stack back on the way out (no handler, no object to
// destroy), or the frames would overwrite the run's own state. The options
// and the game live on the heap for the page's lifetime; an error that
// escapes the run stops the page, which shows it.
#include <iostream>

#include "Game/App/CommandLine.h"
#include "Game/App/GameApp.h"

int main(int argc, char** argv) {
    auto* parsed = new Commute::CommandLineResult(Commute::CommandLine::Parse(argc, argv));
    if (!parsed->options) {
        std::cerr << parsed->message << "\n";
        return parsed->exitCode;
    }
    auto* game = new Commute::GameApp(*parsed->options);
    return game->Run();
}
