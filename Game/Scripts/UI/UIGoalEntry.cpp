/*
 * Redraws a goal row in full on each update: numbers, icon and tick are set again, and the bounce
 * and fade run only when done equals needed. Older tweens on the same target are killed first, so
 * quick updates do not pile up.
 */
#include "Game/Scripts/UI/UIGoalEntry.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/UiTweens.h"
#include "Game/Scripts/Settings/SettingsFacade.h"

namespace {
// Searches again from the start after each replacement, so `value` must not contain `hole` or the
// loop would not end; the numbers passed here hold no braces. "{0}/{1}" with 2 and 5 becomes
// "2/5".
std::string Replace(std::string text, std::string_view hole, const std::string& value) {
    for (size_t at; (at = text.find(hole)) != std::string::npos;) text.replace(at, hole.size(), value);
    return text;
}
}  // namespace

void UIGoalEntry::UpdateState(const LevelGoal& goal, int completeAmount, int neededAmount) {
    const JuiceSettings::GoalsJuice& juice = SettingsFacade::Juice().Goals();
    type_ = goal.Type;
    done_ = completeAmount;
    needed_ = neededAmount;
    const std::string* sprite = goal.Type == LevelGoal::GoalType::Type1   ? &juice.Type1Sprite
                                : goal.Type == LevelGoal::GoalType::Type2 ? &juice.Type2Sprite
                                                                          : &juice.Type3Sprite;
    if (Engine::UI::Text* t = _text.Get())
        t->text = Replace(Replace(_textFormat, "{0}", std::to_string(completeAmount)), "{1}",
                          std::to_string(neededAmount));
    Engine::UI::Image* icon = _image.Get();
    if (icon) icon->sprite = *sprite;
    Engine::UI::CanvasGroup* tick = _completeCg.Get();
    if (tick) {
        // A fade still running from an earlier update would go on changing alpha after the reset.
        Engine::Tweens::Kill(tick);
        tick->alpha = 0;
    }
    if (completeAmount != neededAmount) return;
    Engine::Sequence s = Engine::Sequence::Create();
    if (icon) {
        const BounceConfiguration& b = juice.GoalCompleteBounce;
        Engine::Tweens::Kill(&icon->transform());
        // A punch cut short can leave the scale off 1, so it is put back before the next one
        // starts.
        icon->transform().SetLocalScale({1, 1, 1});
        s.Insert(0, Engine::TransformTweens::PunchScale(icon->transform(), b.Punch, b.Duration, b.Vibrato, b.Elasticity));
    }
    // Inserted at 0 like the punch, so the two run together.
    if (tick)
        s.Insert(0, Engine::UI::UiTweens::Fade(*tick, juice.CompleteMarkFadeIn.TargetAlphaValue(),
                                               juice.CompleteMarkFadeIn.Duration)
                        .SetEase(juice.CompleteMarkFadeIn.Curve));
}
