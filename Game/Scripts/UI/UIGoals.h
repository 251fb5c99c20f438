#pragma once
// The goals panel as the level sees it: it is told each goal's progress. The
// panel's look (icons, bars, completion marks) is built on this.
#include <memory>
#include <utility>
#include <vector>

#include "Game/Scripts/Gameplay/LevelGoal.h"
#include "Game/Scripts/UI/TweenAnimated/TweenAnimatedUIElement.h"

class UIGoals : public TweenAnimatedUIElement {
public:
    virtual void UpdateProgress(const std::shared_ptr<LevelGoal>& goal, int progress);

    // The last progress told for each goal, in the order goals were first told.
    const std::vector<std::pair<std::shared_ptr<LevelGoal>, int>>& progress() const { return progress_; }

private:
    std::vector<std::pair<std::shared_ptr<LevelGoal>, int>> progress_;
};
