#include "Game/Scripts/UI/Tutorial.h"

#include <algorithm>

#include "Engine/Platform/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Game/Scripts/Common/Extensions/ComponentExtensions.h"
#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Core/UIManager.h"
#include "Game/Scripts/Gameplay/Player.h"
#include "Game/Scripts/Levels/LevelFileSource.h"
#include "Game/Scripts/UI/FlowListeners.h"
#include "Game/Scripts/UI/TutorialStages.h"

Tutorial::Tutorial() { FlowListeners::Attach(); }

namespace {
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(active);
}
void EndLevelTutorial() {
    GameManager* game = GameManager::Instance.Get();
    if (Level* level = game ? game->CurLevel() : nullptr) level->EndTutorial();
}
}  // namespace

void Tutorial::Start() {
    for (TutorialStage& stage : _tutorialStages) {
        SetActive(stage._stageParent, false);
        if (auto* hand = stage._stageHand.Get()) hand->gameObject().SetActive(false);
    }
}

void Tutorial::OnDisable() { Unsubscribe(); }

void Tutorial::Unsubscribe() {
    if (!subscribed_) return;
    UIBoosters::OnBoosterUsed.UnsubscribeOwner(this);
    UIBoosters::OnBoosterSelected.UnsubscribeOwner(this);
    if (UIManager* ui = UIManager::Instance.Get()) ui->EnterStateEvent.UnsubscribeOwner(this);
    subscribed_ = false;
}

void Tutorial::Later(std::function<void()> action, float delay) {
    std::erase_if(pending_, [](const Engine::RoutineHandle& h) { return !h.IsRunning(); });
    pending_.push_back(ComponentExtensions::CallWithDelay(this, std::move(action), delay));
}

void Tutorial::OnStateEntered(UIState state) {
    if (state == UIState::ActionPhase) return;
    for (Engine::RoutineHandle& h : pending_) h.Stop();
    pending_.clear();
    for (TutorialStage& stage : _tutorialStages) SetActive(stage._stageParent, false);
}

void Tutorial::LateUpdate() {
    // The guide keeps to its target while the camera settles and when the
    // window changes size.
    const int shown = ShownStage();
    if (shown >= 0) PlaceHand(_tutorialStages[static_cast<size_t>(shown)]);
}

int Tutorial::ShownStage() const {
    for (size_t i = 0; i < _tutorialStages.size(); ++i)
        if (Engine::GameObject* o = _tutorialStages[i]._stageParent.Get(); o && o->activeSelf())
            return static_cast<int>(i);
    return -1;
}

void Tutorial::InitTurorial() {
    // The stages are the content of the level that starts.
    if (Level* level = Level::Instance.Get())
        if (auto* source = level->GetComponent<LevelFileSource>(); source && source->file)
            TutorialStages::Build(*this, source->file->tutorial, level->gameObject());
    if (!subscribed_) {
        auto handler = [this](Engine::Object* sender, const UIBoosters::EventArgs& args) {
            ProgressStage(sender, args);
        };
        UIBoosters::OnBoosterUsed.Subscribe(handler, this);
        UIBoosters::OnBoosterSelected.Subscribe(handler, this);
        if (UIManager* ui = UIManager::Instance.Get())
            ui->EnterStateEvent.Subscribe([this](UIState s) { OnStateEntered(s); }, this);
        subscribed_ = true;
    }
    _stageNum = 0;
    ChangeStage();
}

void Tutorial::ProgressStage(Engine::Object*, const UIBoosters::EventArgs&) { ProgressStageTap(); }

void Tutorial::ProgressStageTap() {
    if (_stageNum >= StageCount()) return;
    ++_stageNum;
    ChangeStage();
}

void Tutorial::ProgressTutorial(Engine::Object*, const UIBoosters::EventArgs&) {
    ++_tutorialProgress;
    if (_tutorialProgress == _progressTarget) {
        EndLevelTutorial();
        ClearTutorial();
    }
}

void Tutorial::ChangeStage() {
    for (TutorialStage& stage : _tutorialStages) SetActive(stage._stageParent, false);
    if (_stageNum < StageCount()) {
        Later([this] { EnableStage(); }, _tutorialStages[_stageNum]._stageDelay);
        return;
    }
    EndLevelTutorial();
    ClearTutorial();
}

void Tutorial::EnableStage() {
    if (_stageNum >= StageCount()) return;
    TutorialStage& stage = _tutorialStages[_stageNum];
    if (Player* player = Player::Instance.Get()) player->LockInputs();
    Later([this] { EnableControls(); }, stage._enableControlsDelay);
    PlaceHand(stage);
    if (auto* hand = stage._stageHand.Get()) hand->gameObject().SetActive(true);
    SetActive(stage._stageParent, true);
}

void Tutorial::PlaceHand(TutorialStage& stage) {
    Engine::GameObject* target = stage._snapHandTo.Get();
    Engine::UI::RectTransform* hand = stage._stageHand.Get();
    if (!target || !hand) return;
    Engine::Vector3 screen;
    auto* element = target->GetComponent<Engine::UI::RectTransform>();
    const bool onScreen = element && target->GetComponentInParent<Engine::UI::Canvas>(true);
    if (onScreen) {
        // The middle of the element, wherever its pivot sits (the moves
        // counter hangs from its top corner).
        const Engine::Vector2 middle = element->windowCenter();
        screen = {middle.x, static_cast<float>(Engine::Screen::height()) - middle.y, 0};
    } else if (Engine::Camera* camera = Engine::Camera::main()) {
        // The camera counts window pixels from the top, widgets from the bottom.
        const Engine::Vector3 p = camera->WorldToScreenPoint(target->transform().position());
        screen = {p.x, static_cast<float>(Engine::Screen::height()) - p.y, 0};
    } else {
        return;
    }
    // The fingertip touches the target's lower part, so the target stays in
    // sight, unless the hand would then hang off the bottom of the screen.
    Engine::UI::RectTransform* frame = stage._cutOut.Get();
    const bool room = screen.y > 0.25f * static_cast<float>(Engine::Screen::height());
    const float reach = frame && room ? 0.3f * frame->windowRect().height : 0.0f;
    hand->SetPosition({screen.x, screen.y - reach, screen.z});
    // The cut-out frames what the hand points at, and the text stays clear
    // of both: under a widget at the top of the screen, at the top of the
    // screen for a button at the bottom (a booster: the text talks about the
    // board above it, which stays in view), further off a vehicle so the
    // board around it stays in view.
    Engine::UI::RectTransform* cut = frame;
    if (cut) cut->SetPosition(screen);
    Engine::UI::Text* text = stage._stageText.Get();
    Engine::GameObject* card = text ? text->gameObject().parent() : nullptr;
    if (auto* rect = card ? card->GetComponent<Engine::UI::RectTransform>() : nullptr) {
        const float height = static_cast<float>(Engine::Screen::height());
        const float width = static_cast<float>(Engine::Screen::width());
        const float cardHalf = 0.5f * rect->windowRect().height;
        const float margin = 0.02f * height;
        float y;
        if (onScreen) {
            const float beside = 0.5f * (cut ? cut->windowRect().height : 0) + cardHalf + 0.06f * height;
            y = screen.y < 0.5f * height ? height - 0.1f * height - cardHalf : screen.y - beside;
        } else {
            // On the board the text talks about what lies above it (the tray,
            // the queues): it goes under the hand, or to the top of the
            // screen when there is no room below.
            const float handBottom = screen.y - reach - hand->windowRect().height;
            y = handBottom - margin - cardHalf;
            if (y - cardHalf < margin) y = height - 0.1f * height - cardHalf;
        }
        rect->SetPosition({0.5f * width, y, 0});
    }
}

void Tutorial::EnableControls() {
    if (Player* player = Player::Instance.Get()) player->UnLockInputs();
}

void Tutorial::ClearTutorial() {
    if (UIBoosters* boosters = UIBoosters::Instance.Get()) boosters->ResetBoosters();
    for (TutorialStage& stage : _tutorialStages) SetActive(stage._stageParent, false);
}
