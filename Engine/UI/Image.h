#pragma once
// A rectangle with rounded corners, flat or showing a picture, tinted by
// its colour, with an optional outline. Sizes are in reference units.
#include <string>

#include "Engine/UI/Graphic.h"

namespace Engine::UI {

class Image : public Graphic {
public:
    std::string sprite;  // resource path under assets/, empty: flat colour
    float cornerRadius = 0;
    Color outlineColor = Color::clear();
    float outlineWidth = 0;

    void Emit(UiDrawList& list, const UiGraphicContext& context) const override;
};

}  // namespace Engine::UI
