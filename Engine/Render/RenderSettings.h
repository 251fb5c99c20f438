#pragma once
// Scene-wide look: linear distance fog and the sky and ground colours of the
// ambient light. The camera rig switches fog between the road and play.
#include "Engine/Math/Math.h"

namespace Engine {

struct RenderSettings {
    static inline bool fog = false;
    static inline Color fogColor = Color::Hex(0xdff1ff);
    static inline float fogStartDistance = 25.0f;
    static inline float fogEndDistance = 60.0f;
    // Light from above and from below; surfaces blend the two by their facing.
    static inline Color ambientSkyColor = Color::Hex(0xbfd4ff);
    static inline Color ambientGroundColor = Color::Hex(0x9c8f86);

    static void Reset() {
        fog = false;
        fogColor = Color::Hex(0xdff1ff);
        fogStartDistance = 25.0f;
        fogEndDistance = 60.0f;
        ambientSkyColor = Color::Hex(0xbfd4ff);
        ambientGroundColor = Color::Hex(0x9c8f86);
    }
};

}  // namespace Engine
