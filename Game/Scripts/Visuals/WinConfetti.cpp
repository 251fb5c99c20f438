#include "Game/Scripts/Visuals/WinConfetti.h"

#include "Engine/Render/ParticleSystem.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Scripts/Gameplay/BlockColor.h"
#include "Game/Scripts/Visuals/BlockPalette.h"

namespace {

using C = BlockColor;

void Paper(Engine::ParticleSystem& p) {
    p.look = Engine::ParticleSystem::Look::Confetti;
    p.playOnAwake = true;
    p.startColors = {BlockPalette::Paint(C::YELLOW), BlockPalette::Paint(C::PINK), BlockPalette::Paint(C::BLUE_LIGHT),
                     BlockPalette::Paint(C::GREEN_LIGHT), BlockPalette::Paint(C::PURPLE_LIGHT),
                     BlockPalette::Paint(C::ORANGE)};
    p.endAlpha = 0.8f;
}

// `side` -1 for the left cannon, 1 for the right one.
void Cannon(Engine::GameObject& root, float side) {
    Engine::GameObject* g = Engine::GameObject::Create(side < 0 ? "Left Cannon" : "Right Cannon", &root.transform());
    // Low in the view's corner, tipped toward the middle.
    g->transform().SetLocalPosition({side * 2.6f, -2.4f, 0});
    g->transform().SetLocalEulerAngles({0, 0, side * 28.0f});
    auto* p = g->AddComponent<Engine::ParticleSystem>();
    Paper(*p);
    p->duration = 0.3f;
    p->bursts = {{0.0f, 70}};
    p->startSpeed = {6.0f, 10.0f};
    p->startLifetime = {1.6f, 2.4f};
    p->startSize = {0.12f, 0.22f};
    p->coneAngle = 22;
    p->gravity = 5;
    p->drag = 1.1f;
}

}  // namespace

Engine::GameObject* WinConfetti::Build(Engine::Transform& pivot) {
    Engine::GameObject* root = Engine::GameObject::Create("Win Confetti", &pivot);
    // Some way in front of the camera, in the pivot's own frame.
    root->transform().SetLocalPosition({0, 0, 8});
    Cannon(*root, -1);
    Cannon(*root, 1);
    root->SetActive(false);
    return root;
}
