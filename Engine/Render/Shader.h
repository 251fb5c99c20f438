#pragma once
// Global shader state: values and keywords that every material sees, such as
// the world bend's "_Curvature" and "BEND_ON". Property names map to small
// integer identifiers once, so per-frame writers can skip the string lookup.
#include <string>
#include <string_view>

#include "Engine/Math/Math.h"

namespace Engine {

class Shader {
public:
    static int PropertyToID(std::string_view name);
    static const std::string& PropertyName(int id);

    static void SetGlobalFloat(int id, float value);
    static void SetGlobalFloat(std::string_view name, float value) { SetGlobalFloat(PropertyToID(name), value); }
    static void SetGlobalVector(int id, Vector4 value);
    static void SetGlobalVector(std::string_view name, Vector4 value) { SetGlobalVector(PropertyToID(name), value); }
    // Unset globals read as zero.
    static float GetGlobalFloat(int id);
    static float GetGlobalFloat(std::string_view name) { return GetGlobalFloat(PropertyToID(name)); }
    static Vector4 GetGlobalVector(int id);
    static Vector4 GetGlobalVector(std::string_view name) { return GetGlobalVector(PropertyToID(name)); }

    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static void SetKeyword(std::string_view keyword, bool on) { on ? EnableKeyword(keyword) : DisableKeyword(keyword); }
    static bool IsKeywordEnabled(std::string_view keyword);

    // Back to no globals and no keywords (a new run, a new test).
    static void ResetGlobals();
};

}  // namespace Engine
