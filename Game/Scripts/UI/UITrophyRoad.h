#pragma once
// The trophy strip: a row of level points ending in a trophy. Each won level
// moves the marker one point along, and past the trophy the strip starts
// over. Each time it is set up it plays the step just taken: the previous
// point turns from its current look to its complete look while the current
// point turns from its next look to its current look. Set up on the first
// show after a hide; further shows change nothing.
#include <vector>

#include "Engine/Scene/Object.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Game/Scripts/Juice/FadeWithScaleConfiguration.h"
#include "Game/Scripts/UI/TweenAnimated/TweenAnimatedUIElement.h"

class ITrophyRoadLengthProvider {
public:
    virtual ~ITrophyRoadLengthProvider() = default;
    virtual int Length() const = 0;
};

class UITrophyRoad : public TweenAnimatedUIElement, public ITrophyRoadLengthProvider {
public:
    // The three looks of one point.
    struct RoadLevelState {
        Engine::Ref<Engine::UI::CanvasGroup> _complete;
        Engine::Ref<Engine::UI::CanvasGroup> _current;
        Engine::Ref<Engine::UI::CanvasGroup> _next;
    };

    std::vector<RoadLevelState> _roadPoints;
    RoadLevelState _uniqueRoadPoint;
    FadeWithScaleConfiguration _previousPointCurrentFadeOut;
    FadeWithScaleConfiguration _previousPointCompleteFadeIn;
    FadeWithScaleConfiguration _currentPointNextFadeOut;
    FadeWithScaleConfiguration _currentPointCurrentFadeIn;
    // Labels that show each point's level number, point by point (the
    // trophy's list may stay empty).
    std::vector<std::vector<Engine::Ref<Engine::UI::Text>>> _numberLabels;

    int Length() const override { return RoadPoints() + 1; }
    int RoadPoints() const { return static_cast<int>(_roadPoints.size()); }

    void Show() override;
    void Hide() override;

    // The point the strip was last set up at, -1 before any.
    int CurrentPoint() const { return current_; }
    bool Visible() const { return _visible; }

private:
    void Init();
    const RoadLevelState& Point(int i) const;

    bool _visible = false;
    int current_ = -1;
    Engine::Sequence sequence_;
};
