#pragma once
// A tween of a colour's opacity alone: the other channels are read fresh on
// every update, so a colour tween running beside it keeps its say.
#include <functional>

#include "Engine/Math/Math.h"
#include "Engine/Tween/TweenCore.h"

namespace Engine {

class AlphaTweenCore : public TweenCore {
public:
    std::function<Color()> getter;
    std::function<void(Color)> setter;
    float from = 0;
    float to = 0;

protected:
    void Capture() override {
        if (getter) from = getter().a;
    }
    void Apply(float eased, int loop) override {
        if (!getter || !setter) return;
        Color c = getter();
        c.a = from + (to - from) * (static_cast<float>(loop) + eased);
        setter(c);
    }
};

}  // namespace Engine
