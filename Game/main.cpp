/*
 * Parses the command line, then either prints the parser's message and exits with its code, or
 * runs the game and turns an escaping standard exception into a failure exit.
 */
#include <exception>
#include <iostream>

#include "Game/App/CommandLine.h"
#include "Game/App/GameApp.h"

int main(int argc, char** argv) {
    Commute::CommandLineResult parsed = Commute::CommandLine::Parse(argc, argv);
    if (!parsed.options) {
        (parsed.toStdout ? std::cout : std::cerr) << parsed.message << (parsed.message.ends_with('\n') ? "" : "\n");
        return parsed.exitCode;
    }
    try {
        return Commute::GameApp(*parsed.options).Run();
    } catch (const std::exception& e) {
        std::cerr << "commute: " << e.what() << "\n";
        return Commute::GameApp::kExitFailure;
    }
}
