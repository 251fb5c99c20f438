/*
 * Builds a modal question once and afterwards only switches its root object on and off, so that
 * object's active flag is the whole open or closed state. The stay button and the back handler
 * registered in Awake both end in Hide. The quit button ends the application directly.
 */
#include "Game/Scripts/UI/QuitPrompt.h"

#include "Engine/Platform/Application.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Game/Scripts/UI/BackAction.h"
#include "Game/Scripts/UI/UiKit.h"

namespace {
// Over the screens and the settings window; under the keyboard highlight.
constexpr int kSortOrder = 80;
}  // namespace

QuitPrompt* QuitPrompt::Build() {
    using UiKit::Place;
    Engine::GameObject* root = &UiKit::ScreenCanvas("Quit Prompt", kSortOrder)->gameObject();
    UiKit::Backdrop(UiKit::Box("Backdrop", root, Place::Fill()));
    Engine::GameObject* card = UiKit::Card("Card", root, Place::Center({0, 40}, {860, 600}), UiKit::kWhite, 72);
    UiKit::Label("Title", card, Place::At({0.5f, 1}, {0, -130}, {780, 120}), "Quit Commute?", 84, UiKit::kInk);
    UiKit::Label("Detail", card, Place::At({0.5f, 1}, {0, -240}, {780, 80}), "Your progress is saved.", 48,
                 UiKit::kInkSoft);
    Engine::UI::Button* stay =
        UiKit::PillButton("StayButton", card, Place::At({0.5f, 0}, {-195, 150}, {340, 150}), UiKit::kGreen, "Play on");
    Engine::UI::Button* quit =
        UiKit::PillButton("QuitButton", card, Place::At({0.5f, 0}, {195, 150}, {340, 150}), UiKit::kRed, "Quit");
    auto* prompt = root->AddComponent<QuitPrompt>();
    Engine::Ref<QuitPrompt> self = prompt;
    // The reference is looked up at click time, so a click that outlives the prompt does nothing.
    stay->onClick.Subscribe([self] {
        if (QuitPrompt* p = self.Get()) p->Hide();
    }, prompt);
    quit->onClick.Subscribe([] { Engine::Application::Quit(); }, prompt);
    prompt->Hide();
    return prompt;
}

void QuitPrompt::Show() { gameObject().SetActive(true); }
void QuitPrompt::Hide() { gameObject().SetActive(false); }
bool QuitPrompt::IsShown() const { return gameObject().activeSelf(); }

void QuitPrompt::Awake() {
    Instance = this;
    // True means this press closed the prompt; while it is closed, false reports the press as
    // unused.
    backHandler_ = BackAction::Add(BackAction::kPromptLayer, [this] {
        if (!IsShown()) return false;
        Hide();
        return true;
    });
}

// The handler captured this, so it must not outlive the component.
void QuitPrompt::OnDestroy() { BackAction::Remove(backHandler_); }
