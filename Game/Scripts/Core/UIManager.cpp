/*
 * Switches the game between screens. Init gathers the distinct elements of all views, and
 * ChangeState shows one view's list and hides the rest of that collection, so Init has to run
 * first for the hiding to reach anything. The button handlers forward to the game manager and do
 * nothing when there is none.
 */
#include "Game/Scripts/Core/UIManager.h"

#include <algorithm>

#include "Engine/Scene/GameObject.h"
#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Juice/Bending/BendControllerRadial.h"

void UIManager::Init() {
    _uiElements.clear();
    for (const UIStateViewData& view : _stateViews)
        for (const Engine::Ref<UIElement>& element : view.activeElements) {
            if (!element) continue;
            if (std::find(_uiElements.begin(), _uiElements.end(), element) != _uiElements.end()) continue;
            _uiElements.push_back(element);
            element->gameObject().SetActive(false);
        }
    ChangeState(UIState::Start);
}

void UIManager::ChangeState(UIState state) {
    if (state == UIState::Start)
        if (BendControllerRadial* bend = BendControllerRadial::Instance.Get()) bend->m_bendOn = true;
    // Set before the view lookup, so NextState changes even for a state that has no view.
    nextState_ = state;
    _requestedViewData = nullptr;
    for (const UIStateViewData& view : _stateViews)
        if (view.uIState == state) {
            // The first view for a state wins; later duplicates are ignored.
            _requestedViewData = &view;
            break;
        }
    if (!_requestedViewData) return;

    // Copies: an element's Show or Hide may change the scene's lists.
    const std::vector<Engine::Ref<UIElement>> toShow = _requestedViewData->activeElements;
    // Starts from every collected element and strikes out each one shown; what remains is hidden.
    // With A, B and C collected and a view listing B, A and C get Hide.
    _stateDisabledUiElements = _uiElements;
    for (const Engine::Ref<UIElement>& element : toShow) {
        if (UIElement* e = element.Get()) e->Show();
        auto it = std::find(_stateDisabledUiElements.begin(), _stateDisabledUiElements.end(), element);
        if (it != _stateDisabledUiElements.end()) _stateDisabledUiElements.erase(it);
    }
    for (const Engine::Ref<UIElement>& element : _stateDisabledUiElements)
        if (UIElement* e = element.Get()) e->Hide();

    currentState_ = state;
    if (EnterStateEvent.HasListeners()) EnterStateEvent.Raise(state);
}

void UIManager::SwitchUIVisibility() {
    if (Engine::UI::CanvasGroup* group = _mainMenuCanvasGroup.Get()) group->alpha = 1 - group->alpha;
}

void UIManager::OnStartGameClick() {
    if (GameManager* gm = GameManager::Instance.Get()) gm->OnLevelStarted();
}

void UIManager::OnEndScreenBtnClick() {
    if (GameManager* gm = GameManager::Instance.Get()) gm->OnLevelFinished();
}

void UIManager::OnTestWinLoseClick(bool isWin) {
    if (GameManager* gm = GameManager::Instance.Get()) gm->FinishLevel(isWin, false);
}
