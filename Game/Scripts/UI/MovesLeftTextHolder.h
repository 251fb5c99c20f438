#pragma once
// One number of the moves counter: its label, fade group and rectangle, all
// found on its own object when it is created. The counter keeps one for good
// and makes short-lived copies while the moves left turn into coins.
#include <string>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

class MovesLeftTextHolder : public Engine::Component {
public:
    Engine::UI::Text* Text() const { return _text.Get(); }
    Engine::UI::CanvasGroup* Cg() const { return _cg.Get(); }
    Engine::UI::RectTransform* Rect() const { return _rectTransform.Get(); }

    std::string Value() const;
    void SetValue(const std::string& value);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UI::Text> _text;
    Engine::Ref<Engine::UI::CanvasGroup> _cg;
    Engine::Ref<Engine::UI::RectTransform> _rectTransform;
};
