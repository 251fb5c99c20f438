/*
 * Carries the game between the start screen's road and play, one level at a time. Each way into a
 * level ends in StartLevel, which takes the template at the saved index; with a level still in
 * play, DisposeThenStart shrinks and destroys it first, while StartByIndex destroys it at once. A
 * finished level comes back through FinishLevel, which shows an end screen or goes straight on,
 * and OnLevelFinished then picks the next tutorial or the road. SaveWin moves the saved index
 * before that choice, so after a win it already names the level to come.
 */
#include "Game/Scripts/Core/GameManager.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tween/Tween.h"
#include "Game/Scripts/Core/CameraController.h"
#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Core/LevelTransitionController.h"
#include "Game/Scripts/Core/LevelsContainer.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"
#include "Game/Scripts/Core/UIManager.h"
#include "Game/Scripts/Gameplay/Player.h"
#include "Game/Scripts/Juice/Bending/BendControllerRadial.h"
#include "Game/Scripts/Juice/Splines/RoadController.h"
#include "Game/Scripts/Juice/Splines/SplineFollowerController.h"

namespace {

// Tutorials take the lowest indices: with 3 of them, 0 to 2 are tutorials and 3 is not. Without a
// catalogue no index counts as one.
int TutorialCount(const LevelsContainer* levels) {
    return levels ? static_cast<int>(levels->Tutorials().size()) : 0;
}

}  // namespace

Engine::Transform* GameManager::LightTransform() const {
    Engine::GameObject* g = _lightTransform.Get();
    return g ? &g->transform() : nullptr;
}

void GameManager::SetLightRotation(Engine::Quaternion rotation) {
    if (Engine::Transform* light = LightTransform()) light->SetRotation(rotation);
}

void GameManager::Awake() {
    // The pose the scene was authored with is the play pose. It is read here because Start may
    // turn the light to the start-screen target, and StartLevel needs the original back.
    if (Engine::Transform* light = LightTransform()) _initLightRotation = light->rotation();
    Instance = this;
    curLevel_ = nullptr;
}

void GameManager::Start() {
    if (Engine::GameObject* target = _mmLightTarget.Get()) SetLightRotation(target->transform().rotation());
    if (UIManager* ui = UIManager::Instance.Get()) ui->Init();
    if (PlayerPrefsManager::LevelIndex() < TutorialCount(_levelsContainer.Get())) {
        // Straight into the tutorial, behind the cover the scene opens with.
        NextLevel();
    } else if (LevelTransitionController* transition = LevelTransitionController::Instance.Get()) {
        // StartLevel lifts the cover on the tutorial path; nothing else would on this one.
        transition->HideScreen();
    }
}

void GameManager::OnLevelStarted() {
    // The zoom plays while the cover closes; CameraController::Init stops it if it is still
    // running when the level arrives.
    if (CameraController* cam = CameraController::Instance.Get()) cam->ZoomInRoad();
    if (LevelTransitionController* transition = LevelTransitionController::Instance.Get())
        transition->ShowScreen([this] { NextLevel(); });
}

void GameManager::NextLevel() {
    if (!curLevel_) {
        StartLevel(LevelStartSource::Common);
        return;
    }
    DisposeThenStart(LevelStartSource::Common);
}

void GameManager::DisposeThenStart(LevelStartSource source) {
    Level* level = curLevel_.Get();
    if (!level) {
        StartLevel(source);
        return;
    }
    // Held for the callback, so what is destroyed after the shrink is the level that shrank,
    // whatever curLevel_ names by then.
    Engine::Ref<Engine::GameObject> old = &level->gameObject();
    // The shrink targets the level's own transform: if the level goes first
    // (a cheat), the tween ends silently and nothing more starts from here.
    level->Dispose().OnComplete([this, old, source] {
        if (Engine::GameObject* g = old.Get()) Engine::Destroy(g);
        StartLevel(source);
    });
}

void GameManager::StartLevel(LevelStartSource) {
    // Reopens SaveWin for the level about to start; left set, its win would not be saved.
    winSaved_ = false;
    SetLightRotation(_initLightRotation);
    if (BendControllerRadial* bend = BendControllerRadial::Instance.Get()) bend->m_bendOn = false;
    if (RoadController* road = RoadController::Instance.Get()) road->gameObject().SetActive(false);
    LevelsContainer* levels = _levelsContainer.Get();
    const Engine::Prefab* level = levels ? levels->GetLevelTemplate(PlayerPrefsManager::LevelIndex()) : nullptr;
    if (level) InstantiateLevel(*level);
    if (LevelTransitionController* transition = LevelTransitionController::Instance.Get()) transition->HideScreen();
    // The new level's Start may run after this change, so Level also reads the current state when
    // it subscribes.
    if (UIManager* ui = UIManager::Instance.Get()) ui->ChangeState(UIState::ActionPhase);
}

void GameManager::InstantiateLevel(const Engine::Prefab& level) {
    Engine::GameObject* clone = Engine::Instantiate(level);
    clone->SetName(level.name);
    curLevel_ = clone->GetComponent<Level>();
}

void GameManager::SaveWin() {
    // Level::Win saves at once and FinishLevel asks again with the end screen. The flag stops the
    // second call, so index 4 becomes 5 and not 6.
    if (winSaved_) return;
    winSaved_ = true;
    PlayerPrefsManager::SetLevelIndex(PlayerPrefsManager::LevelIndex() + 1);
    PlayerPrefsManager::AddCoins(_coinsAddByLvl);
}

void GameManager::FinishLevel(bool success, bool withoutTransition) {
    UIState state = UIState::Lose;
    if (success) {
        SaveWin();
        state = UIState::Finish;
    }
    if (!withoutTransition) {
        if (UIManager* ui = UIManager::Instance.Get()) ui->ChangeState(state);
        return;
    }
    // No end screen here: the next level follows behind the cover. After a loss the index has not
    // moved, so the same level comes again.
    if (LevelTransitionController* transition = LevelTransitionController::Instance.Get())
        transition->ShowScreen([this] { NextLevel(); });
}

void GameManager::OnLevelFinished() {
    LevelTransitionController* transition = LevelTransitionController::Instance.Get();
    if (!transition) return;
    // With 3 tutorials, winning index 1 has saved 2, and the next tutorial follows; winning index
    // 2 has saved 3, and the game returns to the road.
    if (PlayerPrefsManager::LevelIndex() < TutorialCount(_levelsContainer.Get())) {
        transition->ShowScreen([this] { NextLevel(); });
        return;
    }
    transition->ShowScreen([this] { ReturnToRoad(); });
}

void GameManager::ReturnToRoad() {
    if (Player* player = Player::Instance.Get())
        if (Engine::GameObject* parent = player->_gameParent.Get()) parent->SetActive(false);
    if (Level* level = curLevel_.Get()) Engine::Destroy(&level->gameObject());
    // Cleared so that the next NextLevel starts directly instead of shrinking a level that is on
    // its way out.
    curLevel_ = nullptr;
    if (CameraController* cam = CameraController::Instance.Get()) {
        // Reset must come first: ZoomOutRoad offsets the pivot along its own forward axis, which
        // has to be the road pose's by then.
        cam->Reset();
        cam->ZoomOutRoad();
    }
    if (LevelTransitionController* transition = LevelTransitionController::Instance.Get()) transition->HideScreen();
    if (BendControllerRadial* bend = BendControllerRadial::Instance.Get()) bend->m_bendOn = true;
    if (RoadController* road = RoadController::Instance.Get()) road->gameObject().SetActive(true);
    if (SplineFollowerController* follower = SplineFollowerController::Instance.Get()) follower->Move();
    if (UIManager* ui = UIManager::Instance.Get()) ui->ChangeState(UIState::Start);
    if (Engine::GameObject* target = _mmLightTarget.Get()) SetLightRotation(target->transform().rotation());
}

void GameManager::Restart() {
    LevelTransitionController* transition = LevelTransitionController::Instance.Get();
    if (!transition) return;
    // The level being left can no longer be won or lost: its last vehicle
    // leaving under the cover would report a win that the restart throws away.
    if (Level* level = curLevel_.Get()) level->_levelEnded = true;
    transition->ShowScreen([this] { DisposeThenStart(LevelStartSource::Restart); });
}

void GameManager::StartByIndex(int index) {
    if (index < 0) return;
    if (Level* level = curLevel_.Get()) Engine::Destroy(&level->gameObject());
    curLevel_ = nullptr;
    // Saved before StartLevel, which takes its template from the saved index and not from an
    // argument.
    PlayerPrefsManager::SetLevelIndex(index);
    StartLevel(LevelStartSource::Force);
}

void GameManager::TopUpWithUIRefresh(int amount) {
    PlayerPrefsManager::AddCoins(amount);
    CoinsChanged.Raise();
    UpgradeChanged.Raise();
}

void GameManager::ResetSaves() {
    PlayerPrefsManager::DeleteAll();
    CoinsChanged.Raise();
    // After the wipe, so the level is picked by the index the emptied saves give. A level in play
    // shrinks away first.
    NextLevel();
    UpgradeChanged.Raise();
}
