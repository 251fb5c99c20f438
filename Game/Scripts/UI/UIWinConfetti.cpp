/*
 * Throws paper strips over the win screen and moves them by hand each frame. Show creates every
 * strip up front with random speed, flip and a start delay; Update ages, moves and turns them, and
 * destroys each one past _lifetime. Hide, or another Show, clears what is left.
 */
#include "Game/Scripts/UI/UIWinConfetti.h"

#include <cmath>
#include <string>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Time/Random.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Image.h"

namespace {
constexpr float kGravity = 900;  // reference units a second squared
constexpr float kDrag = 1.4f;    // share of speed lost a second
}  // namespace

void UIWinConfetti::Clear() {
    for (Piece& p : pieces_)
        if (Engine::UI::RectTransform* r = p.rect.Get()) Engine::Destroy(&r->gameObject());
    pieces_.clear();
}

void UIWinConfetti::Show() {
    UIElement::Show();
    Clear();
    // Draws from its own generator, seeded from the engine's seed, so the same seed gives the same
    // confetti.
    rng_.seed(static_cast<unsigned>(Engine::Random::Seed()) + 1u);
    auto range = [this](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); };
    const auto* own = GetComponent<Engine::UI::RectTransform>();
    const Engine::Vector2 size = own ? own->rect().size() : Engine::Vector2{1080, 1920};
    for (int i = 0; i < _pieces; ++i) {
        Engine::GameObject* g = Engine::GameObject::Create("Paper", &transform());
        auto* rect = g->AddComponent<Engine::UI::RectTransform>();
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        rect->SetSizeDelta({range(12, 20), range(22, 38)});
        auto* image = g->AddComponent<Engine::UI::Image>();
        image->raycastTarget = false;
        image->cornerRadius = 4;
        // The small cut keeps the index in range: with 5 colours the draw ends at 4.999, which
        // truncates to 4.
        if (!_colors.empty())
            image->color = _colors[static_cast<size_t>(range(0, static_cast<float>(_colors.size()) - 0.001f))];
        Piece p;
        p.rect = rect;
        // Thrown in from above both top corners, spreading over the width.
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        // Measured from the top centre: at a width of 1080, strips start 324 to 594 units to
        // either side and above the edge, and their velocity points inward.
        p.position = {side * size.x * range(0.3f, 0.55f), range(40, 260)};
        p.velocity = {-side * range(100, 650), range(-150, 200)};
        // A negative age is a delay; the strip stays inactive until Update brings it to zero.
        p.age = -range(0, 1.2f);  // not all at once
        p.flipSpeed = range(5, 11);
        p.flipPhase = range(0, 6.28f);
        p.sway = range(30, 90);
        rect->SetAnchoredPosition(p.position);
        g->SetActive(p.age >= 0);
        pieces_.push_back(p);
    }
}

void UIWinConfetti::Hide() {
    Clear();
    UIElement::Hide();
}

void UIWinConfetti::Update() {
    // Unscaled time keeps the strips falling when game time is slowed or stopped.
    const float dt = Engine::Time::unscaledDeltaTime();
    for (size_t i = 0; i < pieces_.size();) {
        Piece& p = pieces_[i];
        Engine::UI::RectTransform* rect = p.rect.Get();
        p.age += dt;
        if (!rect || p.age > _lifetime) {
            if (rect) Engine::Destroy(&rect->gameObject());
            // The last piece fills the gap and i stays put, so that piece is handled next; p no
            // longer means the removed one.
            pieces_[i] = pieces_.back();
            pieces_.pop_back();
            continue;
        }
        // Advanced before the delay check, or a waiting piece would loop forever.
        ++i;
        if (p.age < 0) continue;
        rect->gameObject().SetActive(true);
        p.velocity.y -= kGravity * dt;
        // The clamp stops a long frame, above about 0.71 s, from reversing the velocity.
        p.velocity = p.velocity * std::max(0.0f, 1 - kDrag * dt);
        p.position = p.position + p.velocity * dt;
        // Added only to the drawn position, so the sway does not build up in p.position.
        const float swing = std::sin(p.age * 3 + p.flipPhase) * p.sway;
        rect->SetAnchoredPosition({p.position.x + swing, p.position.y});
        // Turning over: the strip narrows to an edge and widens again.
        const float flip = std::abs(std::cos(p.age * p.flipSpeed + p.flipPhase));
        rect->transform().SetLocalScale({0.15f + 0.85f * flip, 1, 1});
    }
}
