#pragma once
// A text label. The font size is the line height in reference units. Labels
// let the pointer through by default (raycastTarget off), so a caption never
// keeps a tap from the button it sits on.
#include <string>

#include "Engine/UI/Graphic.h"

namespace Engine::UI {

class Text : public Graphic {
public:
    Text() {
        color = Color(0.2f, 0.2f, 0.2f, 1);
        raycastTarget = false;
    }

    std::string text;
    float fontSize = 48;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;

    void Emit(UiDrawList& list, const UiGraphicContext& context) const override;
};

}  // namespace Engine::UI
