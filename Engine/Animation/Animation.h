#pragma once
// A simple one-clip player: Play() runs its clip once from the start (or
// round and round if the clip loops) over the object's rest pose.
#include <memory>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class Animation : public Component {
public:
    std::shared_ptr<const AnimationClip> clip;
    bool playAutomatically = false;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }
    void Advance(float dt);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Apply(const AnimationSample& s);
    Vector3 restPosition_{};
    Vector3 restScale_{1, 1, 1};
    Quaternion restRotation_{};
    bool playing_ = false;
    float time_ = 0;
};

}  // namespace Engine
