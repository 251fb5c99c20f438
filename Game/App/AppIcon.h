#pragma once
// The game's icon, painted in code: a red car on a road under a sky, on a
// rounded square. The window shows it, and the build writes it out as the
// PNG that the desktop's menus show.
#include "Engine/Render/Image.h"

namespace Commute {

class AppIcon {
public:
    // The icon `size` pixels square, straight alpha.
    static Engine::Image Paint(int size);
};

}  // namespace Commute
