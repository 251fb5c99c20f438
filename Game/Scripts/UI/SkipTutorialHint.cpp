#include "Game/Scripts/UI/SkipTutorialHint.h"

#include "Game/Scripts/UI/Tutorial.h"

void SkipTutorialHint::OnPointerDown(const Engine::UI::PointerEventData&) {
    if (Tutorial* tutorial = _tutorial.Get()) tutorial->ProgressStageTap();
}
