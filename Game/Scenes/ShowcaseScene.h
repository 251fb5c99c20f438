#pragma once
// A still board that shows every model the game draws: all five vehicles in
// many colours (one of two colours, one covered, a linked pair), the cell
// kinds, the tray with parked and locked bases, queued passengers, confetti
// and the screen layer. It is where the look of the game is judged.
#include "Engine/Scene/Scene.h"

namespace Commute {

class ShowcaseScene {
public:
    static void Build(Engine::Scene& scene);
};

}  // namespace Commute
