#pragma once
// One level's node on the road: its number, its body and how it looks once
// reached. Reached colours are never taken back while the game runs.
#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tween/Sequence.h"
#include "Game/Scripts/Juice/BounceConfiguration.h"
#include "Game/Scripts/Juice/SmoothingConfiguration.h"

namespace Engine {
class MeshRenderer;
class TextLabel;
}  // namespace Engine

class SplineNodeRenderer : public Engine::Component {
public:
    Engine::Ref<Engine::TextLabel> _text;
    // The burst when the road arrives here; spawned under the node.
    Engine::Prefab _vfx;
    // The body; recolouring gives it its own material instance.
    Engine::Ref<Engine::MeshRenderer> _recolorRenderer;
    Engine::Color _reachedRendererColor = Engine::Color::white();
    Engine::Color _reachedTextColor = Engine::Color::white();
    SmoothingConfiguration _transitionSmoothing;
    BounceConfiguration _bounceConfiguration;

    // The node shows `level` as its number.
    void Init(int level);
    // Reached, at once.
    void MarkComplete();
    // Reached now: a burst, the colours fade to the reached look and the node bounces.
    void NodeReached();

    Engine::Color defaultRendererColor() const { return _defaultRendererColor; }
    Engine::Color defaultTextColor() const { return _defaultTextColor; }
    Engine::Color rendererColor() const;
    Engine::Color textColor() const;
    bool reached() const { return reached_; }

protected:
    void Awake() override;

private:
    void SetRendererColor(Engine::Color c);
    void SetTextColor(Engine::Color c);

    Engine::Color _defaultRendererColor = Engine::Color::white();
    Engine::Color _defaultTextColor = Engine::Color::white();
    Engine::Sequence sq_;
    bool reached_ = false;
};
