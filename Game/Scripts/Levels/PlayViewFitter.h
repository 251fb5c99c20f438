#pragma once
// Keeps the level's play pose framing the board, the tray and the queues
// when the window changes shape: the pose was fitted to the shape at the
// level's start, and a narrower window would cut the tray's ends off. The
// camera follows the pose, so it glides to the new framing.
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"

class PlayViewFitter : public Engine::Component {
public:
    std::vector<Engine::Vector3> points;  // in the level's own space
    Engine::Quaternion rotation;
    float fieldOfView = 50;
    float fittedAspect = 0;

    static float CurrentAspect();

protected:
    void LateUpdate() override;
};
