/*
 * Computes on the CPU how far the curved world lowers a point. FromGlobals copies the shader
 * globals into a plain value, so later changes to them need a new copy.
 */
#include "Engine/Render/WorldBend.h"

#include <algorithm>
#include <cmath>

#include "Engine/Render/Shader.h"

namespace Engine {

WorldBend WorldBend::FromGlobals() {
    // Looked up once; the ids stay valid after Shader::ResetGlobals.
    static const int origin = Shader::PropertyToID("_CurveOrigin");
    static const int ref = Shader::PropertyToID("_ReferenceDirection");
    static const int curvature = Shader::PropertyToID("_Curvature");
    static const int scale = Shader::PropertyToID("_Scale");
    static const int margin = Shader::PropertyToID("_FlatMargin");
    static const int freq = Shader::PropertyToID("_HorizonWaveFrequency");
    WorldBend b;
    b.on = Shader::IsKeywordEnabled("BEND_ON");
    b.waves = Shader::IsKeywordEnabled("HORIZON_WAVES");
    Vector4 o = Shader::GetGlobalVector(origin), r = Shader::GetGlobalVector(ref), s = Shader::GetGlobalVector(scale);
    b.origin = {o.x, o.y, o.z};
    b.referenceDirection = {r.x, r.y, r.z};
    b.curvature = Shader::GetGlobalFloat(curvature);
    b.scale = {s.x, s.y, s.z};
    b.flatMargin = Shader::GetGlobalFloat(margin);
    b.waveFrequency = Shader::GetGlobalFloat(freq);
    return b;
}

float WorldBend::Drop(Vector3 world) const {
    if (!on) return 0.0f;
    float rx = world.x - origin.x, rz = world.z - origin.z;
    float fx = referenceDirection.x, fz = referenceDirection.z;
    float len = std::sqrt(fx * fx + fz * fz);
    // An unset direction reads as zero and cannot be normalised, so +z is used.
    if (len < 1e-4f) {
        fx = 0;
        fz = 1;
    } else {
        fx /= len;
        fz /= len;
    }
    float along = rx * fx + rz * fz;
    // With forward along +z, side is simply rx.
    float side = rx * fz - rz * fx;
    float dx = side * scale.x, dz = along * scale.z;
    float dist = std::max(std::sqrt(dx * dx + dz * dz) - flatMargin, 0.0f);
    // With dist 20 and curvature 0.001 the drop is 0.4.
    float drop = dist * dist * curvature;
    // The wave is a share of the drop, at most 15 percent either way (0.34 to 0.46 for 0.4), so
    // the flat area stays flat. It follows the unscaled side distance.
    if (waves) drop -= std::sin(side * waveFrequency) * drop * 0.15f;
    return drop;
}

Vector3 WorldBend::Apply(Vector3 world) const { return {world.x, world.y - Drop(world), world.z}; }

}  // namespace Engine
