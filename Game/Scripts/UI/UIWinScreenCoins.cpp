#include "Game/Scripts/UI/UIWinScreenCoins.h"

#include "Engine/Tween/Sequence.h"
#include "Engine/UI/RectTransform.h"

Engine::Vector3 UIWinScreenCoins::AmountLocation() const {
    if (auto* rect = GetComponent<Engine::UI::RectTransform>()) return rect->position();
    return transform().position();
}

void UIWinScreenCoins::IncrementAmount() { shownAmount_ += kIncrement; }

Engine::Tween UIWinScreenCoins::MoveToFinalPosition() { return Engine::Sequence::Create(); }
