#include "Game/Scripts/UI/UIWinScreen.h"

#include <algorithm>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/UI/Canvas.h"
#include "Game/Scripts/Common/Extensions/ComponentExtensions.h"
#include "Game/Scripts/Common/Extensions/TransformExtensions.h"
#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/HapticManager.h"
#include "Game/Scripts/Core/MovesTracker.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"
#include "Game/Scripts/Core/Sound/AudioManager.h"
#include "Game/Scripts/Core/UIManager.h"
#include "Game/Scripts/Settings/SettingsFacade.h"
#include "Game/Scripts/UI/UICoins.h"
#include "Game/Scripts/UI/UIWinScreenCoins.h"

void UIWinScreen::Awake() {
    Instance = this;
    if (Engine::UI::Button* button = _btnCollect.Get()) {
        subscribedButton_ = button;
        button->onClick.Subscribe([this] { OnBtnClick(); }, this);
    }
    endHide_.Listen(_animator.Get(), kEndHideEvent, [this] { OnEndHideAnim(); });
}

void UIWinScreen::OnDestroy() {
    if (Engine::UI::Button* button = subscribedButton_.Get()) button->onClick.UnsubscribeOwner(this);
    endHide_.Reset();
    DestroyCoins();
}

Engine::Animator* UIWinScreen::ButtonAnimator() const {
    Engine::UI::Button* button = _btnCollect.Get();
    return button ? button->gameObject().GetComponentInChildren<Engine::Animator>(true) : nullptr;
}

void UIWinScreen::Show() {
    UIElement::Show();
    closing_ = false;
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(kShowTrigger);
    MovesTracker* moves = MovesTracker::Instance.Get();
    // A budget that is not counted has nothing left to convert.
    const int movesLeft = moves ? std::max(0, moves->MovesLeft()) : 0;
    if (UIWinScreenCoins* coins = _winScreenCoins.Get())
        coins->Show(movesLeft, [this, movesLeft] { ConvertMovesLeft(movesLeft); });
    if (Engine::UI::Button* button = _btnCollect.Get()) button->gameObject().SetActive(false);
    ComponentExtensions::CallWithDelay(this, [this] { ShowContinueButton(); },
                                       SettingsFacade::Juice().WinScreen().ContinueButtonDelay);
}

void UIWinScreen::ShowContinueButton() {
    Engine::UI::Button* button = _btnCollect.Get();
    if (!button) return;
    button->gameObject().SetActive(true);
    if (Engine::Animator* animator = ButtonAnimator()) animator->Play("Show", 0, 0);
}

void UIWinScreen::OnBtnClick() {
    if (closing_) return;
    closing_ = true;
    HapticManager::Play(HapticTypes::LightImpact);
    if (Engine::Animator* animator = ButtonAnimator()) animator->Play("Hide", 0, 0);
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(kHideTrigger);
    if (UIWinScreenCoins* coins = _winScreenCoins.Get()) coins->Hide();
}

void UIWinScreen::OnEndHideAnim() {
    gameObject().SetActive(false);
    if (_coinsToCounterSequence.IsActive()) _coinsToCounterSequence.Kill(false);
    DestroyCoins();
    if (UIManager* ui = UIManager::Instance.Get()) ui->OnEndScreenBtnClick();
}

void UIWinScreen::DestroyCoins() {
    for (FlyCoin& coin : _listCoins)
        if (Engine::GameObject* object = coin.Coin.Get()) Engine::Destroy(object);
    _listCoins.clear();
}

void UIWinScreen::ConvertMovesLeft(int movesLeft) {
    MovesTracker* moves = MovesTracker::Instance.Get();
    UIWinScreenCoins* coins = _winScreenCoins.Get();
    if (movesLeft <= 0 || !moves || !coins) {
        SpawnCoins(kCoinsDelay, 0);
        return;
    }
    // Every move left is worth one step of the reward counter. The coins are
    // saved at once; the moves counter flies to its place on the win screen,
    // its moves fly into the reward one by one, and then the shower counts
    // the coin counter up to the balance that holds them.
    PlayerPrefsManager::AddCoins(movesLeft * UIWinScreenCoins::kIncrement);
    Engine::Ref<MovesTracker> tracker = moves;
    Engine::Ref<UIWinScreenCoins> reward = coins;
    Engine::Ref<UIWinScreen> self = this;
    moves->InitiateVictorySequence().OnComplete([self, tracker, reward] {
        if (!self || !tracker || !reward) return;
        UIWinScreen* screen = self.Get();
        tracker->ConvertMovesToCoins(reward.Get(), [screen](int converted) { screen->SpawnCoins(kCoinsDelay, converted); })
            .SetTarget(&screen->gameObject());
    });
}

void UIWinScreen::SpawnCoins(float delay, int extraCoins) {
    const auto& juice = SettingsFacade::Juice().WinScreen();
    const CoinsConfiguration& config = juice.CoinsConfiguration;
    GameManager* game = GameManager::Instance.Get();
    const int reward = game ? game->CoinsAddByLevel() : 0;
    const int count = extraCoins + reward / 5;
    const float start = config.MoveToInitDelay + delay;

    DestroyCoins();
    // The saved balance already holds the reward (and any coins for moves
    // left) while the counter still shows the balance from before. Counting
    // one a coin, as many coins as moves left and fifths of the reward would
    // stop far short of it (four coins for a reward of 20), so the landing
    // coins share out the whole climb (coin i its i-th part, whenever it
    // lands), and the shower's end settles the counter on the balance even
    // when no coin flies.
    UICoins* counter = UICoins::Instance.Get();
    const int climb = counter ? std::max(0, PlayerPrefsManager::Coins() - counter->Shown()) : 0;
    _coinsToCounterSequence = Engine::Sequence::Create();
    Engine::Sequence& sequence = _coinsToCounterSequence;
    // The timeline ends with the screen's object.
    sequence.SetTarget(&gameObject());

    Engine::UI::RectTransform* from = _coinStartPos.Get();
    Engine::UI::RectTransform* to = _coinNeedPos.Get();
    Engine::GameObject* parent = _canvas.Get() ? _canvas.Get() : &gameObject();
    const Engine::Vector3 startPos = from ? from->position() : Engine::Vector3{};
    // The scatter ranges are in reference units of the canvas.
    Engine::UI::Canvas* canvas = parent->GetComponentInParent<Engine::UI::Canvas>(true);
    const float unit = canvas ? canvas->scaleFactor() : 1.0f;

    for (int i = 0; i < count && _coinTemplate.build; ++i) {
        Engine::GameObject* coin = Engine::Instantiate(_coinTemplate, &parent->transform());
        coin->transform().SetLocalScale({0, 0, 0});
        if (auto* rect = coin->GetComponent<Engine::UI::RectTransform>()) rect->SetPosition(startPos);
        const Engine::Vector3 scatter =
            startPos + Engine::Vector3{config.XPositionRange.Random() * unit, config.YPositionRange.Random() * unit, 0};
        _listCoins.push_back({coin, scatter});
    }

    const Engine::Vector3 target = to ? to->position() : startPos;
    const int flying = static_cast<int>(_listCoins.size());
    for (int i = 0; i < flying; ++i) {
        const FlyCoin& fly = _listCoins[static_cast<size_t>(i)];
        Engine::GameObject* coin = fly.Coin.Get();
        auto* rect = coin->GetComponent<Engine::UI::RectTransform>();
        const float d1 = config.MoveToInitDuration.Random();
        const float d2 = config.MoveToEndDuration.Random();
        Engine::Transform* t = &coin->transform();
        sequence.InsertCallback(delay, [t] { t->SetLocalScale({1, 1, 1}); });
        if (rect) {
            sequence.Insert(start, TransformExtensions::PositionTo(*rect, startPos, fly.CustomInitPosition,
                                                                    config.MoveToInitCurve, d1));
        }
        const float flyAt = start + d1 + config.MoveToEndDelay;
        if (rect) {
            sequence.Insert(flyAt, TransformExtensions::PositionTo(*rect, fly.CustomInitPosition, target,
                                                                    config.MoveToEndCurve, d2));
        }
        const float landAt = flyAt + d2;
        const int share = climb * (i + 1) / flying - climb * i / flying;
        sequence.InsertCallback(landAt, [this, share] {
            if (AudioManager* audio = AudioManager::Instance.Get())
                audio->Play(&gameObject(), _incrementCoinsCounterSoundProfile);
            if (UICoins* coins = UICoins::Instance.Get()) coins->ForceUpdateText(share);
        });
        const BounceConfiguration& bounce = config.BounceOnReachEnd;
        sequence.Insert(landAt, Engine::TransformTweens::PunchScale(*t, bounce.Punch, bounce.Duration, bounce.Vibrato,
                                                                    bounce.Elasticity));
    }
    sequence.AppendCallback([] {
        if (UICoins* coins = UICoins::Instance.Get()) coins->UpdateText();
        HapticManager::Play(HapticTypes::MediumImpact);
    });
    const float cleanUpAt = start + config.MoveToInitDuration.To + config.MoveToEndDelay +
                            config.MoveToEndDuration.To + config.BounceOnReachEnd.Duration +
                            config.DelayBeforeContinueButton;
    sequence.InsertCallback(cleanUpAt, [this] { DestroyCoins(); });
}
