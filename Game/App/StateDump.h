#pragma once
// The JSON picture of the game that `--dump-state` writes at exit. The run's
// own figures (frames, time, seed) are always there; every other part of the
// game adds a section of its own:
//   StateDump::Register("board", [] { return Player::Instance ? ... : nullptr; });
// A section is read only when the dump is written, so it shows the state at
// exit; a section whose owner is gone should return null.
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Commute {

class StateDump {
public:
    using Section = std::function<nlohmann::json()>;

    // A later registration under the same name replaces the earlier one. The
    // run's own keys ("frames", "time", "unscaledTime", "seed") cannot be taken:
    // std::invalid_argument.
    static void Register(std::string name, Section section);
    static void Unregister(std::string_view name);
    static void Clear();

    // The run's figures from Engine::Time and Engine::Random, then every section.
    static nlohmann::json Build();
    // Writes Build() to `target` ("-" = standard output, which then carries
    // nothing else). False with `error` set when the file cannot be written.
    static bool Write(const std::string& target, std::string& error);
};

}  // namespace Commute
