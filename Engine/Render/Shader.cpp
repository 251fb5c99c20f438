/*
 * Keeps one process-wide table of shader globals and a set of enabled keywords, created on first
 * use. A name is turned into an id once, and that id then indexes the stored values directly.
 * Setters drop ids outside the table and getters answer zero for them. There is no locking, so
 * callers must not use it from several threads at once.
 */
#include "Engine/Render/Shader.h"

#include <set>
#include <unordered_map>
#include <vector>

namespace Engine {

namespace {
struct Globals {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
    std::vector<Vector4> values;  // a float sits in x
    // The transparent comparison lets a string_view be looked up without building a string.
    std::set<std::string, std::less<>> keywords;
};
Globals& G() {
    static Globals g;
    return g;
}
}  // namespace

// Ids count up from 0 in order of first use. Names and values grow together here, so one id is
// valid for both; even reading an unknown name registers it.
int Shader::PropertyToID(std::string_view name) {
    auto& g = G();
    auto it = g.ids.find(std::string(name));
    if (it != g.ids.end()) return it->second;
    int id = static_cast<int>(g.names.size());
    g.names.emplace_back(name);
    g.values.push_back({});
    g.ids.emplace(std::string(name), id);
    return id;
}

const std::string& Shader::PropertyName(int id) {
    static const std::string none;
    auto& g = G();
    return id >= 0 && id < static_cast<int>(g.names.size()) ? g.names[static_cast<size_t>(id)] : none;
}

void Shader::SetGlobalFloat(int id, float value) {
    auto& g = G();
    if (id < 0 || id >= static_cast<int>(g.values.size())) return;
    g.values[static_cast<size_t>(id)] = {value, 0, 0, 0};
}

void Shader::SetGlobalVector(int id, Vector4 value) {
    auto& g = G();
    if (id < 0 || id >= static_cast<int>(g.values.size())) return;
    g.values[static_cast<size_t>(id)] = value;
}

float Shader::GetGlobalFloat(int id) { return GetGlobalVector(id).x; }

Vector4 Shader::GetGlobalVector(int id) {
    auto& g = G();
    if (id < 0 || id >= static_cast<int>(g.values.size())) return {};
    return g.values[static_cast<size_t>(id)];
}

void Shader::EnableKeyword(std::string_view keyword) { G().keywords.emplace(keyword); }

void Shader::DisableKeyword(std::string_view keyword) {
    auto& k = G().keywords;
    auto it = k.find(keyword);
    if (it != k.end()) k.erase(it);
}

bool Shader::IsKeywordEnabled(std::string_view keyword) { return G().keywords.contains(keyword); }

// Names and ids survive, because callers such as WorldBend::FromGlobals hold ids in statics.
void Shader::ResetGlobals() {
    auto& g = G();
    for (auto& v : g.values) v = {};
    g.keywords.clear();
}

}  // namespace Engine
