/*
 * Keeps a list of text meshes, appended to in OnEnable and erased from in OnDisable.
 */
#include "Engine/Render/TextMesh.h"

#include <algorithm>

namespace Engine {

namespace {
std::vector<TextMesh*>& Live() {
    static std::vector<TextMesh*> list;
    return list;
}
}  // namespace

const std::vector<TextMesh*>& TextMesh::All() { return Live(); }
void TextMesh::OnEnable() { Live().push_back(this); }
void TextMesh::OnDisable() { std::erase(Live(), this); }

}  // namespace Engine
