#pragma once
// A text label standing in the world (a count over a tunnel mouth, the seats
// of a parked vehicle): it faces the camera at its object's position. Its
// object's activation and the component's enabled flag decide whether it shows.
#include <string>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class TextMesh : public Component {
public:
    std::string text;
    Color color = Color::white();
    // Height of a line in world units.
    float characterSize = 0.5f;
    bool bold = true;
};

}  // namespace Engine
