/*
 * Builds the user interface in three passes over one JSON object: the canvas with its screens, the
 * state machine, then the transition cover. The canvas has to come first, because the state pass
 * finds its elements by name below the canvas root. Each pass instantiates its own root object and
 * does its wiring inside the build callback, so the links between components are set there and not
 * afterwards.
 */
#include "Game/Scenes/ScreensScene.h"

#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Scenes/ScreenLayout.h"
#include "Game/Scripts/Core/LevelTransitionController.h"
#include "Game/Scripts/Core/LevelTransitionEventCaptor.h"
#include "Game/Scripts/Core/UIManager.h"

using Engine::GameObject;
using Engine::JsonReader;

namespace Commute {

namespace {

// Every screen, on one canvas; returns the canvas's root.
GameObject* BuildCanvas(Engine::Scene& scene, const JsonReader& screens) {
    // Filled in from inside the callback, so this relies on Instantiate running it before
    // returning.
    GameObject* canvasRoot = nullptr;
    scene.Instantiate({"Screens", [&](GameObject& root) {
        canvasRoot = &root;
        root.AddComponent<Engine::UI::RectTransform>();
        auto* canvas = root.AddComponent<Engine::UI::Canvas>();
        if (auto c = screens.Optional("canvas")) {
            if (auto r = c->Optional("referenceResolution"))
                canvas->referenceResolution = {(*r)[size_t{0}].Float(), (*r)[size_t{1}].Float()};
            // "match" falls back to 0 only when a "canvas" object is given; without one the
            // component keeps its own defaults.
            canvas->matchWidthOrHeight = c->Float("match", 0);
        }
        const JsonReader list = screens["screens"];
        list.ExpectArray();
        for (size_t i = 0; i < list.Size(); ++i) ScreenLayout::BuildNode(list[i], &root.transform());
    }});
    return canvasRoot;
}

// Tries each value from 0 up to LoadingScreen, so UIState must stay contiguous with LoadingScreen
// last; a state added after it would not be recognised. The name must match UIStateName exactly,
// including case.
UIState StateNamed(const JsonReader& field) {
    const std::string name = field.String();
    for (int s = 0; s <= static_cast<int>(UIState::LoadingScreen); ++s)
        if (name == UIStateName(static_cast<UIState>(s))) return static_cast<UIState>(s);
    field.Fail("Start, ActionPhase, Lose, Finish or LoadingScreen");
}

// The state machine over the screens: which screen elements each state shows.
void BuildStates(Engine::Scene& scene, const JsonReader& screens, GameObject& canvasRoot) {
    scene.Instantiate({"UIManager", [&](GameObject& root) {
        auto* ui = root.AddComponent<UIManager>();
        const JsonReader states = screens["states"];
        states.ExpectArray();
        for (size_t i = 0; i < states.Size(); ++i) {
            const JsonReader v = states[i];
            UIStateViewData view;
            view.uIState = StateNamed(v["state"]);
            view.title = v["state"].String();
            const JsonReader elements = v["elements"];
            elements.ExpectArray();
            for (size_t e = 0; e < elements.Size(); ++e) {
                // The search covers the whole canvas at any depth, so an element may be nested
                // inside a screen, and one element may be listed under several states.
                GameObject& part = ScreenLayout::Part(canvasRoot, elements[e].String(), elements[e]);
                UIElement* element = part.GetComponent<UIElement>();
                if (!element) elements[e].Fail("an object with a screen element");
                view.activeElements.emplace_back(element);
            }
            // Views keep the order of the file; nothing here merges two entries for the same
            // state.
            ui->_stateViews.push_back(std::move(view));
        }
        if (auto menu = screens.Optional("mainMenu"))
            ui->_mainMenuCanvasGroup =
                ScreenLayout::Part(canvasRoot, menu->String(), *menu).GetComponent<Engine::UI::CanvasGroup>();
    }});
}

// The level transition: a cover over everything, driven by its animation.
void BuildTransition(Engine::Scene& scene, const JsonReader& screens,
                     const std::shared_ptr<const Engine::AnimatorController>& states) {
    scene.Instantiate({"Level Transition", [&](GameObject& root) {
        root.AddComponent<Engine::UI::RectTransform>();
        auto* canvas = root.AddComponent<Engine::UI::Canvas>();
        // Puts the cover above the screens' canvas, whose order is not set here. A canvas that the
        // transition must hide has to stay below 100.
        canvas->sortOrder = 100;
        GameObject* cover = ScreenLayout::BuildNode(screens["transition"], &root.transform());
        // The cover's node may already have a "group"; it is reused, so the animation drives the
        // group that the data configured.
        auto* group = cover->GetComponent<Engine::UI::CanvasGroup>();
        if (!group) group = cover->AddComponent<Engine::UI::CanvasGroup>();
        auto* anim = cover->AddComponent<Engine::Animator>();
        anim->SetController(states);
        Engine::Ref<Engine::UI::CanvasGroup> g = group;
        // While any of the cover shows it also takes the pointer.
        anim->BindChannel("alpha", [g](float a) {
            if (Engine::UI::CanvasGroup* cg = g.Get()) {
                cg->alpha = a;
                // The small threshold lets a nearly finished fade release the pointer: at alpha
                // 0.5 the cover blocks clicks, at 0.0005 it lets them through.
                cg->blocksRaycasts = a > 0.001f;
            }
        });
        // Starts the cover opaque, so the screens beneath stay hidden until the animation writes
        // an alpha of its own.
        group->alpha = 1;
        auto* captor = cover->AddComponent<LevelTransitionEventCaptor>();
        Engine::Ref<LevelTransitionEventCaptor> cap = captor;
        // Animation events arrive as plain names. Only this one is passed on to the captor and
        // others are ignored, so the text must match the event name in the animation data.
        anim->onEvent.Subscribe([cap](const std::string& name) {
            if (name == "ShowWithoutLogoComplete")
                if (LevelTransitionEventCaptor* c = cap.Get()) c->ShowWithoutLogoComplete();
        });
        // The controller sits on the root while the animator and the captor sit on the cover, so
        // it is handed both directly.
        auto* transition = root.AddComponent<LevelTransitionController>();
        transition->_screenAnimator = anim;
        transition->_eventCaptor = captor;
    }});
}

}  // namespace

void ScreensScene::Build(Engine::Scene& scene, const JsonReader& screens,
                         const std::shared_ptr<const Engine::AnimatorController>& transition) {
    screens.ExpectObject();
    GameObject* canvasRoot = BuildCanvas(scene, screens);
    BuildStates(scene, screens, *canvasRoot);
    BuildTransition(scene, screens, transition);
}

}  // namespace Commute
