#pragma once
// The developers' frame-rate counter: every fifth frame its text shows the
// whole frames a second of the frame just drawn ("Fps: 59" for a frame of
// 1/60 s held as a float: the whole part is taken, never rounded).
#include <string>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"

namespace Engine::UI {
class Text;
}

class UIFps : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Text> _text;
    // "{0}" stands for the number.
    std::string _format = "Fps: {0}";

    // The text for a frame that lasted `seconds`.
    static std::string Format(const std::string& format, float seconds);

protected:
    void Update() override;
};
