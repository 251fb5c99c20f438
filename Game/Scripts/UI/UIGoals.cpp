/*
 * Binds the level's goals to a fixed set of rows and keeps them current. Show maps goals to rows
 * by pointer; UpdateProgress finds the row through that map, redraws it and bounces the panel.
 * Each figure also goes into progress_, which Show and Hide leave untouched and which covers goals
 * without a row as well.
 */
#include "Game/Scripts/UI/UIGoals.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"
#include "Game/Scripts/UI/FlowListeners.h"
#include "Game/Scripts/UI/UIGoalEntry.h"

UIGoals::UIGoals() { FlowListeners::Attach(); }

void UIGoals::Show() {
    if (!PlayerPrefsManager::ReachedGoalsTutorial()) return;
    GameManager* gm = GameManager::Instance.Get();
    if (Level* level = gm ? gm->CurLevel() : nullptr) {
        InitGoals(level->Goals());
        _initialized = true;
    }
    TweenAnimatedUIElement::Show();
}

void UIGoals::Hide() {
    _initialized = false;
    TweenAnimatedUIElement::Hide();
}

void UIGoals::InitGoals(const std::vector<std::shared_ptr<LevelGoal>>& goals) {
    // The keys are raw pointers that do not keep a goal alive, so old bindings are dropped before
    // new ones are made.
    _goalsToUIEntries.clear();
    for (size_t i = 0; i < _uiGoalEntries.size(); ++i) {
        UIGoalEntry* row = _uiGoalEntries[i].Get();
        if (!row) continue;
        // With 3 rows and 2 goals, rows 0 and 1 are bound and row 2 is switched off; with 4 goals
        // the last one gets no row.
        if (i < goals.size()) {
            _goalsToUIEntries[goals[i].get()] = row;
            row->gameObject().SetActive(true);
            row->UpdateState(*goals[i], 0, GoalAmount(*goals[i]));
        } else {
            row->gameObject().SetActive(false);
        }
    }
}

UIGoalEntry* UIGoals::RowOf(const std::shared_ptr<LevelGoal>& goal) const {
    auto it = _goalsToUIEntries.find(goal.get());
    return it == _goalsToUIEntries.end() ? nullptr : it->second.Get();
}

void UIGoals::UpdateProgress(const std::shared_ptr<LevelGoal>& goal, int progress) {
    // A goal already in the list is overwritten in place, which keeps the order; a new one goes to
    // the end.
    bool told = false;
    for (auto& entry : progress_)
        if (entry.first == goal) {
            entry.second = progress;
            told = true;
        }
    if (!told) progress_.emplace_back(goal, progress);
    if (!goal) return;
    if (UIGoalEntry* row = RowOf(goal)) row->UpdateState(*goal, progress, GoalAmount(*goal));
    // The scale returns to 1 and the old punch is stopped, so bounces in quick succession do not
    // add up.
    transform().SetLocalScale({1, 1, 1});
    if (_bounceTween.IsActive()) _bounceTween.Kill();
    const BounceConfiguration& b = _bounceConfiguration;
    _bounceTween = Engine::TransformTweens::PunchScale(transform(), b.Punch, b.Duration, b.Vibrato, b.Elasticity);
}

Engine::Vector3 UIGoals::GoalPosition(const std::shared_ptr<LevelGoal>& goal) const {
    const UIGoalEntry* row = RowOf(goal);
    const Engine::GameObject& at = row ? row->gameObject() : gameObject();
    if (const auto* rect = at.GetComponent<Engine::UI::RectTransform>()) return rect->position();
    return at.transform().position();
}
