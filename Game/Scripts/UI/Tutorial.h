#pragma once
// The guide of a tutorial level: stages shown one after the other, each an
// overlay with a pointing hand and a text. Entering a stage waits its stage
// delay, then shows it and locks the board for its controls delay, so the
// player first sees the hint and then acts. Tapping the hint (or the grant
// button it points at) moves on; past the last stage the level stops being a
// tutorial and the booster bar is reset.
//
// A pending show reads the current stage when it runs, so two quick advances
// skip the stage in between.
//
// Once the level's play is over (the screens leave the play state for an end
// screen or a transition) the stage on show and any stage still waiting to
// show are put away, so a hint never covers the win or lose screen.
#include <functional>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Routine.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Scripts/Core/UIState.h"
#include "Game/Scripts/UI/Boosters/UIBoosters.h"

class Tutorial : public Engine::Component {
public:
    // Makes sure the flow's news reaches the screens (FlowListeners).
    Tutorial();
    struct TutorialStage {
        Engine::Ref<Engine::GameObject> _stageParent;
        Engine::Ref<Engine::UI::RectTransform> _stageHand;
        Engine::Ref<Engine::UI::RectTransform> _cutOut;
        // A screen element or a board object; none leaves the hand where it was.
        Engine::Ref<Engine::GameObject> _snapHandTo;
        Engine::Ref<Engine::UI::Text> _stageText;
        float _stageDelay = 0;
        float _enableControlsDelay = 0;
        bool _unlockAll = false;
        bool _booster = false;
        int _boosterType = 0;
    };

    static inline Engine::Ref<Tutorial> Instance;

    int _stageNum = 0;
    std::vector<TutorialStage> _tutorialStages;
    int _progressTarget = 0;

    int TutorialProgress() const { return _tutorialProgress; }
    int StageCount() const { return static_cast<int>(_tutorialStages.size()); }
    // The stage whose overlay is on, or -1.
    int ShownStage() const;

    virtual void InitTurorial();
    virtual void ProgressStageTap();

protected:
    void Awake() override { Instance = this; }
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void ProgressStage(Engine::Object* sender, const UIBoosters::EventArgs& args);
    void ProgressTutorial(Engine::Object* sender, const UIBoosters::EventArgs& args);
    void ChangeStage();
    void EnableStage();
    void EnableControls();
    void ClearTutorial();
    void LockAllPieces() {}
    void UnlockAllPieces() {}
    void Unsubscribe();
    void PlaceHand(TutorialStage& stage);
    void Later(std::function<void()> action, float delay);
    void OnStateEntered(UIState state);

    int _tutorialProgress = 0;
    bool subscribed_ = false;
    std::vector<Engine::RoutineHandle> pending_;
};
