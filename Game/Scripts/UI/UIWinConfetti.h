#pragma once
// Paper confetti over the win screen: each show throws a shower of small
// coloured strips from above the card that flutter down across the screen
// (a strip flips by narrowing and widening again) and are gone after a few
// seconds. Over the screen's dim, so the celebration reads at a glance. It
// draws only and never takes the pointer. Its own random sequence keeps
// the game's replayable.
#include <random>
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Scripts/Core/UIElement.h"

class UIWinConfetti : public UIElement {
public:
    int _pieces = 70;
    float _lifetime = 3.2f;
    std::vector<Engine::Color> _colors;

    void Show() override;
    void Hide() override;

    int Alive() const { return static_cast<int>(pieces_.size()); }

protected:
    void Update() override;

private:
    struct Piece {
        Engine::Ref<Engine::UI::RectTransform> rect;
        Engine::Vector2 position, velocity;
        float age = 0, flipSpeed = 0, flipPhase = 0, sway = 0;
    };
    void Clear();

    std::vector<Piece> pieces_;
    std::mt19937 rng_;
};
