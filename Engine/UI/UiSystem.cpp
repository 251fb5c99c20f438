/*
 * Goes through the collected nodes in order and lets each graphic append its own commands, after
 * dropping nodes that would show nothing, so Emit is not called for them.
 */
#include "Engine/UI/UiSystem.h"

#include "Engine/UI/UiDrawList.h"
#include "Engine/UI/UiTreeWalk.h"

namespace Engine::UI {

void UiSystem::BuildDrawList(Scene& scene, UiDrawList& list) {
    list.Clear();
    for (const UiNode& node : UiTreeWalk::Collect(scene)) {
        if (!node.graphic || node.context.alpha <= 0 || node.context.windowRect.Empty()) continue;
        const UiClip& clip = node.context.clip;
        if (clip.clipped && Rect::Intersect(clip.clip, node.context.windowRect).Empty()) continue;
        node.graphic->Emit(list, node.context);
    }
}

}  // namespace Engine::UI
