/*
 * Caches the label, fade group and rectangle in Awake; with no label, Value returns an empty
 * string and SetValue does nothing.
 */
#include "Game/Scripts/UI/MovesLeftTextHolder.h"

void MovesLeftTextHolder::Awake() {
    _text = GetComponent<Engine::UI::Text>();
    _cg = GetComponent<Engine::UI::CanvasGroup>();
    _rectTransform = GetComponent<Engine::UI::RectTransform>();
}

std::string MovesLeftTextHolder::Value() const {
    const Engine::UI::Text* t = _text.Get();
    return t ? t->text : std::string();
}

void MovesLeftTextHolder::SetValue(const std::string& value) {
    if (Engine::UI::Text* t = _text.Get()) t->text = value;
}
