/*
 * Fills ScreenLayout's tables of element classes and button actions, so that screen data can name
 * them as strings. An element handler receives the node and its JSON entry, adds or builds the
 * component, fills its fields and, for tweened elements, passes the same entry to Animated for the
 * show and hide lists. An action handler receives the object that fired it and finds its receiver
 * at that moment: up the parents, through the scene, or through a manager's Instance.
 * GameScene::Build calls Register before it builds the screens, because the names have to be known
 * by then.
 */
#include "Game/Scenes/GameScreens.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tween/Ease.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Game/Scenes/HudElements.h"
#include "Game/Scenes/ScreenElements.h"
#include "Game/Scenes/ScreenLayout.h"
#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/UIElement.h"
#include "Game/Scripts/Core/UIManager.h"
#include "Game/Scripts/UI/Boosters/UIBoosters.h"
#include "Game/Scripts/UI/Settings/SettingsWindow.h"
#include "Game/Scripts/UI/TweenAnimated/FadeAnimation.h"
#include "Game/Scripts/UI/TweenAnimated/ScaleAnimation.h"
#include "Game/Scripts/UI/TweenAnimated/TranslateAnimation.h"
#include "Game/Scripts/UI/TweenAnimated/TweenAnimatedUIElement.h"
#include "Game/Scripts/UI/UIButtonHaptic.h"
#include "Game/Scripts/UI/UICoins.h"
#include "Game/Scripts/UI/UIGoals.h"
#include "Game/Scripts/UI/UIGoals_OLD.h"
#include "Game/Scripts/UI/UILevelIndicator.h"
#include "Game/Scripts/UI/UILevelTitle.h"
#include "Game/Scripts/UI/UILoseScreen.h"
#include "Game/Scripts/UI/UINoMovesBanner.h"
#include "Game/Scripts/UI/UIMovesTracker.h"
#include "Game/Scripts/UI/UIUpgrade.h"
#include "Game/Scripts/UI/RestartButton.h"
#include "Game/Scripts/UI/UIButtonSkin.h"
#include "Game/Scripts/UI/UIControls.h"
#include "Game/Scripts/UI/UIFlyText.h"
#include "Game/Scripts/UI/UIProgress.h"
#include "Game/Scripts/UI/UITrophyRoad.h"
#include "Game/Scripts/UI/UIWinConfetti.h"
#include "Game/Scripts/UI/UIWinScreen.h"
#include "Game/Scripts/UI/UIWinScreenCoins.h"

using Engine::GameObject;
using Engine::JsonReader;

namespace Commute {

namespace {

// One show or hide animation on the element's own object, or on the part
// named by "target" (a scale on a card rather than on its whole screen):
//   {"kind": "fade" | "scale" | "translate", "target", "duration", "delay", "ease",
//    fade: "to", "from"; scale: "to" [x, y, z], "multiplier", "from" (bool);
//    translate: "offset" [x, y, z], "from" (bool)}
TweenAnimationBase* Animation(GameObject& element, const JsonReader& entry) {
    // The tween component is added to the node chosen here, but the caller lists it on the
    // element. A screen can thus scale its card while the screen itself still drives the timing.
    entry.ExpectObject();
    auto target = entry.Optional("target");
    GameObject& node = target ? ScreenLayout::Part(element, target->String(), *target) : element;
    const std::string kind = entry["kind"].String();
    TweenAnimationBase* a = nullptr;
    if (kind == "fade") {
        // A new component is added for every entry, even if the node already has one of this type.
        // An element that fades both in and out therefore carries two FadeAnimations, each with
        // its own settings.
        auto* f = node.AddComponent<FadeAnimation>();
        f->_targetAlpha = entry.Float("to", 1);
        // For a fade, "from" is a number, and its mere presence turns the start value on: "from":
        // 0 starts at alpha 0, while leaving it out keeps _setInitial as the component has it. For
        // the other two kinds "from" is a bool.
        if (auto from = entry.Optional("from")) {
            f->_setInitial = true;
            f->_initialAlpha = from->Float();
        }
        a = f;
    } else if (kind == "scale") {
        auto* s = node.AddComponent<ScaleAnimation>();
        // Without "to" the component's own target stays. The multiplier is read either way, so an
        // entry may set both and the component decides how they combine.
        if (auto to = entry.Optional("to")) s->_targetScale = to->Vec3();
        s->_targetScaleMultiplier = entry.Float("multiplier", s->_targetScaleMultiplier);
        s->_from = entry.Bool("from", false);
        a = s;
    } else if (kind == "translate") {
        auto* t = node.AddComponent<TranslateAnimation>();
        if (auto off = entry.Optional("offset")) t->_offset = off->Vec3();
        t->_from = entry.Bool("from", false);
        a = t;
    } else {
        // The pointer is still null here, so the code below relies on Fail not returning.
        entry["kind"].Fail("fade, scale or translate");
    }
    // The timing fields belong to the base class and are read once for all three kinds. Each falls
    // back to the value the new component already holds, so the defaults stay in the component
    // classes.
    a->_duration = entry.Float("duration", a->_duration);
    a->_delay = entry.Float("delay", a->_delay);
    if (auto e = entry.Optional("ease")) {
        // An unknown ease name is an error in the data; only a missing "ease" keeps the
        // component's default.
        auto ease = Engine::ParseEase(e->String());
        if (!ease) e->Fail("the name of an easing such as OutQuad");
        a->_ease = *ease;
    }
    return a;
}

// The tweened show and hide of any TweenAnimatedUIElement: "hideDelay",
// "in" and "out" lists of animations.
void Animated(TweenAnimatedUIElement& element, const JsonReader& entry) {
    element._hideDelay = entry.Float("hideDelay", element._hideDelay);
    // Both lists are optional, and the key's first letter picks the destination. With two entries
    // under "in" and one under "out", _inAnimations grows by two and _outAnimations by one, in the
    // order of the data. Entries are appended, so a second call for the same element would list
    // its tweens twice.
    for (const char* key : {"in", "out"}) {
        auto list = entry.Optional(key);
        if (!list) continue;
        list->ExpectArray();
        for (size_t i = 0; i < list->Size(); ++i) {
            TweenAnimationBase* a = Animation(element.gameObject(), (*list)[i]);
            (key[0] == 'i' ? element._inAnimations : element._outAnimations).emplace_back(a);
        }
    }
}

// For classes that need nothing from the data beyond their tweens. T has to derive from
// TweenAnimatedUIElement, and it is fixed in the handler's type, so the lambda captures nothing.
template <class T>
void AnimatedElement(const char* name) {
    ScreenLayout::RegisterElement(name, [](GameObject& node, const JsonReader& entry) {
        Animated(*node.AddComponent<T>(), entry);
    });
}

// Looks up a component on a named part. A missing key gives null, which leaves the link unset; a
// part without a T is an error in the data. The component is looked for, not added, so it must
// already be on the part when the element's handler runs.
template <class T>
T* PartComponent(GameObject& node, const JsonReader& entry, const char* key) {
    auto field = entry.Optional(key);
    if (!field) return nullptr;
    GameObject& part = ScreenLayout::Part(node, field->String(), *field);
    T* c = part.GetComponent<T>();
    if (!c) field->Fail("an object that carries what '" + std::string(key) + "' needs");
    return c;
}

}  // namespace

void GameScreens::Register() {
    ScreenLayout::RegisterElement("UIElement", [](GameObject& node, const JsonReader&) { node.AddComponent<UIElement>(); });
    AnimatedElement<TweenAnimatedUIElement>("TweenAnimatedUIElement");
    // The play screen's counters: built by HudElements, animated by the screen data.
    ScreenLayout::RegisterElement("UILevelTitle", [](GameObject& node, const JsonReader& entry) {
        // The builder returns the component it put on the node, and Animated then adds the tweens
        // to that same component. Both read the same entry, so the counter's own fields and its
        // "in" and "out" lists sit side by side.
        Animated(*HudElements::BuildLevelTitle(node, entry), entry);
    });
    ScreenLayout::RegisterElement("UIMovesTracker", [](GameObject& node, const JsonReader& entry) {
        Animated(*HudElements::BuildMovesCounter(node, entry), entry);
    });
    // {"class": "UILevelIndicator", "label": NAME, "textFormat": "Level {0}"}
    ScreenLayout::RegisterElement("UILevelIndicator", [](GameObject& node, const JsonReader& entry) {
        auto* indicator = node.AddComponent<UILevelIndicator>();
        Animated(*indicator, entry);
        indicator->_text = PartComponent<Engine::UI::Text>(node, entry, "label");
        if (auto f = entry.Optional("textFormat")) indicator->_textFormat = f->String();
    });
    // The older goals panel: {"class": "UIGoals_OLD", "levelLabel": NAME,
    //  "count": NAME, "bar": NAME (a slider), "startAnimDelay": 0.3}
    ScreenLayout::RegisterElement("UIGoals_OLD", [](GameObject& node, const JsonReader& entry) {
        auto* panel = node.AddComponent<UIGoals_OLD>();
        Animated(*panel, entry);
        panel->_levelText = PartComponent<Engine::UI::Text>(node, entry, "levelLabel");
        panel->_goalsLeftText = PartComponent<Engine::UI::Text>(node, entry, "count");
        panel->_progressBar = PartComponent<Engine::UI::Slider>(node, entry, "bar");
        // Unlike the parts above, the Animator is taken from the panel's own node and has no key
        // in the data. It stays null if the node has none at this point.
        panel->_progressAnim = node.GetComponent<Engine::Animator>();
        panel->_startAnimDelay = entry.Float("startAnimDelay", panel->_startAnimDelay);
    });
    ScreenLayout::RegisterElement("UIFlyText", [](GameObject& node, const JsonReader& entry) {
        HudElements::BuildFlyText(node, entry);
    });
    AnimatedElement<RestartButton>("RestartButton");
    // The source is the object that was clicked, which may sit below the one carrying the
    // component, hence the search through the parents. If none is found the click does nothing.
    ScreenLayout::RegisterAction("RestartButton.RestartLevel", [](GameObject& source) {
        if (auto* button = source.GetComponentInParent<RestartButton>()) button->RestartLevel();
    });
    // {"class": "UIProgress", "slider": NAME}: the part with the slider.
    ScreenLayout::RegisterElement("UIProgress", [](GameObject& node, const JsonReader& entry) {
        auto* progress = node.AddComponent<UIProgress>();
        progress->_slider = PartComponent<Engine::UI::Slider>(node, entry, "slider");
    });
    // {"class": "UIControls", "stick": NAME}: the part that becomes the stick.
    ScreenLayout::RegisterElement("UIControls", [](GameObject& node, const JsonReader& entry) {
        auto* controls = node.AddComponent<UIControls>();
        // Read with [] and not through Optional, since the controls need a stick. The part gets a
        // new OnScreenStick here, whereas PartComponent would expect one to be there already.
        const JsonReader stick = entry["stick"];
        controls->_joystick = ScreenLayout::Part(node, stick.String(), stick).AddComponent<OnScreenStick>();
    });
    ScreenLayout::RegisterElement("UIButtonSkin", [](GameObject& node, const JsonReader&) { node.AddComponent<UIButtonSkin>(); });
    ScreenLayout::RegisterAction("UIButtonSkin.OnBtnClick", [](GameObject& source) {
        if (auto* skin = source.GetComponentInParent<UIButtonSkin>()) skin->OnBtnClick();
    });
    ScreenLayout::RegisterElement("UITrophyRoad", [](GameObject& node, const JsonReader& entry) {
        Animated(*HudElements::BuildTrophyStrip(node, entry), entry);
    });
    // {"class": "UIWinConfetti", "pieces": 70, "colors": ["#rrggbb", ...]}
    ScreenLayout::RegisterElement("UIWinConfetti", [](GameObject& node, const JsonReader& entry) {
        auto* confetti = node.AddComponent<UIWinConfetti>();
        confetti->_pieces = entry.Int("pieces", confetti->_pieces);
        // Both ends are allowed: 0 and 400 pass, -1 and 401 fail with the field named.
        if (confetti->_pieces < 0 || confetti->_pieces > 400) entry["pieces"].Fail("a count from 0 to 400");
        if (auto colors = entry.Optional("colors")) {
            colors->ExpectArray();
            // Colours are added after those the component already holds, in the order of the data.
            for (size_t i = 0; i < colors->Size(); ++i) confetti->_colors.push_back((*colors)[i].Rgba());
        }
    });
    ScreenLayout::RegisterElement("UIGoals", [](GameObject& node, const JsonReader& entry) {
        Animated(*HudElements::BuildGoalsPanel(node, entry), entry);
    });
    ScreenLayout::RegisterElement("UINoMovesBanner", [](GameObject& node, const JsonReader& entry) {
        auto* banner = node.AddComponent<UINoMovesBanner>();
        banner->_holdTime = entry.Float("hold", banner->_holdTime);
        Animated(*banner, entry);
    });
    // The game's own screens: the look comes from their builders, the place,
    // the tweened show and hide and the tuning from the screen data.
    ScreenLayout::RegisterElement("UIBoosters", [](GameObject& node, const JsonReader& entry) {
        // Reading the entry and building the bar are separate steps: the builder sees the values
        // read, not the JSON.
        Animated(*ScreenElements::BuildBoosterBar(node, ScreenElements::ReadBoosterBar(entry)), entry);
    });
    ScreenLayout::RegisterElement("UICoins", [](GameObject& node, const JsonReader& entry) {
        Animated(*ScreenElements::BuildCoinCounter(node), entry);
    });
    ScreenLayout::RegisterElement("UIUpgrade", [](GameObject& node, const JsonReader& entry) {
        // The panel takes its prices from the entry, but Animated is not called, so "in" and "out"
        // lists are not applied here.
        ScreenElements::BuildUpgradePanel(node, ScreenElements::ReadUpgradePrices(entry));
    });
    ScreenLayout::RegisterElement("UIWinScreen", [](GameObject& node, const JsonReader& entry) {
        // The reward coins fly to an object of an earlier screen (the coin counter's icon).
        GameObject* top = &node;
        while (top->parent()) top = top->parent();
        // The search starts from the topmost object because the target lies outside this screen.
        // It must exist when this handler runs, so the screen that holds it has to be built before
        // the win screen.
        const JsonReader target = entry["coinTarget"];
        ScreenElements::BuildWinScreen(node, &ScreenLayout::Part(*top, target.String(), target));
    });
    ScreenLayout::RegisterElement("UILoseScreen",
                                  [](GameObject& node, const JsonReader&) { ScreenElements::BuildLoseScreen(node); });
    ScreenLayout::RegisterElement("SettingsWindow", [](GameObject& node, const JsonReader& entry) {
        Animated(*ScreenElements::BuildSettingsWindow(node), entry);
    });
    // {"class": "UIButtonHaptic", "onImage": NAME}: the part shown while haptics are on.
    ScreenLayout::RegisterElement("UIButtonHaptic", [](GameObject& node, const JsonReader& entry) {
        auto* button = node.AddComponent<UIButtonHaptic>();
        const JsonReader image = entry["onImage"];
        // Keeps a pointer to the part itself, not to a component on it, so any object can serve as
        // the image.
        button->_hapticOnImage = &ScreenLayout::Part(node, image.String(), image);
    });
    ScreenLayout::RegisterAction("UIButtonHaptic.OnClickBtn", [](GameObject& source) {
        if (auto* button = source.GetComponentInParent<UIButtonHaptic>()) button->OnClickBtn();
    });
    // The window is not part of any screen state: it opens over whatever shows.
    ScreenLayout::RegisterAction("SettingsWindow.Show", [](GameObject& source) {
        // The window is searched for in the whole scene, since the button that opens it need not
        // be inside it. The lookup happens on every click, so no pointer to the window is kept
        // between scenes.
        if (auto* window = source.scene().FindObjectOfType<SettingsWindow>(true)) window->Show();
    });
    ScreenLayout::RegisterAction("SettingsWindow.Hide", [](GameObject& source) {
        if (auto* window = source.scene().FindObjectOfType<SettingsWindow>(true)) window->Hide();
    });

    // Instance is read at the click and not at registration, because Register runs before the
    // managers are built. The null check makes the click do nothing when there is no manager.
    ScreenLayout::RegisterAction("UIManager.OnStartGameClick", [](GameObject&) {
        if (UIManager* ui = UIManager::Instance.Get()) ui->OnStartGameClick();
    });
    ScreenLayout::RegisterAction("UIManager.OnEndScreenBtnClick", [](GameObject&) {
        if (UIManager* ui = UIManager::Instance.Get()) ui->OnEndScreenBtnClick();
    });
    // The two test buttons share one handler; the flag picks the outcome, true for a win and false
    // for a loss.
    ScreenLayout::RegisterAction("UIManager.OnTestWinClick", [](GameObject&) {
        if (UIManager* ui = UIManager::Instance.Get()) ui->OnTestWinLoseClick(true);
    });
    ScreenLayout::RegisterAction("UIManager.OnTestLoseClick", [](GameObject&) {
        if (UIManager* ui = UIManager::Instance.Get()) ui->OnTestWinLoseClick(false);
    });
    // Goes straight to the manager and so works from any button, while RestartButton.RestartLevel
    // needs a RestartButton among the source's parents.
    ScreenLayout::RegisterAction("GameManager.Restart", [](GameObject&) {
        if (GameManager* gm = GameManager::Instance.Get()) gm->Restart();
    });
    // Buttons whose handler their screen element adds itself.
    ScreenLayout::RegisterAction("Element", [](GameObject&) {});
}

}  // namespace Commute
