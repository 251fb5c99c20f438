#pragma once
// Pictures for screen images, by name: a resource path under the assets
// folder without extension ("UI/Coin" is assets/UI/Coin.png), or a picture
// that code made and registered under a name (icons drawn at start-up).
// Missing pictures are said once on stderr and the image draws flat.
#include <filesystem>
#include <string>
#include <string_view>

#include "Engine/Render/Texture.h"

namespace Engine {

class SpriteLibrary {
public:
    static void SetRoot(std::filesystem::path assetsDir);
    static void Register(std::string name, TexturePtr texture);
    static TexturePtr Get(std::string_view name);
    static void Clear();
    // A PNG file as an RGBA texture; null with `error` naming the file when it cannot be read.
    static TexturePtr LoadPng(const std::filesystem::path& file, std::string* error = nullptr);
};

}  // namespace Engine
