#include "Game/Scripts/UI/UIGoals.h"

void UIGoals::UpdateProgress(const std::shared_ptr<LevelGoal>& goal, int progress) {
    for (auto& entry : progress_)
        if (entry.first == goal) {
            entry.second = progress;
            return;
        }
    progress_.emplace_back(goal, progress);
}
