#pragma once
// An image with a hole: placed under a rectangle mask it is drawn everywhere
// in its own rectangle except inside the mask, whose image's corner radius
// rounds the hole. The tutorial's dimmed overlay uses it to leave the hinted
// vehicle or button in full light. Without a mask above it is a plain image.
#include "Engine/UI/Image.h"

class CutoutMaskUI : public Engine::UI::Image {
public:
    void Emit(Engine::UI::UiDrawList& list, const Engine::UI::UiGraphicContext& context) const override;
};
