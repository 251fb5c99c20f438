#pragma once
// Clips everything below its object to its rectangle, for drawing and for
// the pointer alike (a strip that scrolls inside a viewport).
#include "Engine/Scene/Component.h"

namespace Engine::UI {

class RectMask : public Component {};

}  // namespace Engine::UI
