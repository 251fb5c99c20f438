#pragma once
// The screens' animation state machines, read once a run from
// assets/Animations by resource path and shared by every screen that plays
// them. A file that cannot be read throws Engine::ResourceError naming it.
#include <memory>
#include <string>

namespace Engine {
class AnimatorController;
}

namespace Commute {

class ScreenAnimations {
public:
    static std::shared_ptr<const Engine::AnimatorController> Load(const std::string& resourcePath);
};

}  // namespace Commute
