/*
 * Walks the tree from the given widget and lays out each group before its children, because an
 * inner group measures itself by the size the outer one may just have set.
 */
#include "Engine/UI/LayoutRebuilder.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::UI {

namespace {
void Rebuild(GameObject& object) {
    // An inactive object ends the walk for its whole subtree.
    if (!object.activeInHierarchy()) return;
    if (LayoutGroup* g = object.GetComponent<LayoutGroup>(); g && g->enabled()) g->SetLayoutNow();
    for (const auto& child : object.children()) Rebuild(*child);
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) { Rebuild(root.gameObject()); }

}  // namespace Engine::UI
