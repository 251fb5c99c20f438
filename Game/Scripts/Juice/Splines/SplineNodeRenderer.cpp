/*
 * Remembers the colours the node wakes with and moves its body and number to the reached look,
 * either in one step or as a timed fade. NodeReached reads the colours shown now, then lets tweens
 * in one sequence blend them to the reached ones through the same two setters MarkComplete uses.
 * Both ways raise the reached flag first, so it already reads true while the fade is still
 * running.
 */
#include "Game/Scripts/Juice/Splines/SplineNodeRenderer.h"

#include <string>

#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/TextLabel.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"

using Engine::Color;

// The shared material is read here, so remembering the default colour gives the node no material
// instance of its own.
void SplineNodeRenderer::Awake() {
    if (Engine::MeshRenderer* r = _recolorRenderer.Get())
        if (Engine::MaterialPtr m = r->sharedMaterial()) _defaultRendererColor = m->color;
    if (Engine::TextLabel* t = _text.Get()) _defaultTextColor = t->color;
}

void SplineNodeRenderer::Init(int level) {
    if (Engine::TextLabel* t = _text.Get()) t->text = std::to_string(level);
}

Color SplineNodeRenderer::rendererColor() const {
    Engine::MeshRenderer* r = _recolorRenderer.Get();
    if (!r) return _defaultRendererColor;
    // Reading must not make an instance: only a recolour does.
    if (r->ownsMaterial()) return r->material().color;
    Engine::MaterialPtr m = r->sharedMaterial();
    return m ? m->color : _defaultRendererColor;
}

Color SplineNodeRenderer::textColor() const {
    Engine::TextLabel* t = _text.Get();
    return t ? t->color : _defaultTextColor;
}

void SplineNodeRenderer::SetRendererColor(Color c) {
    if (Engine::MeshRenderer* r = _recolorRenderer.Get()) r->material().color = c;
}

void SplineNodeRenderer::SetTextColor(Color c) {
    if (Engine::TextLabel* t = _text.Get()) t->color = c;
}

void SplineNodeRenderer::MarkComplete() {
    reached_ = true;
    SetRendererColor(_reachedRendererColor);
    SetTextColor(_reachedTextColor);
}

void SplineNodeRenderer::NodeReached() {
    reached_ = true;
    if (_vfx.build) Engine::Instantiate(_vfx, &transform());
    // The old sequence is stopped before the start colours are read below, so a second call fades
    // on from the colours shown at that moment.
    sq_.Kill();
    sq_ = Engine::Sequence::Create();
    sq_.SetTarget(&gameObject());
    Engine::Ref<SplineNodeRenderer> self = this;
    const float d = _transitionSmoothing.Duration;
    const Color bodyFrom = rendererColor(), textFrom = textColor();
    const Color bodyTo = _reachedRendererColor, textTo = _reachedTextColor;
    // The tween holds a Ref and looks it up at each step, so a step that finds no node does
    // nothing. At t = 0.5 the body is halfway between its two colours.
    sq_.Insert(0, Engine::Tweens::Value(0, 1, d, [self, bodyFrom, bodyTo](float t) {
                 if (SplineNodeRenderer* n = self.Get()) n->SetRendererColor(Color::Lerp(bodyFrom, bodyTo, t));
             }).SetEase(_transitionSmoothing.Ease));
    sq_.Insert(0, Engine::Tweens::Value(0, 1, d, [self, textFrom, textTo](float t) {
                 if (SplineNodeRenderer* n = self.Get()) n->SetTextColor(Color::Lerp(textFrom, textTo, t));
             }).SetEase(_transitionSmoothing.Ease));
    sq_.Insert(0, Engine::TransformTweens::PunchScale(transform(), _bounceConfiguration.Punch, _bounceConfiguration.Duration,
                                                 _bounceConfiguration.Vibrato, _bounceConfiguration.Elasticity));
}
