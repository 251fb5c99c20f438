#pragma once
// The moves counter: a title over the number of moves left. The number is
// punched whenever it changes and coloured by bands of the count; at or
// below a threshold a warning backdrop comes up and stays until the next
// level; with unlimited moves an icon stands in for the number. The moves
// budget drives it and asks it for the pieces of its end-of-level timelines:
// the defeat animation, the move onto the win screen, each number flying
// into the reward counter with the next one popping in, and the title fading.
#include <functional>
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Scripts/Juice/BounceConfiguration.h"
#include "Game/Scripts/UI/TweenAnimated/TweenAnimatedUIElement.h"

namespace Engine {
class Animator;
}
class MovesLeftTextHolder;

class UIMovesTracker : public TweenAnimatedUIElement {
public:
    // Makes sure the flow's news reaches the screens (FlowListeners).
    UIMovesTracker();
    struct MovesLeftToColor {
        int MovesLeft = 0;  // the band's upper bound
        Engine::Color Color;
    };

    static constexpr const char* kDefeatTrigger = "defeat";
    static constexpr const char* kDefeatCompleteEvent = "DefeatAnimationComplete";
    static constexpr const char* kHideCompleteEvent = "HideAnimationComplete";

    Engine::Ref<Engine::UI::CanvasGroup> _contentHolderCG;
    Engine::Ref<Engine::UI::CanvasGroup> _titleTextCg;
    int _movesLeftForBackActivation = 3;
    Engine::Ref<TweenAnimatedUIElement> _backForLowMovesLeft;
    Engine::Prefab _movesTemplate;
    Engine::Ref<Engine::UI::Image> _unlimitedMovesIcon;
    Engine::Ref<Engine::Animator> _defeatAnimator;
    std::vector<MovesLeftToColor> _movesLeftToColors;
    Engine::Ref<MovesLeftTextHolder> _movesLeft;
    Engine::Ref<Engine::UI::RectTransform> _scalingTransform;
    BounceConfiguration _bounceOnUpdateMoves{0.25f, {0.25f, 0.25f, 0}, 6, 0.6f};
    Engine::Ref<Engine::UI::RectTransform> _initLocation;
    Engine::Ref<Engine::UI::RectTransform> _victoryScreenLocation;

    void Show() override;

    virtual void Initialize(int initMoves);
    virtual void UpdateVisibility(bool visible);
    virtual void UpdateUnlimitedMoves(bool unlimitedMoves);
    virtual void UpdateMovesLeft(int movesLeft, bool firstUpdate);
    virtual Engine::Tween MoveToVictoryScreenLocation();
    virtual void StartDefeatAnimation(std::function<void()> onComplete);
    virtual Engine::Tween GetConsumedByCoinsCounter(Engine::Vector3 counterAmountPosition, int iteration);
    virtual Engine::Tween NewText(int newMovesLeft, int iteration);
    virtual Engine::Tween HideTitle();
    void DefeatAnimationComplete();
    void HideAnimationComplete();

    // What the player sees, for the state dump and the tests.
    MovesLeftTextHolder* CurrentNumber() const { return _currentMovesLeftHolder.Get(); }
    bool ContentVisible() const;
    bool UnlimitedActive() const { return _unlimitedMovesActive; }
    bool WarningShown() const;
    // The colour band last applied: its bound, or -1 before any.
    int ShownBand() const { return shownBand_; }

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void OnAwake() {}

private:
    void UpdateMovesLeftColor(int movesLeft);
    void ClearCopies();

    bool _hiddenUntilNextActionPhase = false;
    bool _unlimitedMovesActive = false;
    std::function<void()> OnComplete;
    std::vector<Engine::Ref<MovesLeftTextHolder>> _textToDelete;
    Engine::Vector2 _movesTextAnchorPosition{};
    Engine::Vector2 _initMovesLeftPosition{};
    Engine::Ref<MovesLeftTextHolder> _currentMovesLeftHolder;
    Engine::Tween _punchTween;
    int shownBand_ = -1;
};
