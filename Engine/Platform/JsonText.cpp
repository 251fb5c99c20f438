/*
 * Parses JSON text while following the parser's events, so that a failure inside well-formed text
 * can be given as a path. The tracker keeps a stack of open containers, each with its current key
 * or index, and throws when one more would pass the depth limit. Parse turns that, a range error
 * or a syntax error into a Failure and returns nothing; syntax errors are placed by line and
 * column instead of by path.
 */
#include "Engine/Platform/JsonText.h"

#include <vector>

namespace Engine {

namespace {

// Where the parser stands, kept from its events: one entry an open container.
class PathTracker {
public:
    struct TooDeep {};

    bool Event(int depth, nlohmann::json::parse_event_t event, const nlohmann::json& parsed) {
        using E = nlohmann::json::parse_event_t;
        switch (event) {
            case E::object_start:
            case E::array_start:
                // The outermost container arrives with depth 0, so 64 nested ones pass and the
                // 65th throws. It is not pushed yet, so Path ends at the place where it would have
                // stood.
                if (depth + 1 > JsonText::kMaxDepth) throw TooDeep{};
                frames_.push_back({event == E::array_start, 0, {}});
                break;
            case E::key:
                if (!frames_.empty() && parsed.is_string()) frames_.back().key = parsed.get<std::string>();
                break;
            case E::object_end:
            case E::array_end:
                if (!frames_.empty()) frames_.pop_back();
                // After the pop the back frame is the parent, and the closed container counts as
                // one of its elements.
                NextElement();
                break;
            case E::value:
                NextElement();
                break;
        }
        // True tells the parser to keep the value; false would drop it from the document.
        return true;
    }

    std::string Path() const {
        std::string p = "$";
        for (const Frame& f : frames_) {
            if (f.array)
                p += "[" + std::to_string(f.index) + "]";
            else if (!f.key.empty())
                p += "." + f.key;
        }
        return p;
    }

private:
    struct Frame {
        bool array;
        size_t index;
        std::string key;
    };
    // The index is that of the element still to come: in {"a": [1, 1e999]} the 1 moves it to 1,
    // and the second number fails as "$.a[1]".
    void NextElement() {
        if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
    }
    std::vector<Frame> frames_;
};

// `byte` is the number of bytes before the spot. Both results count from 1, and columns count
// bytes, so a non-ASCII character takes up several.
std::string LineAndColumn(std::string_view text, size_t byte) {
    byte = std::min(byte, text.size());
    int line = 1, column = 1;
    for (size_t i = 0; i < byte; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

std::optional<nlohmann::json> JsonText::Parse(std::string_view text, Failure& failure) {
    PathTracker where;
    // Captured by reference because the parser holds its own copy of the callback, while the
    // handlers below read this tracker.
    auto callback = [&where](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        return where.Event(depth, event, parsed);
    };
    try {
        return nlohmann::json::parse(text.begin(), text.end(), callback);
    } catch (const PathTracker::TooDeep&) {
        failure = {where.Path(), "nesting deeper than " + std::to_string(kMaxDepth)};
    } catch (const nlohmann::json::out_of_range&) {
        // The only range error while parsing: a number beyond a double's range.
        failure = {where.Path(), kNumberOutOfRange};
    } catch (const nlohmann::json::parse_error& e) {
        // Point at the line and column, which is what an editor shows.
        failure = {"$", text.empty() ? std::string("expected valid JSON, the text is empty")
                                     : "expected valid JSON, the text breaks off at " +
                                           LineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0)};
    }
    return std::nullopt;
}

}  // namespace Engine
