/*
 * Keeps the list of enabled labels that SpriteList::Build walks; labels enabled later are drawn
 * later.
 */
#include "Engine/Render/TextLabel.h"

#include <algorithm>

namespace Engine {

namespace {
std::vector<TextLabel*>& Live() {
    static std::vector<TextLabel*> list;
    return list;
}
}  // namespace

const std::vector<TextLabel*>& TextLabel::All() { return Live(); }
void TextLabel::OnEnable() { Live().push_back(this); }
void TextLabel::OnDisable() { std::erase(Live(), this); }

}  // namespace Engine
