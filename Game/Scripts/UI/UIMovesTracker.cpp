/*
 * Runs the moves counter during a level and builds the tweens that carry it through the ending.
 * Initialize undoes what an earlier ending did to positions, scales and alphas; UpdateMovesLeft
 * then writes, punches and recolours the number. The ending works through _currentMovesLeftHolder:
 * MoveToVictoryScreenLocation records where the number rests, GetConsumedByCoinsCounter animates
 * the current number, and NewText makes a fresh copy the current one. The last two read that state
 * when called, not when their tween plays, so NewText has to be called after the move has finished
 * and after the old number's flight was built.
 */
#include "Game/Scripts/UI/UIMovesTracker.h"

#include <algorithm>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/UiTweens.h"
#include "Game/Scripts/Core/UIManager.h"
#include "Game/Scripts/Settings/SettingsFacade.h"
#include "Game/Scripts/UI/FlowListeners.h"
#include "Game/Scripts/UI/MovesLeftTextHolder.h"

UIMovesTracker::UIMovesTracker() { FlowListeners::Attach(); }

namespace {
void SetAlpha(MovesLeftTextHolder* holder, float alpha) {
    if (holder)
        if (Engine::UI::CanvasGroup* cg = holder->Cg()) cg->alpha = alpha;
}

void SetScale(MovesLeftTextHolder* holder, Engine::Vector3 scale) {
    if (holder) holder->transform().SetLocalScale(scale);
}

// A move of a number to a screen point (window pixels, origin bottom left).
Engine::Tween MoveTo(Engine::UI::RectTransform& rect, Engine::Vector3 end, float duration) {
    Engine::UI::RectTransform* r = &rect;
    // The tween is tagged with the transform because Initialize passes that same transform to
    // Tweens::Kill for the permanent number.
    return Engine::Tweens::To([r] { return r->position(); }, [r](Engine::Vector3 p) { r->SetPosition(p); }, end,
                              duration)
        .SetTarget(&rect.transform());
}

Engine::Tween FadeGroup(Engine::UI::CanvasGroup& group, float alpha, float duration) {
    return Engine::UI::UiTweens::Fade(group, alpha, duration);
}
}  // namespace

void UIMovesTracker::Awake() {
    _currentMovesLeftHolder = _movesLeft;
    if (Engine::Animator* animator = _defeatAnimator.Get()) {
        // Subscribed with this as the owner, so OnDestroy can drop the handler; the lambda holds a
        // bare this and must not outlive the tracker.
        animator->onEvent.Subscribe(
            [this](const std::string& name) {
                if (name == kDefeatCompleteEvent) DefeatAnimationComplete();
                if (name == kHideCompleteEvent) HideAnimationComplete();
            },
            this);
        // The animator stays off until StartDefeatAnimation switches it on.
        animator->SetEnabled(false);
    }
    OnAwake();
}

void UIMovesTracker::OnDestroy() {
    if (Engine::Animator* animator = _defeatAnimator.Get()) animator->onEvent.UnsubscribeOwner(this);
}

// After an unlimited-moves win the counter refuses to show until the UI manager's next state is
// ActionPhase. With no UI manager that test fails, so a counter hidden this way stays hidden.
void UIMovesTracker::Show() {
    UIManager* ui = UIManager::Instance.Get();
    const bool toPlay = ui && ui->NextState() == UIState::ActionPhase;
    if (_hiddenUntilNextActionPhase && !toPlay) return;
    _hiddenUntilNextActionPhase = false;
    TweenAnimatedUIElement::Show();
}

// Without a content group, being shown is enough to count as visible.
bool UIMovesTracker::ContentVisible() const {
    const Engine::UI::CanvasGroup* cg = _contentHolderCG.Get();
    return IsShown() && (!cg || cg->alpha > 0);
}

bool UIMovesTracker::WarningShown() const {
    const TweenAnimatedUIElement* back = _backForLowMovesLeft.Get();
    return back && back->IsShown();
}

void UIMovesTracker::ClearCopies() {
    for (const auto& ref : _textToDelete)
        if (MovesLeftTextHolder* copy = ref.Get()) Engine::Destroy(&copy->gameObject());
    _textToDelete.clear();
}

// Resets the counter for a new level. The permanent number becomes current again first, because
// UpdateMovesLeft below writes into the current holder, which may still be a copy from the last
// ending.
void UIMovesTracker::Initialize(int initMoves) {
    if (Engine::Animator* animator = _defeatAnimator.Get()) animator->SetEnabled(false);
    _currentMovesLeftHolder = _movesLeft;
    // Hidden before the count is applied, since UpdateMovesLeft may raise it again at once: with a
    // threshold of 3, a level starting on 2 moves opens with the warning up.
    if (TweenAnimatedUIElement* back = _backForLowMovesLeft.Get()) back->InstantHide();
    if (Engine::UI::Image* icon = _unlimitedMovesIcon.Get()) {
        icon->SetEnabled(false);
        // HideTitle fades this icon to zero, so its alpha has to be restored for the next use.
        icon->color.a = 1;
    }
    MovesLeftTextHolder* number = _movesLeft.Get();
    if (Engine::UI::RectTransform* rect = number ? number->Rect() : nullptr) {
        // A tween still running on the number would overwrite the position and scale set below.
        Engine::Tweens::Kill(&rect->transform());
        // A zero vector stands for a home position not recorded yet: the first call stores where
        // the number sits, and later calls move it back there after its flight to the coins
        // counter.
        if (_initMovesLeftPosition == Engine::Vector2{})
            _initMovesLeftPosition = rect->anchoredPosition();
        else
            rect->SetAnchoredPosition(_initMovesLeftPosition);
    }
    // The permanent number ends its flight at scale zero and at the configured alpha, so both are
    // put back.
    SetScale(number, {1, 1, 1});
    SetAlpha(number, 1);
    transform().SetLocalScale({1, 1, 1});
    if (Engine::UI::RectTransform* scaling = _scalingTransform.Get()) {
        Engine::Tweens::Kill(&scaling->transform());
        scaling->transform().SetLocalScale({1, 1, 1});
        if (Engine::UI::RectTransform* home = _initLocation.Get()) scaling->SetAnchoredPosition(home->anchoredPosition());
    }
    UpdateMovesLeft(initMoves, true);
    UpdateMovesLeftColor(initMoves);
    if (Engine::UI::CanvasGroup* title = _titleTextCg.Get()) {
        Engine::Tweens::Kill(title);
        title->alpha = 1;
    }
    ClearCopies();
}

// Writes the count into the current holder and refreshes colour and warning. The punch is left out
// on the first update and while unlimited moves are active.
void UIMovesTracker::UpdateMovesLeft(int movesLeft, bool firstUpdate) {
    if (MovesLeftTextHolder* current = _currentMovesLeftHolder.Get()) current->SetValue(std::to_string(movesLeft));
    Engine::UI::RectTransform* scaling = _scalingTransform.Get();
    if (!firstUpdate && !_unlimitedMovesActive && scaling) {
        // Killing a punch midway leaves the scale wherever it was, so it returns to one before the
        // next punch; otherwise quick updates would build on each other's leftover scale.
        _punchTween.Kill();
        scaling->transform().SetLocalScale({1, 1, 1});
        const BounceConfiguration& b = _bounceOnUpdateMoves;
        _punchTween = Engine::TransformTweens::PunchScale(scaling->transform(), b.Punch, b.Duration, b.Vibrato,
                                                          b.Elasticity);
    }
    UpdateMovesLeftColor(movesLeft);
    // This raises the warning but does not lower it: with a threshold of 3 it comes up at 3, and
    // going back up to 5 leaves it showing. Initialize, StartDefeatAnimation and
    // MoveToVictoryScreenLocation take it down.
    if (_movesLeftForBackActivation >= movesLeft)
        if (TweenAnimatedUIElement* back = _backForLowMovesLeft.Get()) back->Show();
}

// Picks the lowest band whose bound is not below the count. With bounds 3, 10 and 99, a count of 3
// takes 3, a count of 4 takes 10, and 120 falls back to 99. Unlimited moves take the highest band.
void UIMovesTracker::UpdateMovesLeftColor(int movesLeft) {
    std::vector<MovesLeftToColor> bands = _movesLeftToColors;
    // Sorts a copy, so the configured list may be in any order; the stable sort lets the earlier
    // entry win when two bounds are equal.
    std::stable_sort(bands.begin(), bands.end(),
                     [](const MovesLeftToColor& a, const MovesLeftToColor& b) { return a.MovesLeft < b.MovesLeft; });
    const MovesLeftToColor* taken = nullptr;
    if (_unlimitedMovesActive) {
        if (!bands.empty()) taken = &bands.back();
    } else if (bands.size() >= 2) {
        for (const MovesLeftToColor& band : bands)
            if (band.MovesLeft >= movesLeft) {
                taken = &band;
                break;
            }
        if (!taken) taken = &bands.back();
    }
    // A fully zero colour means the band sets none: the text and shownBand_ both stay as they
    // were.
    if (!taken || taken->Color == Engine::Color(0, 0, 0, 0)) return;
    MovesLeftTextHolder* number = _movesLeft.Get();
    if (Engine::UI::Text* text = number ? number->Text() : nullptr) {
        text->color = taken->Color;
        shownBand_ = taken->MovesLeft;
    }
}

void UIMovesTracker::UpdateVisibility(bool visible) {
    if (Engine::UI::CanvasGroup* cg = _contentHolderCG.Get()) cg->alpha = visible ? 1.0f : 0.0f;
}

// Swaps number and icon only; the colour follows at the next UpdateMovesLeft, which reads the flag
// set here.
void UIMovesTracker::UpdateUnlimitedMoves(bool unlimitedMoves) {
    _unlimitedMovesActive = unlimitedMoves;
    MovesLeftTextHolder* number = _movesLeft.Get();
    if (Engine::UI::Text* text = number ? number->Text() : nullptr) text->SetEnabled(!unlimitedMoves);
    if (Engine::UI::Image* icon = _unlimitedMovesIcon.Get()) icon->SetEnabled(unlimitedMoves);
}

// The animator's kDefeatCompleteEvent leads to DefeatAnimationComplete, which runs onComplete;
// kHideCompleteEvent later switches the animator off again.
void UIMovesTracker::StartDefeatAnimation(std::function<void()> onComplete) {
    OnComplete = std::move(onComplete);
    Engine::Animator* animator = _defeatAnimator.Get();
    if (TweenAnimatedUIElement* back = _backForLowMovesLeft.Get()) back->Hide();
    if (!animator) {
        // Nothing to play: the end of the level must not wait on it.
        DefeatAnimationComplete();
        return;
    }
    animator->SetEnabled(true);
    animator->SetTrigger(kDefeatTrigger);
}

void UIMovesTracker::DefeatAnimationComplete() {
    if (OnComplete) OnComplete();
}

void UIMovesTracker::HideAnimationComplete() {
    if (Engine::Animator* animator = _defeatAnimator.Get()) animator->SetEnabled(false);
}

// Builds the move onto the win screen. With unlimited moves there is no number to carry over, so
// the tracker hides itself, blocks Show until the next action phase and returns an empty tween.
Engine::Tween UIMovesTracker::MoveToVictoryScreenLocation() {
    if (_unlimitedMovesActive) {
        _hiddenUntilNextActionPhase = true;
        Hide();
        return {};
    }
    if (TweenAnimatedUIElement* back = _backForLowMovesLeft.Get()) back->Hide();
    if (Engine::Animator* animator = _defeatAnimator.Get()) animator->SetEnabled(false);
    Engine::Sequence s = Engine::Sequence::Create();
    Engine::UI::RectTransform* scaling = _scalingTransform.Get();
    Engine::UI::RectTransform* target = _victoryScreenLocation.Get();
    if (scaling && target) {
        const auto& juice = SettingsFacade::Juice().WinScreen();
        s.Append(Engine::UI::UiTweens::AnchorPos(*scaling, target->anchoredPosition(), juice.MovesLeftToWinScreenDuration)
                     .SetEase(juice.MovesLeftToWinScreenEase));
    }
    // The callback runs later, when the tracker may be gone, so it goes through a Ref and checks
    // it instead of capturing this.
    Engine::Ref<UIMovesTracker> self = this;
    s.AppendCallback([self] {
        UIMovesTracker* t = self.Get();
        MovesLeftTextHolder* current = t ? t->_currentMovesLeftHolder.Get() : nullptr;
        // Recorded after the move; NewText places its copies at this position.
        if (Engine::UI::RectTransform* r = current ? current->Rect() : nullptr)
            t->_movesTextAnchorPosition = r->anchoredPosition();
    });
    return s;
}

// Builds the flight of the current number into the counter, with move, scale and fade running
// together. The iteration is fed to a duration curve, so successive numbers can fly at different
// speeds. With no current number the sequence is empty.
Engine::Tween UIMovesTracker::GetConsumedByCoinsCounter(Engine::Vector3 counterAmountPosition, int iteration) {
    const auto& juice = SettingsFacade::Juice().WinScreen();
    const float d = juice.MovesLeftToCoinsCounterDuration.Evaluate(static_cast<float>(iteration));
    Engine::Sequence s = Engine::Sequence::Create();
    MovesLeftTextHolder* current = _currentMovesLeftHolder.Get();
    if (!current) return s;
    Engine::UI::RectTransform* rect = current->Rect();
    if (rect) s.Append(MoveTo(*rect, counterAmountPosition, d).SetEase(juice.MovesLeftToCoinsCounterEase));
    s.Join(Engine::TransformTweens::Scale(current->transform(), juice.MovesLeftToCoinsCounterScale, d)
               .SetEase(juice.MovesLeftToCoinsCounterEase));
    if (Engine::UI::CanvasGroup* cg = current->Cg())
        s.Join(FadeGroup(*cg, juice.MovesLeftToCoinsCounterAlpha, d).SetEase(juice.MovesLeftToCoinsCounterEase));
    Engine::Ref<MovesLeftTextHolder> ref = current;
    if (current != _movesLeft.Get()) {
        // Listed already by NewText.
        Engine::Ref<UIMovesTracker> self = this;
        // A consumed copy is taken off the list while its Ref can still be matched, then
        // destroyed.
        s.AppendCallback([self, ref] {
            if (UIMovesTracker* t = self.Get())
                std::erase_if(t->_textToDelete, [&](const auto& r) { return r.Get() == ref.Get(); });
            if (MovesLeftTextHolder* copy = ref.Get()) Engine::Destroy(&copy->gameObject());
        });
    } else {
        // The permanent number is needed again by the next Initialize, so it is shrunk to nothing
        // rather than destroyed.
        s.AppendCallback([ref] { SetScale(ref.Get(), {0, 0, 0}); });
    }
    return s;
}

// Creates the next number as a copy under the scaling transform and returns its pop-in. Without a
// parent or template it returns an empty sequence and the current number stays the same.
Engine::Tween UIMovesTracker::NewText(int newMovesLeft, int iteration) {
    const auto& juice = SettingsFacade::Juice().WinScreen();
    const float d = juice.MovesLeftAppearDuration.Evaluate(static_cast<float>(iteration));
    Engine::Sequence s = Engine::Sequence::Create();
    Engine::UI::RectTransform* scaling = _scalingTransform.Get();
    if (!scaling || !_movesTemplate.build) return s;
    Engine::GameObject* copy = Engine::Instantiate(_movesTemplate, &scaling->transform());
    MovesLeftTextHolder* holder = copy->GetComponent<MovesLeftTextHolder>();
    if (!holder) return s;
    // Takes effect at once, before the pop-in plays: from here UpdateMovesLeft and
    // GetConsumedByCoinsCounter work on this copy.
    _currentMovesLeftHolder = holder;
    // Every copy is listed from the start, so the next Initialize also
    // clears one whose timeline was cut short before it was consumed.
    _textToDelete.emplace_back(holder);
    if (Engine::UI::RectTransform* r = holder->Rect()) r->SetAnchoredPosition(_movesTextAnchorPosition);
    // Kept invisible until its own timeline starts, so it can be built while the previous number
    // is still on screen.
    SetScale(holder, {0, 0, 0});
    SetAlpha(holder, 0);
    holder->SetValue(std::to_string(newMovesLeft));
    // The copy takes the colour the permanent number had.
    if (MovesLeftTextHolder* home = _movesLeft.Get())
        if (home->Text() && holder->Text()) holder->Text()->color = home->Text()->color;
    Engine::Ref<MovesLeftTextHolder> ref = holder;
    const Engine::Vector3 appearScale = juice.MovesLeftAppearScale;
    const float appearAlpha = juice.MovesLeftAppearAlpha;
    // Jumps to the configured starting scale and alpha when the timeline gets here; the tweens
    // after it bring both to one.
    s.AppendCallback([ref, appearScale, appearAlpha] {
        SetScale(ref.Get(), appearScale);
        SetAlpha(ref.Get(), appearAlpha);
    });
    s.Append(Engine::TransformTweens::Scale(holder->transform(), {1, 1, 1}, d).SetEase(juice.MovesLeftAppearEase));
    if (Engine::UI::CanvasGroup* cg = holder->Cg()) s.Join(FadeGroup(*cg, 1, d).SetEase(juice.MovesLeftAppearEase));
    return s;
}

// Fades the icon and the title together; Initialize restores both alphas.
Engine::Tween UIMovesTracker::HideTitle() {
    const auto& juice = SettingsFacade::Juice().WinScreen();
    Engine::Sequence s = Engine::Sequence::Create();
    const float d = juice.MovesLeftTitleHideDuration;
    if (Engine::UI::Image* icon = _unlimitedMovesIcon.Get())
        s.Join(Engine::UI::UiTweens::Fade(*icon, 0, d).SetEase(juice.MovesLeftTitleHideEase));
    if (Engine::UI::CanvasGroup* title = _titleTextCg.Get())
        s.Join(FadeGroup(*title, 0, d).SetEase(juice.MovesLeftTitleHideEase));
    return s;
}
