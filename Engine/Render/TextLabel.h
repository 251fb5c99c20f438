#pragma once
// A text label in the world: the tunnel count, a parked vehicle's seats, the
// tray bases' "LVL" and price, the road's level numbers. The text lies in the
// object's local x-y plane (reading along +x, facing -z) unless it faces the
// camera; its glyphs are rasterised at the size they have on screen, so
// labels stay crisp at any distance.
#include <string>
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class TextLabel : public Component {
public:
    std::string text;
    float characterSize = 0.4f;  // line height in world units (times the object's scale)
    Color color = Color::white();
    // Which point of the text block sits on the object: 0..1 from left to
    // right and from top to bottom.
    float anchorX = 0.5f, anchorY = 0.5f;
    float alignX = 0.5f;   // lines within the block: 0 left, 0.5 centred, 1 right
    bool faceCamera = false;
    // A copy of the text drawn a little lower in this colour keeps it
    // readable on any background; clear draws none.
    Color shadowColor = Color::clear();
    bool heavy = false;
    // Not drawn farther than this in front of the camera (0: at any
    // distance). Far labels are too small to read, and every label draws at
    // its own size on screen, each size a font atlas of its own: a road of
    // fifty numbers would keep more sizes than the atlas cache holds.
    float maxDepth = 0;

    static const std::vector<TextLabel*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
