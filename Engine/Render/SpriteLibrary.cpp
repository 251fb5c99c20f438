/*
 * Finds textures by name, reading each PNG from disk on first request and sharing the same texture
 * afterwards. Get looks in the loaded and registered textures, then in the names that already
 * failed, and only then tries a file. SetRoot should come before the first Get, since paths are
 * built from the root.
 */
#include "Engine/Render/SpriteLibrary.h"

#include <stb_image.h>

#include <cstring>
#include <iostream>
#include <map>
#include <set>

namespace Engine {

namespace {
struct State {
    std::filesystem::path root;
    std::map<std::string, TexturePtr, std::less<>> textures;
    std::set<std::string, std::less<>> missing;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void SpriteLibrary::SetRoot(std::filesystem::path assetsDir) {
    S().root = std::move(assetsDir);
    // Names that failed under the old root may exist under the new one, so they get another try.
    // Textures already held stay.
    S().missing.clear();
}

void SpriteLibrary::Register(std::string name, TexturePtr texture) { S().textures[std::move(name)] = std::move(texture); }

TexturePtr SpriteLibrary::Get(std::string_view name) {
    State& s = S();
    if (name.empty()) return nullptr;
    // Checked before the missing names, so a picture registered after a failed Get is still found.
    if (auto it = s.textures.find(name); it != s.textures.end()) return it->second;
    if (s.missing.contains(name)) return nullptr;
    std::string error;
    TexturePtr t = LoadPng(s.root / (std::string(name) + ".png"), &error);
    if (!t) {
        std::cerr << "commute: sprite \"" << name << "\": " << error << "\n";
        s.missing.emplace(name);
        return nullptr;
    }
    s.textures.emplace(std::string(name), t);
    return t;
}

void SpriteLibrary::Clear() {
    S().textures.clear();
    S().missing.clear();
}

TexturePtr SpriteLibrary::LoadPng(const std::filesystem::path& file, std::string* error) {
    int w = 0, h = 0, n = 0;
    // The final 4 makes stb_image expand any file to four channels, which is why the copy below
    // can take w * h * 4 bytes.
    unsigned char* data = stbi_load(file.string().c_str(), &w, &h, &n, 4);
    if (!data) {
        if (error) *error = "cannot read " + file.string() + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "?");
        return nullptr;
    }
    auto t = std::make_shared<Texture>(w, h, Texture::Format::RGBA8);
    std::memcpy(t->pixels().data(), data, static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    t->MarkChanged();
    return t;
}

}  // namespace Engine
