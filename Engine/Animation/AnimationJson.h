#pragma once
// Small readers for animation data; each throws std::runtime_error with the
// JSON path of the offending value and what was expected there.
#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Math/Math.h"

namespace Engine::AnimationJson {

void ExpectObject(const nlohmann::json& j, const std::string& path, std::initializer_list<const char*> keys);
float Number(const nlohmann::json& j, const std::string& path, const char* key, float fallback);
// A whole number within [min, max].
int Whole(const nlohmann::json& j, const std::string& path, const char* key, int fallback, int min, int max);
bool Bool(const nlohmann::json& j, const std::string& path, const char* key, bool fallback);
std::string String(const nlohmann::json& j, const std::string& path, const char* key, const std::string& fallback);
Vector3 Vec3(const nlohmann::json& j, const std::string& path, const char* key, Vector3 fallback);

}  // namespace Engine::AnimationJson
