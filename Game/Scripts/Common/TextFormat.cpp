/*
 * Builds the label in one pass that searches the format alone, so a "{0}" inside the value is
 * copied as text.
 */
#include "Game/Scripts/Common/TextFormat.h"

std::string TextFormat::Format(std::string_view format, std::string_view value) {
    constexpr std::string_view hole = "{0}";
    std::string out;
    out.reserve(format.size() + value.size());
    size_t pos = 0;
    for (size_t at; (at = format.find(hole, pos)) != std::string_view::npos; pos = at + hole.size()) {
        out.append(format, pos, at - pos);
        out.append(value);
    }
    // The tail after the last hole; with no hole, pos is still 0 and the whole format is copied.
    out.append(format, pos);
    return out;
}
