#include "Engine/UI/Image.h"

#include <algorithm>

namespace Engine::UI {

void Image::Emit(UiDrawList& list, const UiGraphicContext& context) const {
    UiRoundedRect r;
    r.rect = context.windowRect;
    // A radius larger than half the short side would make the corners overlap.
    float maxRadius = std::min(r.rect.width, r.rect.height) * 0.5f;
    r.cornerRadius = std::clamp(cornerRadius * context.uniformScale, 0.0f, maxRadius);
    r.color = color;
    r.color.a *= context.alpha;
    r.sprite = sprite;
    r.outlineColor = outlineColor;
    r.outlineColor.a *= context.alpha;
    r.outlineWidth = outlineWidth * context.uniformScale;
    r.clip = context.clip;
    list.commands.emplace_back(std::move(r));
}

}  // namespace Engine::UI
