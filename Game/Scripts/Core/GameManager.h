#pragma once
// Runs the game inside the game scene: opens on the next tutorial level or on
// the start screen, starts levels from the catalogue, saves progress on a
// win, chooses what follows a won or lost level, and hides every change of
// level behind the level transition. It also switches the light between its
// start-screen and play poses, and offers the cheat menu a few direct
// operations.
#include "Engine/Core/Event.h"
#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Game/Scripts/Core/LevelStartSource.h"

namespace Engine {
struct Prefab;
}
class Level;
class LevelsContainer;

class GameManager : public Engine::Component {
public:
    static inline Engine::Ref<GameManager> Instance;

    // What the flow tells the screens, which listen (FlowListeners): the
    // saved coins changed (the coin counter redraws), and what the upgrade
    // panel offers may have (it redraws).
    static inline Engine::Event<> CoinsChanged;
    static inline Engine::Event<> UpgradeChanged;

    Engine::Ref<LevelsContainer> _levelsContainer;
    int _coinsAddByLvl = 0;
    Engine::Ref<Engine::GameObject> _lightTransform;
    Engine::Ref<Engine::GameObject> _mmLightTarget;

    LevelsContainer* GetLevelsContainer() const { return _levelsContainer.Get(); }
    Level* CurLevel() const { return curLevel_.Get(); }
    int CoinsAddByLevel() const { return _coinsAddByLvl; }
    Engine::Transform* LightTransform() const;

    void OnLevelStarted();
    // Saves a win (the next level index, the level's coins) once per level,
    // as soon as the win is decided, so a game closed before the win screen
    // keeps it.
    void SaveWin();
    void FinishLevel(bool success, bool withoutTransition);
    void OnLevelFinished();
    // With no level in play (the cheat menu on the start screen) the level
    // at the saved index starts behind the transition.
    void Restart();
    void StartByIndex(int index);
    void Win() { FinishLevel(true, false); }
    void Lose() { FinishLevel(false, false); }
    void TopUpWithUIRefresh(int amount);
    void ResetSaves();

protected:
    void Awake() override;
    void Start() override;

private:
    bool winSaved_ = false;
    void NextLevel();
    void StartLevel(LevelStartSource source);
    void InstantiateLevel(const Engine::Prefab& level);
    void ReturnToRoad();
    void SetLightRotation(Engine::Quaternion rotation);
    // Shrinks the current level away, then destroys it and starts the next.
    void DisposeThenStart(LevelStartSource source);

    Engine::Quaternion _initLightRotation;
    Engine::Ref<Level> curLevel_;
};
