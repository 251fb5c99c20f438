/*
 * Keeps one process-wide table of named callbacks and turns it into a JSON object on request.
 * Registering stores the callback without running it; Build calls the stored ones, and Write sends
 * the result to standard output or a file, reporting a failed write through its error string.
 */
#include "Game/App/StateDump.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>

#include "Engine/Time/Random.h"
#include "Engine/Time/Time.h"

namespace Commute {

namespace {
constexpr std::array<std::string_view, 4> kRunKeys{"frames", "time", "unscaledTime", "seed"};

// Being a function-local static, the table is built on first use, so a registration made during
// static initialisation elsewhere finds it ready.
std::map<std::string, StateDump::Section, std::less<>>& Sections() {
    static std::map<std::string, StateDump::Section, std::less<>> sections;
    return sections;
}
}  // namespace

void StateDump::Register(std::string name, Section section) {
    for (auto key : kRunKeys)
        if (name == key) throw std::invalid_argument("the state dump keeps '" + name + "' for the run itself");
    Sections()[std::move(name)] = std::move(section);
}

void StateDump::Unregister(std::string_view name) {
    auto it = Sections().find(name);
    if (it != Sections().end()) Sections().erase(it);
}

void StateDump::Clear() { Sections().clear(); }

nlohmann::json StateDump::Build() {
    nlohmann::json out = nlohmann::json::object();
    out["frames"] = Engine::Time::frameCount();
    out["time"] = Engine::Time::timeAsDouble();
    out["unscaledTime"] = Engine::Time::unscaledTimeAsDouble();
    out["seed"] = Engine::Random::Seed();
    // Copied: a section may register or drop sections while it is read.
    auto sections = Sections();
    // Calling an empty std::function would throw, so a section registered without one is written
    // as null.
    for (const auto& [name, section] : sections) out[name] = section ? section() : nlohmann::json(nullptr);
    return out;
}

bool StateDump::Write(const std::string& target, std::string& error) {
    std::string text = Build().dump(2) + "\n";
    if (target == "-") {
        std::cout << text << std::flush;
        return true;
    }
    std::ofstream file(target, std::ios::binary | std::ios::trunc);
    if (!file) {
        error = "--dump-state: cannot write '" + target + "'";
        return false;
    }
    file << text;
    // Closing flushes the buffer, so a full disk that the insertion did not notice shows up in the
    // check below.
    file.close();
    if (!file) {
        error = "--dump-state: cannot write '" + target + "'";
        return false;
    }
    return true;
}

}  // namespace Commute
