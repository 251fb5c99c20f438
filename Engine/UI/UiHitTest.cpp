/*
 * Answers pointer and name queries by collecting the scene's widget nodes afresh and scanning them
 * backwards. Nodes come in drawing order, where later ones cover earlier ones, so the first match
 * is the topmost.
 */
#include "Engine/UI/UiHitTest.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UiTreeWalk.h"

namespace Engine::UI {

namespace {
bool InsideClip(const UiClip& clip, Vector2 p) { return !clip.clipped || clip.clip.Contains(p); }
}  // namespace

std::vector<GameObject*> UiHitTest::RaycastAll(Scene& scene, Vector2 windowPoint) {
    std::vector<UiNode> nodes = UiTreeWalk::Collect(scene);
    std::vector<GameObject*> hits;
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if (it->catchesPointer && it->context.windowRect.Contains(windowPoint) && InsideClip(it->context.clip, windowPoint))
            hits.push_back(it->object);
    return hits;
}

GameObject* UiHitTest::Raycast(Scene& scene, Vector2 windowPoint) {
    std::vector<UiNode> nodes = UiTreeWalk::Collect(scene);
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if (it->catchesPointer && it->context.windowRect.Contains(windowPoint) && InsideClip(it->context.clip, windowPoint))
            return it->object;
    return nullptr;
}

std::optional<Vector2> UiHitTest::FindVisibleElementCenter(Scene& scene, std::string_view name) {
    const Rect window{0, 0, Canvas::windowSize().x, Canvas::windowSize().y};
    std::vector<UiNode> nodes = UiTreeWalk::Collect(scene);
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        // Whether the node catches the pointer is not asked, so a plain label can be found too. A
        // rejected node does not end the search; one further down with the same name may still
        // match.
        if (it->object->name() != name || it->context.alpha <= 0 || it->context.windowRect.Empty()) continue;
        Vector2 c = it->context.windowRect.center();
        // Only the centre counts: a widget from x = -60 to 40 has its centre at -10 and is passed
        // over although part of it shows.
        if (window.Contains(c) && InsideClip(it->context.clip, c)) return c;
    }
    return std::nullopt;
}

}  // namespace Engine::UI
