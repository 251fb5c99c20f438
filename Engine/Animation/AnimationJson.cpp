/*
 * Reads single typed fields out of JSON objects for the clip and controller loaders. ExpectObject
 * rejects unknown fields first, then the readers fetch one key each: a missing key yields the
 * fallback, while a value of the wrong type, null included, throws with its path. Loaders pass the
 * path of the object, and the readers add the key to it.
 */
#include "Engine/Animation/AnimationJson.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace Engine::AnimationJson {

// Missing keys pass and only unknown ones are refused, so a misspelt optional field fails here
// instead of silently taking its fallback.
void ExpectObject(const nlohmann::json& j, const std::string& path, std::initializer_list<const char*> keys) {
    if (!j.is_object()) throw std::runtime_error(path + ": expected an object");
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (const char* k : keys) known = known || it.key() == k;
        if (!known) {
            std::string list;
            for (const char* k : keys) list += (list.empty() ? "" : ", ") + std::string(k);
            throw std::runtime_error(path + "." + it.key() + ": expected one of the fields " + list);
        }
    }
}

float Number(const nlohmann::json& j, const std::string& path, const char* key, float fallback) {
    if (!j.contains(key)) return fallback;
    // The range test below is written as a negated <= so that NaN, for which the comparison is
    // false, is refused too.
    const auto& v = j.at(key);
    // Beyond a float's range the value could not even be held, let alone used.
    if (!v.is_number() || !(std::fabs(v.get<double>()) <= std::numeric_limits<float>::max()))
        throw std::runtime_error(path + "." + key + ": expected a number");
    return v.get<float>();
}

int Whole(const nlohmann::json& j, const std::string& path, const char* key, int fallback, int min, int max) {
    if (!j.contains(key)) return fallback;
    const auto& v = j.at(key);
    // Unsigned values are compared as uint64_t, because a number such as 2^63 would turn negative
    // when read as int64_t. A float such as 2.0 is refused even though it is whole.
    const bool fits = v.is_number_integer() && (v.is_number_unsigned() ? v.get<uint64_t>() <= static_cast<uint64_t>(max)
                                                                        : v.get<int64_t>() >= min && v.get<int64_t>() <= max);
    if (!fits)
        throw std::runtime_error(path + "." + key + ": expected a whole number from " + std::to_string(min) + " to " +
                                 std::to_string(max));
    return v.get<int>();
}

bool Bool(const nlohmann::json& j, const std::string& path, const char* key, bool fallback) {
    if (!j.contains(key)) return fallback;
    const auto& v = j.at(key);
    if (!v.is_boolean()) throw std::runtime_error(path + "." + key + ": expected true or false");
    return v.get<bool>();
}

std::string String(const nlohmann::json& j, const std::string& path, const char* key, const std::string& fallback) {
    if (!j.contains(key)) return fallback;
    const auto& v = j.at(key);
    if (!v.is_string()) throw std::runtime_error(path + "." + key + ": expected a text");
    return v.get<std::string>();
}

Vector3 Vec3(const nlohmann::json& j, const std::string& path, const char* key, Vector3 fallback) {
    if (!j.contains(key)) return fallback;
    const auto& v = j.at(key);
    // The size test comes before the elements, since indexing a const JSON array past its end is
    // undefined.
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
        throw std::runtime_error(path + "." + key + ": expected three numbers [x, y, z]");
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

}  // namespace Engine::AnimationJson
