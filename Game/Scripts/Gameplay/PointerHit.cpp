#include "Game/Scripts/Gameplay/PointerHit.h"

#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Time/Time.h"

namespace {

struct Cached {
    int frame = -1;
    Engine::Ref<Engine::GameObject> hit;
};

Engine::GameObject* HitThisFrame(Cached& cache) {
    if (cache.frame != Engine::Time::frameCount()) {
        cache.frame = Engine::Time::frameCount();
        cache.hit = nullptr;
        Engine::RaycastHit hit;
        if (Engine::Camera* camera = Engine::Camera::main())
            if (Engine::Physics::Raycast(camera->ScreenPointToRay(Engine::Input::mousePosition()), hit))
                cache.hit = hit.gameObject();
    }
    return cache.hit.Get();
}

}  // namespace

Engine::GameObject* PointerHit::Pressed() {
    static Cached cache;
    return Engine::Input::GetMouseButtonDown(0) ? HitThisFrame(cache) : nullptr;
}

Engine::GameObject* PointerHit::Released() {
    static Cached cache;
    return Engine::Input::GetMouseButtonUp(0) ? HitThisFrame(cache) : nullptr;
}
