// commute-solve FILE...: proves level files winnable. One line a level:
//   NAME solvable taps=N states=M time_ms=T
//   NAME UNSOLVABLE states=M
// Exit code 1 when any level is unsolvable or cannot be read, 2 on bad usage.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "Game/App/AssetLocation.h"
#include "Game/Scripts/Levels/LevelFile.h"
#include "Game/Scripts/Levels/LevelSolver.h"
#include "Game/Scripts/Levels/VehicleModels.h"

namespace {
void Usage(std::ostream& out) {
    out << "usage: commute-solve [--models FILE] [--bases N] [--print-taps] LEVEL.json...\n";
}
}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path models = Commute::AssetLocation::Default() / "Vehicles.json";
    LevelSolver::Options options;
    bool printTaps = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--models" && i + 1 < argc) {
            models = argv[++i];
        } else if (a == "--bases" && i + 1 < argc) {
            try {
                options.bases = std::stoi(argv[++i]);
            } catch (...) {
                std::cerr << "commute-solve: --bases needs a whole number, got '" << argv[i] << "'\n";
                return 2;
            }
        } else if (a == "--print-taps") {
            printTaps = true;
        } else if (a == "-h" || a == "--help") {
            Usage(std::cout);
            return 0;
        } else if (!a.empty() && a[0] == '-') {
            std::cerr << "commute-solve: unknown option " << a << "\n";
            return 2;
        } else {
            files.push_back(a);
        }
    }
    if (files.empty()) {
        Usage(std::cerr);
        return 2;
    }
    VehicleModels vehicleModels;
    try {
        vehicleModels = VehicleModels::Load(models);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    int status = 0;
    for (const auto& f : files) {
        LevelFile level;
        try {
            level = LevelFile::Load(f);
        } catch (const std::exception& e) {
            std::cerr << e.what() << "\n";
            status = 1;
            continue;
        }
        const std::string name = level.name.empty() ? std::filesystem::path(f).stem().string() : level.name;
        auto t0 = std::chrono::steady_clock::now();
        LevelSolver::Result r = LevelSolver::Solve(level, vehicleModels, options);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (r.solvable) {
            std::printf("%s solvable taps=%zu states=%zu time_ms=%.1f\n", name.c_str(), r.taps.size(), r.states, ms);
            if (printTaps)
                for (const auto& t : r.taps) std::printf("  tap-cell %d %d\n", t.x, t.y);
        } else {
            std::printf("%s UNSOLVABLE states=%zu%s\n", name.c_str(), r.states,
                        r.gaveUp ? " (search limit reached, no proof either way)" : "");
            status = 1;
        }
    }
    return status;
}
