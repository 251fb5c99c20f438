#pragma once
// The screen state machine. Entering a state shows exactly the elements its
// view lists (in the view's order) and hides every other element any view
// names, then tells listeners which state was entered. While the elements
// are being shown and hidden, NextState already reads the new state and
// CurrentState still the old one, so an element can adapt its show to where
// the game is going.
#include <typeinfo>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/CanvasGroup.h"
#include "Game/Scripts/Core/UIElement.h"
#include "Game/Scripts/Core/UIState.h"
#include "Game/Scripts/Core/UIStateViewData.h"

class UIManager : public Engine::Component {
public:
    static inline Engine::Ref<UIManager> Instance;

    std::vector<UIStateViewData> _stateViews;
    Engine::Ref<Engine::UI::CanvasGroup> _mainMenuCanvasGroup;
    Engine::Event<UIState> EnterStateEvent;

    UIState NextState() const { return nextState_; }
    UIState CurrentState() const { return currentState_; }

    // Collects every element the views name, switches them off (without
    // their hide animations) and enters Start.
    void Init();
    // A state without a view shows nothing and leaves CurrentState as it was.
    void ChangeState(UIState state);
    // The first collected element whose class is exactly T (a subclass does
    // not count); null when there is none.
    template <class T>
    T* ElementByType() const;
    // The developers' switch: the start menu's opacity flips between 1 and 0;
    // its buttons keep working.
    void SwitchUIVisibility();

    // Button handlers of the screens, passed on to the game flow.
    void OnStartGameClick();
    void OnEndScreenBtnClick();
    void OnTestWinLoseClick(bool isWin);

protected:
    void Awake() override { Instance = this; }

private:
    UIState nextState_ = UIState::Start;
    UIState currentState_ = UIState::Start;
    const UIStateViewData* _requestedViewData = nullptr;
    std::vector<Engine::Ref<UIElement>> _stateDisabledUiElements;
    std::vector<Engine::Ref<UIElement>> _uiElements;
};

template <class T>
T* UIManager::ElementByType() const {
    for (const auto& ref : _uiElements)
        if (UIElement* e = ref.Get(); e && typeid(*e) == typeid(T)) return static_cast<T*>(e);
    return nullptr;
}
