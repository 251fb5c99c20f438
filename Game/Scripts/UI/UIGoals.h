#pragma once
// The goals panel of play: one row per goal of the level (its kind's icon,
// done against needed, a tick once complete), bound to the level's goals
// each time the panel shows. Every bit of progress the level counts redraws
// that goal's row and punches the whole panel. Goals beyond the rows are not
// shown; spare rows are switched off. The panel stays away until the player
// has reached the goals tutorial.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tween/Tween.h"
#include "Game/Scripts/Gameplay/LevelGoal.h"
#include "Game/Scripts/Juice/BounceConfiguration.h"
#include "Game/Scripts/UI/TweenAnimated/TweenAnimatedUIElement.h"

class UIGoalEntry;

class UIGoals : public TweenAnimatedUIElement {
public:
    // Makes sure the flow's news reaches the screens (FlowListeners).
    UIGoals();
    std::vector<Engine::Ref<UIGoalEntry>> _uiGoalEntries;
    BounceConfiguration _bounceConfiguration{0.25f, {0.12f, 0.12f, 0}, 6, 0.6f};

    void Show() override;
    void Hide() override;
    virtual void UpdateProgress(const std::shared_ptr<LevelGoal>& goal, int progress);
    // Screen point (window pixels, origin bottom left) of the goal's row, or
    // the panel's own when the goal has no row.
    Engine::Vector3 GoalPosition(const std::shared_ptr<LevelGoal>& goal) const;

    bool Initialized() const { return _initialized; }
    // The row a goal is shown in, or null.
    UIGoalEntry* RowOf(const std::shared_ptr<LevelGoal>& goal) const;
    // The last progress told for each goal, in the order goals were first told.
    const std::vector<std::pair<std::shared_ptr<LevelGoal>, int>>& progress() const { return progress_; }

private:
    void InitGoals(const std::vector<std::shared_ptr<LevelGoal>>& goals);
    static int GoalAmount(const LevelGoal& goal) { return goal.Amount(); }

    bool _initialized = false;
    std::map<const LevelGoal*, Engine::Ref<UIGoalEntry>> _goalsToUIEntries;
    Engine::Tween _bounceTween;
    std::vector<std::pair<std::shared_ptr<LevelGoal>, int>> progress_;
};
