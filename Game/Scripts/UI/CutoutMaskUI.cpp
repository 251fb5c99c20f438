#include "Game/Scripts/UI/CutoutMaskUI.h"

#include <algorithm>
#include <cmath>

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/RectMask.h"

void CutoutMaskUI::Emit(Engine::UI::UiDrawList& list, const Engine::UI::UiGraphicContext& context) const {
    if (!context.clip.clipped) {
        Image::Emit(list, context);
        return;
    }
    using Engine::UI::Rect;
    const Rect hole = context.clip.clip;
    const Rect& own = context.windowRect;
    float holeRadius = 0;
    if (auto* mask = gameObject().GetComponentInParent<Engine::UI::RectMask>(true))
        if (auto* maskImage = mask->GetComponent<Engine::UI::Image>())
            holeRadius = std::clamp(maskImage->cornerRadius * context.uniformScale, 0.0f,
                                    std::min(hole.width, hole.height) * 0.5f);

    // The layer is the outline of a rectangle grown around the hole so far
    // that its outer edge lies beyond every point of our own rectangle; the
    // outline's inner edge is the hole, rounded like the mask.
    const float reach = std::hypot(own.width, own.height) + std::hypot(hole.width, hole.height) + 1;
    Engine::UI::UiRoundedRect layer;
    layer.rect = {hole.x - reach, hole.y - reach, hole.width + 2 * reach, hole.height + 2 * reach};
    layer.cornerRadius = holeRadius + reach;
    layer.color = Engine::Color::clear();
    layer.outlineColor = color;
    layer.outlineColor.a *= context.alpha;
    layer.outlineWidth = reach;
    layer.clip.clipped = true;
    layer.clip.clip = own;
    list.commands.emplace_back(std::move(layer));
}
