/*
 * Walks a parsed JSON document through small reader objects, each pairing a node with the file
 * name and path its errors print. Indexing by name or position makes a child reader with a longer
 * path, while the typed getters check the node's type, then its range where one applies, and only
 * then convert. A failed check throws, so the code after it can rely on what was checked. Getters
 * that take a key go through Optional, which turns an absent or null member into the caller's
 * fallback. A reader only points at its node, so the document must outlive it.
 */
#include "Engine/Platform/JsonReader.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Engine {

JsonReader::JsonReader(const nlohmann::json& node, std::string file, std::string path)
    : node_(&node), file_(std::move(file)), path_(std::move(path)) {}

std::string JsonReader::Found() const {
    const auto& n = *node_;
    std::string text = n.dump();
    // 37 bytes and three dots make 40, so a large object or list cannot flood the message.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

void JsonReader::Fail(std::string_view expected) const {
    throw ResourceError(file_ + ": " + where() + ": expected " + std::string(expected) + ", found " + Found());
}

void JsonReader::ExpectObject() const {
    if (!node_->is_object()) Fail("an object");
}

void JsonReader::ExpectArray() const {
    if (!node_->is_array()) Fail("a list");
}

// Only names are compared, so an unknown member fails even when its value is null. The first
// unknown one ends the check.
void JsonReader::ExpectFields(std::initializer_list<std::string_view> known) const {
    ExpectObject();
    for (auto it = node_->begin(); it != node_->end(); ++it) {
        bool ok = false;
        for (std::string_view k : known) ok = ok || it.key() == k;
        if (ok) continue;
        std::string list;
        for (std::string_view k : known) list += (list.empty() ? "" : ", ") + std::string(k);
        std::string sub = path_.empty() ? it.key() : path_ + "." + it.key();
        throw ResourceError(file_ + ": " + sub + ": unknown field, expected one of " + list);
    }
}

bool JsonReader::Has(std::string_view key) const {
    if (!node_->is_object()) return false;
    auto it = node_->find(key);
    return it != node_->end() && !it->is_null();
}

JsonReader JsonReader::operator[](std::string_view key) const {
    ExpectObject();
    std::string sub = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
    auto it = node_->find(key);
    // Fail would name this object, so the message is built here with the path of the missing
    // member. A member that is present but null passes and is left to the getter to refuse.
    if (it == node_->end())
        throw ResourceError(file_ + ": " + sub + ": expected a value, the field is missing");
    return JsonReader(*it, file_, std::move(sub));
}

std::optional<JsonReader> JsonReader::Optional(std::string_view key) const {
    if (!Has(key)) {
        // Has is also false when this node is no object at all. That must fail here, or a section
        // of the wrong type would quietly turn into defaults.
        ExpectObject();
        return std::nullopt;
    }
    return (*this)[key];
}

size_t JsonReader::Size() const {
    ExpectArray();
    return node_->size();
}

JsonReader JsonReader::operator[](size_t index) const {
    ExpectArray();
    if (index >= node_->size()) Fail("at least " + std::to_string(index + 1) + " entries");
    return JsonReader((*node_)[index], file_, path_ + "[" + std::to_string(index) + "]");
}

float JsonReader::Float() const {
    if (!node_->is_number()) Fail("a number");
    double v = node_->get<double>();
    // Checked before narrowing: 1e39 is a valid double but lies beyond the largest float, about
    // 3.4e38.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) Fail("a finite number");
    return static_cast<float>(v);
}

int JsonReader::Int() const {
    // The written form counts: 3.0 is held as a floating-point number and is refused, though its
    // value is whole.
    if (!node_->is_number_integer()) Fail("a whole number");
    // Unsigned values are compared as unsigned: 18446744073709551615 read as int64_t would become
    // -1 and pass the range test.
    if (node_->is_number_unsigned() ? node_->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())
                                    : (node_->get<int64_t>() < std::numeric_limits<int>::min() ||
                                       node_->get<int64_t>() > std::numeric_limits<int>::max()))
        Fail("a 32-bit whole number");
    return static_cast<int>(node_->get<int64_t>());
}

namespace {
std::string Number(double v) {
    std::string s = std::to_string(v);
    // 0.500000 -> 0.5, 60.000000 -> 60
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
}
}  // namespace

float JsonReader::FloatIn(float min, float max) const {
    float v = Float();
    // The value is already a float here, so a written 0.1 equals a limit of 0.1f and passes.
    if (v < min || v > max) Fail("a number from " + Number(min) + " to " + Number(max));
    return v;
}

int JsonReader::IntIn(int min, int max) const {
    int v = Int();
    if (v < min || v > max) Fail("a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    return v;
}

bool JsonReader::Bool() const {
    if (!node_->is_boolean()) Fail("true or false");
    return node_->get<bool>();
}

std::string JsonReader::String() const {
    if (!node_->is_string()) Fail("a text");
    return node_->get<std::string>();
}

// A member that is present with the wrong type still throws; the fallback covers only absence and
// null.
float JsonReader::Float(std::string_view key, float fallback) const {
    auto v = Optional(key);
    return v ? v->Float() : fallback;
}
int JsonReader::Int(std::string_view key, int fallback) const {
    auto v = Optional(key);
    return v ? v->Int() : fallback;
}
bool JsonReader::Bool(std::string_view key, bool fallback) const {
    auto v = Optional(key);
    return v ? v->Bool() : fallback;
}
// The limits apply to the member alone; the fallback is returned without a range check.
float JsonReader::FloatIn(std::string_view key, float fallback, float min, float max) const {
    auto v = Optional(key);
    return v ? v->FloatIn(min, max) : fallback;
}

Vector3 JsonReader::Vec3() const {
    ExpectArray();
    if (Size() != 3) Fail("three numbers [x, y, z]");
    // Braces evaluate from left to right, so with several bad entries the message names the first,
    // such as "pos[0]".
    return {(*this)[size_t{0}].Float(), (*this)[size_t{1}].Float(), (*this)[size_t{2}].Float()};
}

Vector3 JsonReader::Vec3In(float min, float max) const {
    ExpectArray();
    if (Size() != 3) Fail("three numbers [x, y, z]");
    return {(*this)[size_t{0}].FloatIn(min, max), (*this)[size_t{1}].FloatIn(min, max),
            (*this)[size_t{2}].FloatIn(min, max)};
}

Color JsonReader::Rgba() const {
    constexpr std::string_view kForm = "a colour \"#rrggbb\" or \"#rrggbbaa\"";
    if (!node_->is_string()) Fail(kForm);
    const std::string& s = node_->get_ref<const std::string&>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') Fail(kForm);
    uint32_t value = 0;
    for (size_t i = 1; i < s.size(); ++i) {
        const char c = s[i];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0) Fail(kForm);
        value = value * 16 + static_cast<uint32_t>(digit);
    }
    if (s.size() == 7) return Color::Hex(value);
    // Eight digits fill all 32 bits with alpha lowest: "#ff800080" gives the colour 0xff8000 and
    // alpha 128 / 255, about 0.5.
    return Color::Hex(value >> 8, static_cast<float>(value & 0xff) / 255.0f);
}

}  // namespace Engine
