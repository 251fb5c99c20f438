#pragma once
// The button over the cheat menu that brings one page into view, tinted as
// the page on view or as one of the others.
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Math/Math.h"

class EzCheatsTabSelectorButton {
public:
    Engine::Color _activeColor = Engine::Color::Hex(0x4a90e2);
    Engine::Color _inactiveColor = Engine::Color::Hex(0xd5dcef);

    Engine::Event<> OnClick;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // The page on view has the active tint.
    void SetActive(bool active) {
        active_ = active;
        bg_ = active ? _activeColor : _inactiveColor;
    }
    bool isActive() const { return active_; }
    Engine::Color bg() const { return bg_; }

private:
    std::string text_;
    bool active_ = false;
    Engine::Color bg_ = _inactiveColor;
};
