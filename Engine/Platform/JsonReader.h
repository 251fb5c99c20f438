#pragma once
// Reading authored JSON with one clear message on the first thing that is
// wrong: the file, the path inside the document and what was expected, e.g.
//   assets/Settings/Settings Facade.json: _cameraSettings._cameraSwitchSpeed:
//   expected a number, found "fast"
// Every failure throws ResourceError.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Engine/Math/Math.h"
#include "Engine/Platform/Resources.h"

namespace Engine {

class JsonReader {
public:
    JsonReader(const nlohmann::json& node, std::string file, std::string path = "");

    const nlohmann::json& node() const { return *node_; }
    const std::string& file() const { return file_; }
    // Where this node sits: "a.b[2].c", or "(top level)".
    std::string where() const { return path_.empty() ? "(top level)" : path_; }

    [[noreturn]] void Fail(std::string_view expected) const;

    bool Has(std::string_view key) const;
    // The member `key` of this object; a missing one fails.
    JsonReader operator[](std::string_view key) const;
    // The member `key`, or nothing when absent (or null).
    std::optional<JsonReader> Optional(std::string_view key) const;
    size_t Size() const;  // of an array
    JsonReader operator[](size_t index) const;

    void ExpectObject() const;
    void ExpectArray() const;
    // This object, refusing any member not named in `known`: a misspelt
    // field would otherwise be ignored and its default used without a word.
    void ExpectFields(std::initializer_list<std::string_view> known) const;
    float Float() const;
    int Int() const;
    bool Bool() const;
    std::string String() const;
    // An array of three numbers [x, y, z].
    Vector3 Vec3() const;
    // Three numbers, each within [min, max].
    Vector3 Vec3In(float min, float max) const;
    // The colour form of every data file: "#rrggbb", or "#rrggbbaa" with an
    // alpha pair (00 clear, ff opaque); hex digits in either case. Without
    // the pair the colour is opaque.
    Color Rgba() const;
    // A number within [min, max], both ends included.
    float FloatIn(float min, float max) const;
    int IntIn(int min, int max) const;

    // Shorthands for a member with a default when it is absent.
    float Float(std::string_view key, float fallback) const;
    int Int(std::string_view key, int fallback) const;
    bool Bool(std::string_view key, bool fallback) const;
    float FloatIn(std::string_view key, float fallback, float min, float max) const;

private:
    std::string Found() const;
    const nlohmann::json* node_;
    std::string file_;
    std::string path_;
};

}  // namespace Engine
