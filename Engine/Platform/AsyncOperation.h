#pragma once
// A scene load under way. Progress climbs to 0.9 while the scene is being
// prepared and reaches 1 when the new scene has replaced the old one, at
// which point isDone turns true. Preparing always spans several frames, so a
// loading bar can be seen to move even when there is little to load.
namespace Engine {

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
    int framesPrepared_ = 0;
};

}  // namespace Engine
