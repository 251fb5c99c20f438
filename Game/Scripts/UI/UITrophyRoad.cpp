/*
 * Lays out the trophy strip for the saved level and animates the step just taken. The first Show
 * after a Hide calls Init, which maps the level onto a point, writes the labels, puts every point
 * into a resting look, then rewinds the previous and current points to their starting looks and
 * plays them forward. Resting looks must be set before the rewind, as both write the same groups.
 */
#include "Game/Scripts/UI/UITrophyRoad.h"

#include <string>

#include "Engine/Scene/GameObject.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/UiTweens.h"
#include "Game/Scripts/Core/LevelsContainer.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"

namespace {

// Running tweens on the group and its transform are killed first, or they would overwrite the
// values set here.
void Set(Engine::UI::CanvasGroup* look, float alpha, Engine::Vector3 scale) {
    if (!look) return;
    Engine::Tweens::Kill(look);
    Engine::Tweens::Kill(&look->transform());
    look->alpha = alpha;
    look->transform().SetLocalScale(scale);
}

// The record's fade and scale of one look, at the record's delay.
void Play(Engine::Sequence& s, Engine::UI::CanvasGroup* look, const FadeWithScaleConfiguration& c) {
    if (!look) return;
    s.Insert(c.Delay, Engine::UI::UiTweens::Fade(*look, c.ToAlpha, c.Duration).SetEase(c.Ease));
    s.Insert(c.Delay, Engine::TransformTweens::Scale(look->transform(), c.ToScale, c.Duration).SetEase(c.Ease));
}

}  // namespace

// Any index past the ordinary points gives the trophy.
const UITrophyRoad::RoadLevelState& UITrophyRoad::Point(int i) const {
    return i < RoadPoints() ? _roadPoints[static_cast<size_t>(i)] : _uniqueRoadPoint;
}

void UITrophyRoad::Show() {
    TweenAnimatedUIElement::Show();
    // A repeated Show must not replay the step; Hide clears the flag.
    if (_visible) return;
    Init();
    _visible = true;
}

void UITrophyRoad::Hide() {
    _visible = false;
    TweenAnimatedUIElement::Hide();
}

void UITrophyRoad::Init() {
    const int lvl = PlayerPrefsManager::LevelIndex();
    const int length = Length();
    // Four points and a trophy make a length of 5, so level index 7 lands on point 2 and the
    // labels start from index 5.
    const int k = lvl % length;
    current_ = k;
    // Numbered like the road, from the stretch's first point.
    const LevelsContainer* levels = LevelsContainer::Instance.Get();
    for (size_t i = 0; i < _numberLabels.size(); ++i) {
        const int at = lvl - k + static_cast<int>(i);
        // The tutorials have no number on the road, so their points carry none either.
        const int shown = levels ? levels->DisplayNumber(at) : at + 1;
        // Numbers below one leave the label blank.
        const std::string number = shown >= 1 ? std::to_string(shown) : std::string();
        for (const auto& ref : _numberLabels[i])
            if (Engine::UI::Text* t = ref.Get()) t->text = number;
    }
    for (int i = 0; i < length; ++i) {
        const RoadLevelState& p = Point(i);
        Set(p._complete.Get(), 0, {1, 1, 1});
        Set(p._current.Get(), 0, {1, 1, 1});
        Set(p._next.Get(), 0, {1, 1, 1});
        if (i < k) Set(p._complete.Get(), _previousPointCompleteFadeIn.ToAlpha, _previousPointCompleteFadeIn.ToScale);
        if (i > k) Set(p._next.Get(), _currentPointNextFadeOut.FromAlpha, _currentPointNextFadeOut.FromScale);
    }
    // Just past the trophy the trophy is the point left behind; the very
    // first level has none.
    const int previous = k > 0 ? k - 1 : (lvl > 0 ? length - 1 : -1);
    sequence_.Kill();
    sequence_ = Engine::Sequence::Create();
    sequence_.SetUpdate(true);
    if (previous >= 0) {
        const RoadLevelState& p = Point(previous);
        Set(p._complete.Get(), _previousPointCompleteFadeIn.FromAlpha, _previousPointCompleteFadeIn.FromScale);
        Set(p._current.Get(), _previousPointCurrentFadeOut.FromAlpha, _previousPointCurrentFadeOut.FromScale);
        Play(sequence_, p._current.Get(), _previousPointCurrentFadeOut);
        Play(sequence_, p._complete.Get(), _previousPointCompleteFadeIn);
    }
    const RoadLevelState& c = Point(k);
    Set(c._current.Get(), _currentPointCurrentFadeIn.FromAlpha, _currentPointCurrentFadeIn.FromScale);
    Set(c._next.Get(), _currentPointNextFadeOut.FromAlpha, _currentPointNextFadeOut.FromScale);
    Play(sequence_, c._next.Get(), _currentPointNextFadeOut);
    Play(sequence_, c._current.Get(), _currentPointCurrentFadeIn);
}
