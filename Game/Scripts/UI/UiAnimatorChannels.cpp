/*
 * Connects an animator's named float channels to widgets through callbacks that look their target
 * up on each value, so a destroyed widget is skipped.
 */
#include "Game/Scripts/UI/UiAnimatorChannels.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/CanvasGroup.h"

void UiAnimatorChannels::Bind(Engine::Animator& animator, Engine::UI::CanvasGroup* alpha, Engine::Transform* scaled) {
    if (alpha) {
        Engine::Ref<Engine::UI::CanvasGroup> group = alpha;
        animator.BindChannel(kAlpha, [group](float v) {
            if (Engine::UI::CanvasGroup* g = group.Get()) g->alpha = v;
        });
    }
    if (scaled) {
        // Holds the object and asks it for its transform on each call; x and y follow the value
        // while z stays 1.
        Engine::Ref<Engine::GameObject> object = &scaled->gameObject();
        animator.BindChannel(kScale, [object](float v) {
            if (Engine::GameObject* o = object.Get()) o->transform().SetLocalScale({v, v, 1});
        });
    }
}
