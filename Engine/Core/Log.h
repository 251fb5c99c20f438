#pragma once
// The engine's log. Lines go to stderr unless a sink is installed (a test
// that wants to read them, a window that shows them).
#include <functional>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);
    // Null brings back stderr.
    static void SetSink(Sink sink);
};

}  // namespace Engine
