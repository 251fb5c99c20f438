/*
 * Stores a material's named values and keeps the registry of shared materials. Names are turned
 * into ids by Shader::PropertyToID, and the ids are looked up in a short list of four-component
 * values, where floats and ints use x. The main colour lives in its own field, which the named
 * colour accessors reach before that list. Registry entries are shared pointers, so changing a
 * shared material shows up for every holder.
 */
#include "Engine/Render/Material.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Engine/Render/Shader.h"

namespace Engine {

namespace {
// The transparent comparator lets find take a string_view without building a string.
std::map<std::string, MaterialPtr, std::less<>>& Registry() {
    static std::map<std::string, MaterialPtr, std::less<>> r;
    return r;
}
bool IsMainColor(std::string_view n) { return n == "_Color" || n == "_BaseColor"; }
}  // namespace

Material::Material(std::string shader_, std::string name_) : name(std::move(name_)), shader(std::move(shader_)) {}

const Material::Prop* Material::Find(int id) const {
    for (const auto& p : props_)
        if (p.id == id) return &p;
    return nullptr;
}

// The reference holds only until the next property is added, which may move the list.
Material::Prop& Material::FindOrAdd(int id) {
    for (auto& p : props_)
        if (p.id == id) return p;
    props_.push_back({id, {}});
    return props_.back();
}

// Overwrites the whole value, so y, z and w of an earlier vector or colour become 0.
void Material::SetFloat(int id, float v) { FindOrAdd(id).value = {v, 0, 0, 0}; }
void Material::SetFloat(std::string_view n, float v) { SetFloat(Shader::PropertyToID(n), v); }
float Material::GetFloat(int id) const {
    const Prop* p = Find(id);
    return p ? p->value.x : 0.0f;
}
float Material::GetFloat(std::string_view n) const { return GetFloat(Shader::PropertyToID(n)); }
// The main colour names count as present even when nothing was set.
bool Material::HasProperty(std::string_view n) const { return IsMainColor(n) || Find(Shader::PropertyToID(n)); }

void Material::SetInt(std::string_view n, int v) { SetFloat(n, static_cast<float>(v)); }
// Rounds to the nearest integer, so a stored 2.9999 reads as 3 rather than 2.
int Material::GetInt(std::string_view n) const { return static_cast<int>(std::lround(GetFloat(n))); }

void Material::SetColor(std::string_view n, Color c) {
    if (IsMainColor(n)) {
        color = c;
        return;
    }
    FindOrAdd(Shader::PropertyToID(n)).value = {c.r, c.g, c.b, c.a};
}

Color Material::GetColor(std::string_view n) const {
    if (IsMainColor(n)) return color;
    const Prop* p = Find(Shader::PropertyToID(n));
    return p ? Color{p->value.x, p->value.y, p->value.z, p->value.w} : Color::white();
}

// Searches the stored properties only; the main colour field is reached by name, not by id.
Color Material::GetColor(int id) const {
    const Prop* p = Find(id);
    return p ? Color{p->value.x, p->value.y, p->value.z, p->value.w} : Color::white();
}

void Material::SetVector(std::string_view n, Vector4 v) { FindOrAdd(Shader::PropertyToID(n)).value = v; }
Vector4 Material::GetVector(std::string_view n) const {
    const Prop* p = Find(Shader::PropertyToID(n));
    return p ? p->value : Vector4{};
}

void Material::EnableKeyword(std::string_view k) {
    // Keeps each keyword in the list once, however often it is enabled.
    if (!IsKeywordEnabled(k)) keywords_.emplace_back(k);
}
void Material::DisableKeyword(std::string_view k) { std::erase(keywords_, std::string(k)); }
bool Material::IsKeywordEnabled(std::string_view k) const {
    return std::find(keywords_.begin(), keywords_.end(), k) != keywords_.end();
}

MaterialPtr Material::Copy() const {
    // The texture pointer is copied, not the texture, so both materials use the same one.
    auto m = std::make_shared<Material>(*this);
    m->name = name + " (Instance)";
    return m;
}

void Material::CopyPropertiesFrom(const Material& other) {
    // The assignment below overwrites the name too, so it is saved and put back; a registered
    // material thus still matches its key.
    std::string keep = name;
    *this = other;
    name = std::move(keep);
}

MaterialPtr Material::Shared(std::string_view n) {
    auto& r = Registry();
    auto it = r.find(n);
    if (it != r.end()) return it->second;
    auto m = std::make_shared<Material>(kLit, std::string(n));
    r.emplace(std::string(n), m);
    return m;
}

MaterialPtr Material::FindShared(std::string_view n) {
    auto& r = Registry();
    auto it = r.find(n);
    return it != r.end() ? it->second : nullptr;
}

void Material::RegisterShared(const MaterialPtr& m) {
    // Holders of a replaced material keep the old one; only later lookups find the new one.
    if (m) Registry()[m->name] = m;
}

void Material::ClearShared() { Registry().clear(); }

}  // namespace Engine
