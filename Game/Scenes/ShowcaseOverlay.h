#pragma once
// The screen layer of the showcase: the level pill, the coin counter, the
// settings button and the booster bar, drawn straight into a screen batch in
// the look the real screens use (white rounded panels, bold text, soft shadows).
#include "Engine/Render/ScreenBatch.h"

namespace Commute {

class ShowcaseOverlay {
public:
    static void Draw(Engine::ScreenBatch& batch);
};

}  // namespace Commute
