#pragma once
// How a surface is drawn: a shader name, a main colour, named float, integer
// and vector properties ("_Outline", "_OutlineColor", ...), keywords and an
// optional texture. A copy is its own instance: changing it leaves the source
// and every other copy alone. Shared materials are registered by name so that
// a palette can recolour everything that uses them at once.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Render/Texture.h"

namespace Engine {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

class Material {
public:
    // Shaders the backends know.
    static constexpr const char* kLit = "Lit";            // lit, shadowed, fogged, bendable; opaque
    static constexpr const char* kUnlit = "Unlit";        // flat colour, fogged, bendable
    static constexpr const char* kTransparent = "Transparent";  // lit, alpha blended, no shadow
    // Flat colour whose alpha fades from the middle of the mesh's UV square
    // to clear at its rim: a soft round blob from a single quad.
    static constexpr const char* kSoftDisc = "SoftDisc";

    explicit Material(std::string shader = kLit, std::string name = {});
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    std::string name;
    std::string shader;
    Color color = Color::white();  // the main colour, also reachable as "_Color"
    TexturePtr mainTexture;
    // Lower draws earlier. From 2450: blended decals lying on opaque
    // surfaces (blob shadows, marks), drawn right after them in batches;
    // from 3000: transparent geometry, drawn last, back to front.
    int renderQueue = 2000;
    static constexpr int kDecalQueue = 2500;
    static constexpr int kTransparentQueue = 3000;

    void SetFloat(int id, float v);
    void SetFloat(std::string_view name, float v);
    float GetFloat(int id) const;  // 0 when unset
    float GetFloat(std::string_view name) const;
    bool HasProperty(std::string_view name) const;
    bool HasProperty(int id) const { return Find(id) != nullptr; }
    Color GetColor(int id) const;
    void SetInt(std::string_view name, int v);
    int GetInt(std::string_view name) const;
    void SetColor(std::string_view name, Color c);
    Color GetColor(std::string_view name) const;  // main colour for "_Color"; white when unset
    void SetVector(std::string_view name, Vector4 v);
    Vector4 GetVector(std::string_view name) const;

    void EnableKeyword(std::string_view k);
    void DisableKeyword(std::string_view k);
    bool IsKeywordEnabled(std::string_view k) const;

    bool isTransparent() const { return renderQueue >= kTransparentQueue || (shader == kTransparent && !isDecal()); }
    bool isDecal() const { return renderQueue >= 2450 && renderQueue < kTransparentQueue; }

    // A new instance with the same values, named "<name> (Instance)".
    MaterialPtr Copy() const;
    // Takes every value of `other` (shader, colours, numbers, texture,
    // keywords), keeping its own name and identity.
    void CopyPropertiesFrom(const Material& other);

    // The shared material of this name, created (lit, white) on first use.
    static MaterialPtr Shared(std::string_view name);
    // The shared material of this name, or null.
    static MaterialPtr FindShared(std::string_view name);
    // Registers `m` as the shared material of its name, replacing any other.
    static void RegisterShared(const MaterialPtr& m);
    static void ClearShared();

private:
    struct Prop {
        int id;
        Vector4 value;  // floats and ints in x
    };
    const Prop* Find(int id) const;
    Prop& FindOrAdd(int id);
    std::vector<Prop> props_;
    std::vector<std::string> keywords_;
};

}  // namespace Engine
