#include "Game/Scripts/Cheats/UIFps.h"

#include <cmath>

#include "Engine/Time/Time.h"
#include "Engine/UI/Text.h"

std::string UIFps::Format(const std::string& format, float seconds) {
    // In single precision on purpose: what the counter shows is what a float
    // frame time gives, 59 for 1/60 s.
    const float perSecond = seconds > 0 ? 1.0f / seconds : 0.0f;
    const long long whole = std::isfinite(perSecond) ? static_cast<long long>(perSecond) : 0;
    std::string text = format;
    const size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(whole));
    return text;
}

void UIFps::Update() {
    if (Engine::Time::frameCount() % 5 != 0) return;
    if (Engine::UI::Text* text = _text.Get()) text->text = Format(_format, Engine::Time::unscaledDeltaTime());
}
