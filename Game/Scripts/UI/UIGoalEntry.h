#pragma once
// One row of the goals panel: the goal kind's icon, "done/needed" and a tick
// that fades in with a bounce of the icon when the goal is complete.
#include <string>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Scripts/Gameplay/LevelGoal.h"

class UIGoalEntry : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Image> _image;
    Engine::Ref<Engine::UI::CanvasGroup> _completeCg;
    Engine::Ref<Engine::UI::Text> _text;
    // {0} = done, {1} = needed.
    std::string _textFormat = "{0}/{1}";

    void UpdateState(const LevelGoal& goal, int completeAmount, int neededAmount);

    int Done() const { return done_; }
    int Needed() const { return needed_; }
    bool Ticked() const { return done_ == needed_; }
    LevelGoal::GoalType Type() const { return type_; }

private:
    int done_ = 0;
    int needed_ = 0;
    LevelGoal::GoalType type_ = LevelGoal::GoalType::Type1;
};
