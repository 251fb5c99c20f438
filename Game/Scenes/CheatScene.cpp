/*
 * Builds the developer tools over the game and connects them to the EzCheats instance, which must
 * exist beforehand. One canvas holds the menu and the win and lose buttons, a second the frame
 * counter and hand cursors; an EzCheatsWindow on the first is given references to parts of both,
 * so the first is built before the second. Capture data is validated when read, and the hotkeys
 * made from it rely on that. The script command and the dump section find the same EzCheats
 * instance each time they run, so they can be registered before any scene is built.
 */
#include "Game/Scenes/CheatScene.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Engine/Input/KeyCode.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/App/ScriptRunner.h"
#include "Game/App/StateDump.h"
#include "Game/Scripts/Cheats/CheatHandCursor.h"
#include "Game/Scripts/Cheats/CheatHandCursorV2.h"
#include "Game/Scripts/Cheats/CheatHandIcon.h"
#include "Game/Scripts/Cheats/DeveloperMode.h"
#include "Game/Scripts/Cheats/EzCheats.h"
#include "Game/Scripts/Cheats/EzCheatsWindow.h"
#include "Game/Scripts/Cheats/UIFps.h"
#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/Sound/MusicPlayer.h"
#include "Game/Scripts/Creatives/CameraSwitcher.h"
#include "Game/Scripts/Creatives/CustomHotkeys.h"
#include "Game/Scripts/Creatives/VfxSpawner.h"
#include "Game/Scripts/UI/UiKit.h"

using Engine::GameObject;
using Engine::JsonReader;
using UiKit::Place;

namespace Commute {

namespace {

// A burst of confetti for footage.
Engine::Prefab Confetti() {
    return {"Capture Confetti", [](GameObject& root) {
                auto* p = root.AddComponent<Engine::ParticleSystem>();
                // The burst starts by itself when the prefab is instantiated, so the spawner has
                // nothing to start.
                p->playOnAwake = true;
                p->duration = 0.4f;
                p->bursts = {{0.0f, 60}};
                p->startLifetime = {0.9f, 1.4f};
                p->startSpeed = {4.0f, 7.0f};
                p->startSize = {0.14f, 0.26f};
                p->startColors = {Engine::Color::Hex(0xffd34d), Engine::Color::Hex(0xff6b6b),
                                  Engine::Color::Hex(0x5db8ff), Engine::Color::Hex(0x7ed8a4)};
                p->coneAngle = 40;
                p->gravity = 7;
                p->drag = 1.0f;
                p->look = Engine::ParticleSystem::Look::Confetti;
            }};
}

// What a capture hotkey can do, by name.
constexpr std::string_view kHotkeyActions[] = {"EzCheats.Win", "EzCheats.Lose", "GameManager.Restart",
                                               "MusicPlayer.PlayNext", "VfxSpawner.Spawn"};

// Turns an action name into the function its key runs. Names that match none of the tests fall
// through to the effect spawner, so the name must already have passed the list check in
// ReadCapture. A new action needs an entry in `kHotkeyActions` and a branch here; with the entry
// alone its key would spawn confetti.
std::function<void()> HotkeyAction(std::string_view action, Engine::Ref<VfxSpawner> spawner) {
    if (action == "EzCheats.Win")
        return [] {
            // The instance is looked up at each press, so the key does nothing while there is
            // none.
            if (EzCheats* c = EzCheats::Instance.Get()) c->Win();
        };
    if (action == "EzCheats.Lose")
        return [] {
            if (EzCheats* c = EzCheats::Instance.Get()) c->Lose();
        };
    if (action == "GameManager.Restart")
        return [] {
            if (GameManager* gm = GameManager::Instance.Get()) gm->Restart();
        };
    if (action == "MusicPlayer.PlayNext")
        return [] {
            if (MusicPlayer* m = MusicPlayer::Instance.Get()) m->PlayNext();
        };
    // Holds a Ref instead of a bare pointer, because the hotkey may outlive the spawner; the null
    // check then skips the effect.
    return [spawner] {
        if (VfxSpawner* s = spawner.Get()) s->Spawn();
    };
}

// Places in world units and angles in degrees.
constexpr float kMaxPlace = 1000;
constexpr float kMaxDegrees = 360;

// Puts the camera viewpoints, the effect spawner and the hotkeys under one root. The spawner has
// to exist before the hotkeys, since their functions take a reference to it.
void BuildCapture(Engine::Scene& scene, const CheatScene::Capture& capture) {
    GameObject* root = scene.CreateGameObject("Capture Tools");
    auto* switcher = root->AddComponent<CameraSwitcher>();
    for (size_t i = 0; i < capture.viewpoints.size(); ++i) {
        GameObject* view = scene.CreateGameObject("Capture Viewpoint " + std::to_string(i + 1), &root->transform());
        view->transform().SetPosition(capture.viewpoints[i].position);
        view->transform().SetEulerAngles(capture.viewpoints[i].euler);
        // The locations keep the order of the data, so reordering the viewpoints there changes
        // their order in the switcher.
        switcher->_cameraLocations.emplace_back(view);
    }
    auto* spawner = root->AddComponent<VfxSpawner>();
    GameObject* place = scene.CreateGameObject("Capture Effect Place", &root->transform());
    // The spawner gets a place even without a position in the data; the node then stays where it
    // was created.
    if (capture.vfxPosition) place->transform().SetPosition(*capture.vfxPosition);
    spawner->_location = place;
    spawner->_vfx = Confetti();
    auto* hotkeys = root->AddComponent<CustomHotkeys>();
    for (const CheatScene::Capture::Hotkey& k : capture.hotkeys)
        hotkeys->_actions.push_back({k.key, HotkeyAction(k.action, spawner)});
}

// A white round button with a short bold caption, like the settings gear.
Engine::UI::Button* RoundButton(const std::string& name, GameObject* parent, const Place& place,
                                const std::string& caption, Engine::Color ink) {
    // The radius is half the height, so a square place gives a circle: 100 by 100 has radius 50
    // and a caption of size 36. The place needs a real height in `size.y`; one stretched by its
    // anchors would give a wrong radius.
    GameObject* b = UiKit::Card(name, parent, place, UiKit::kWhite, place.size.y * 0.5f);
    UiKit::Label("Caption", b, Place::Fill(), caption, place.size.y * 0.36f, ink);
    auto* button = b->AddComponent<Engine::UI::Button>();
    UiKit::AddPressFeedback(b);
    return button;
}

}  // namespace

// Reads and checks the whole section without touching the scene. A list that is absent stays empty
// and an absent `vfx` leaves no position, while a part that is present must be valid, so
// BuildCapture can use the result without checks of its own.
CheatScene::Capture CheatScene::ReadCapture(const JsonReader& capture) {
    capture.ExpectObject();
    Capture c;
    if (auto views = capture.Optional("viewpoints")) {
        views->ExpectArray();
        for (size_t i = 0; i < views->Size(); ++i) {
            const JsonReader v = (*views)[i];
            c.viewpoints.push_back({v["position"].Vec3In(-kMaxPlace, kMaxPlace), v["euler"].Vec3In(-kMaxDegrees, kMaxDegrees)});
        }
    }
    if (auto vfx = capture.Optional("vfx")) c.vfxPosition = (*vfx)["position"].Vec3In(-kMaxPlace, kMaxPlace);
    if (auto keys = capture.Optional("hotkeys")) {
        keys->ExpectArray();
        for (size_t i = 0; i < keys->Size(); ++i) {
            const JsonReader k = (*keys)[i];
            auto key = Engine::ParseKeyCode(k["key"].String());
            // Fail throws, so the key is known to hold a value when it is dereferenced below.
            if (!key) k["key"].Fail("a key name such as W or F1");
            const JsonReader action = k["action"];
            const std::string name = action.String();
            if (std::find(std::begin(kHotkeyActions), std::end(kHotkeyActions), name) == std::end(kHotkeyActions))
                action.Fail("EzCheats.Win, EzCheats.Lose, GameManager.Restart, MusicPlayer.PlayNext or VfxSpawner.Spawn");
            c.hotkeys.push_back({*key, name});
        }
    }
    return c;
}

// Does nothing outside developer mode or without an EzCheats instance. Otherwise the order
// matters: the menu canvas creates the window, the overlay fills in the window's remaining fields,
// and the menu is closed once its parts are connected.
void CheatScene::Build(Engine::Scene& scene, const std::optional<Capture>& capture) {
    EzCheats* cheats = EzCheats::Instance.Get();
    if (!DeveloperMode::IsOn() || !cheats) return;
    // The hand images below refer to this icon by name, so it is registered before they are made.
    CheatHandIcon::Register();

    // Over the screens and the level transition, so the menu stays usable
    // while a launched level comes in.
    scene.Instantiate({"Cheats", [&](GameObject& root) {
                           root.AddComponent<Engine::UI::RectTransform>();
                           root.AddComponent<Engine::UI::Canvas>()->sortOrder = 150;
                           // Under the settings gear, on every screen.
                           auto* open = RoundButton("CheatsOpenButton", &root,
                                                    Place::At({1, 1}, {-45, -356}, {100, 100}), "DEV", UiKit::kInk);
                           cheats->_openButton = open;

                           // Win and lose at the left edge, clear of the board and the booster bar.
                           auto* win = UiKit::PillButton("CheatWinButton", &root,
                                                         Place::At({0, 0}, {40, 560}, {150, 84}), UiKit::kGreen, "Win", 40);
                           auto* lose = UiKit::PillButton("CheatLoseButton", &root,
                                                          Place::At({0, 0}, {40, 460}, {150, 84}), UiKit::kRed, "Lose", 40);
                           // Looks the instance up at the click, like the hotkeys, and does not
                           // keep the `cheats` pointer of this call.
                           win->onClick.Subscribe([] {
                               if (EzCheats* c = EzCheats::Instance.Get()) c->Win();
                           });
                           lose->onClick.Subscribe([] {
                               if (EzCheats* c = EzCheats::Instance.Get()) c->Lose();
                           });

                           // The open menu takes every tap, over the whole screen; what it
                           // shows is one outlined panel. A software rasteriser pays for
                           // every pixel laid over the game, so there is no dim and no shadow.
                           GameObject* menu = UiKit::Box("CheatsMenu", &root, Place::Fill());
                           // Invisible but still a target for taps. It is made before the panel
                           // and so lies under it: the panel's buttons get their taps first, and
                           // the catcher takes the rest.
                           UiKit::Fill(UiKit::Box("Catcher", menu, Place::Fill()), Engine::Color::clear(), 0, true);
                           // Stretched across the screen's width less 60, which leaves 30 on each
                           // side, and 1320 tall with its top edge 300 below the top of the
                           // screen.
                           GameObject* panel =
                               UiKit::Box("CheatsPanel", menu, {{0, 1}, {1, 1}, {0, -300}, {-60, 1320}, {0.5f, 1}});
                           Engine::UI::Image* face = UiKit::Fill(panel, UiKit::kWhite, 48, true);
                           face->outlineColor = Engine::Color::Hex(0xc5cce0);
                           face->outlineWidth = 5;
                           UiKit::Label("Title", panel, {{0, 1}, {1, 1}, {44, -20}, {-88, 90}, {0.5f, 1}}, "Cheats", 54,
                                        UiKit::kInk, true, Engine::UI::TextAnchor::MiddleLeft);
                           cheats->_closeButton = RoundButton(
                               "CheatsCloseButton", panel, {{1, 1}, {1, 1}, {-24, -20}, {90, 90}, {1, 1}}, "X", UiKit::kRed);
                           // Fills the panel with room for the header. The height is 1320 - 150 =
                           // 1170, moved down by 55, which leaves 130 above and 20 below; the
                           // close button ends 110 below the top edge, so the content starts 20
                           // under it.
                           GameObject* body = UiKit::Box("CheatsBody", panel, {{0, 0}, {1, 1}, {0, -55}, {-56, -150}, {0.5f, 0.5f}});
                           cheats->_tabsContainer = body->GetComponent<Engine::UI::RectTransform>();
                           // Only the menu node is listed. The open, win and lose buttons are its
                           // siblings under the root, so they are not part of it.
                           cheats->_ui = {menu};

                           auto* window = root.AddComponent<EzCheatsWindow>();
                           window->_ezCheats = cheats;
                           window->_winButton = &win->gameObject();
                           window->_loseButton = &lose->gameObject();
                       }});
    // The pointer made inside the builder is gone by now, so the window is searched for, inactive
    // objects included. The overlay builder below writes to it without a null check, which holds
    // because the window was added just above.
    auto* window = scene.FindObjectOfType<EzCheatsWindow>(true);

    // The counter and the cursors draw over the open menu.
    scene.Instantiate({"Cheat Overlay", [&](GameObject& root) {
                           root.AddComponent<Engine::UI::RectTransform>();
                           root.AddComponent<Engine::UI::Canvas>()->sortOrder = 160;
                           GameObject* fps = UiKit::Box("FpsCounter", &root, Place::At({0.5f, 1}, {0, -8}, {230, 56}));
                           UiKit::Fill(fps, Engine::Color::Hex(0x1f1d55, 0.55f), 28, false);
                           auto* text = UiKit::Label("Text", fps, Place::Fill(), "Fps: 0", 36, UiKit::kWhite);
                           // Neither the counter's background nor its text takes taps, so what
                           // lies under them can still be pressed.
                           text->raycastTarget = false;
                           auto* counter = fps->AddComponent<UIFps>();
                           counter->_text = text;
                           window->_fpsUi = counter;

                           auto hand = [&](const std::string& name) {
                               GameObject* h = UiKit::Box(name, &root, Place::At({0, 0}, {}, {150, 150}));
                               // With the pivot on the fingertip, the hand's position is the point
                               // it touches, and scaling keeps that point still. The first
                               // cursor's pressed scale of 0.8 shrinks the hand from 150 to 120
                               // around the tip.
                               h->GetComponent<Engine::UI::RectTransform>()->SetPivot({CheatHandIcon::kTipX, CheatHandIcon::kTipY});
                               auto* image = h->AddComponent<Engine::UI::Image>();
                               image->sprite = CheatHandIcon::kName;
                               image->raycastTarget = false;
                               // Together with the image's own switch this lets taps through to
                               // the controls under the hand, which would otherwise block the very
                               // spot it points at.
                               h->AddComponent<Engine::UI::CanvasGroup>()->blocksRaycasts = false;
                               return h;
                           };
                           GameObject* first = hand("CheatHandCursor");
                           auto* c1 = first->AddComponent<CheatHandCursor>();
                           c1->_cursor = first->GetComponent<Engine::UI::RectTransform>();
                           c1->_pressedScale = 0.8f;
                           window->_cheatHandCursor = c1;
                           GameObject* second = hand("CheatHandCursorV2");
                           auto* c2 = second->AddComponent<CheatHandCursorV2>();
                           c2->_cursor = second->GetComponent<Engine::UI::RectTransform>();
                           window->_cheatHandCursorV2 = c2;
                       }});
    // Switched on by its toggle, the first hand waits switched off.
    if (window->_cheatHandCursor) window->_cheatHandCursor->gameObject().SetActive(false);
    // The menu was built switched on. It is closed here, after its node, its buttons and the
    // window have been connected.
    cheats->Close();
    if (capture) BuildCapture(scene, *capture);
}

namespace {

// `cheat CAPTION [VALUE]`: presses the cheat menu's button or toggle with that
// caption. A toggle flips, or takes VALUE (on or off); a button first sets
// the drop-down of its row to VALUE (an index from 0 or an option's text).
ScriptCommand Cheat() {
    // The check and the run both answer with a text: empty means success, anything else is the
    // error to report.
    ScriptCommand c;
    c.usage = "CAPTION [VALUE]";
    c.argumentCount = 1;
    c.maxArgumentCount = 2;
    c.check = [](const ScriptCommand::Arguments& a) {
        // Stops an empty value early, so the run below can take a second argument to be real text.
        if (a.size() > 1 && a[1].empty()) return std::string("expected a value after the caption");
        return std::string();
    };
    c.run = [](const ScriptCommand::Arguments& a, ScriptContext& context) -> std::string {
        EzCheats* cheats = EzCheats::Instance.Get();
        if (!DeveloperMode::IsOn() || !cheats) return "the cheat menu needs developer mode (--dev)";
        auto control = cheats->FindControl(a[0]);
        if (!control) return "no cheat control '" + a[0] + "'";
        // Asked for once the control is found, so the press has a frame to take effect before the
        // script goes on.
        context.WaitFrames(1);
        if (control->kind() == EzCheatsControl::Kind::Toggle) {
            // Without a value the switch flips, so running the same line twice brings it back;
            // `on` and `off` give the same result however often they run.
            if (a.size() == 1) {
                control->SetIsOn(!control->isOn());
            } else if (a[1] == "on" || a[1] == "off") {
                control->SetIsOn(a[1] == "on");
            } else {
                return "'" + a[0] + "' is a switch: expected on or off, got '" + a[1] + "'";
            }
            return {};
        }
        if (a.size() > 1) {
            // The drop-down is found through the button's row. If a row held several, the last one
            // would be taken; with none, the value is refused before anything is pressed.
            auto row = cheats->RowOf(*control);
            std::shared_ptr<EzCheatsControl> choice;
            if (row)
                for (const auto& sibling : row->children())
                    if (sibling->kind() == EzCheatsControl::Kind::Dropdown) choice = sibling;
            if (!choice) return "'" + a[0] + "' has no choice beside it to take '" + a[1] + "'";
            int index = -1;
            // Option texts are tried before numbers. With the options 1, 2 and 5, the value 2
            // picks the option named 2, at index 1, while 0 matches no text and is then read as an
            // index. Of two equal texts the later one wins.
            for (size_t i = 0; i < choice->options.size(); ++i)
                if (choice->options[i] == a[1]) index = static_cast<int>(i);
            if (index < 0) {
                // The number must use up the whole value, so 3x is refused, and so are negative
                // numbers and anything from the option count upwards. A failed parse leaves the
                // index at -1.
                auto [end, ec] = std::from_chars(a[1].data(), a[1].data() + a[1].size(), index);
                if (ec != std::errc() || end != a[1].data() + a[1].size() || index < 0 ||
                    index >= static_cast<int>(choice->options.size()))
                    return "'" + a[1] + "' is not a choice beside '" + a[0] + "' (0 to " +
                           std::to_string(static_cast<int>(choice->options.size()) - 1) + " or an option's name)";
            }
            // The choice is set before the click, so the button's action already finds the new
            // value.
            choice->Select(index);
        }
        control->Click();
        return {};
    };
    return c;
}

// Describes the cheat tools for the dump, or gives null without an EzCheats instance or an active
// scene. Developer mode is reported as a field and is not a condition here.
nlohmann::json Section() {
    using nlohmann::json;
    EzCheats* cheats = EzCheats::Instance.Get();
    Engine::Scene* scene = Engine::Scene::ActiveOrNull();
    if (!cheats || !scene) return nullptr;
    json tabs = json::array();
    for (const auto& t : cheats->Tabs()) tabs.push_back(t.name);
    // The searches include inactive objects, because the first hand waits switched off until its
    // toggle is used. A hand that is not found is reported as false.
    auto* hand = scene->FindObjectOfType<CheatHandCursor>(true);
    auto* handV2 = scene->FindObjectOfType<CheatHandCursorV2>(true);
    auto* fps = scene->FindObjectOfType<UIFps>(true);
    // The text counts as shown only while the counter is active along with its parents; otherwise
    // the dump has null in its place.
    const bool fpsShown = fps && fps->gameObject().activeInHierarchy() && fps->_text;
    // An active tab with an empty name is written as null, so a reader of the dump can tell no tab
    // from a named one.
    return {{"developerMode", DeveloperMode::IsOn()},
            {"open", cheats->IsOpen()},
            {"activeTab", cheats->ActiveTab().empty() ? json(nullptr) : json(cheats->ActiveTab())},
            {"tabs", tabs},
            {"unlimitedMoves", cheats->UnlimitedMoves()},
            {"smoothLevelTransition", cheats->SmoothLevelTransition()},
            {"cursor", hand && hand->visible()},
            {"cursorV2", handV2 && handV2->visible()},
            {"fps", fpsShown ? json(fps->_text->text) : json(nullptr)}};
}

}  // namespace

void CheatScene::Register() {
    // The function itself is handed over, not its result, so the section is worked out anew for
    // each dump.
    StateDump::Register("cheats", Section);
    ScriptRunner::RegisterCommand("cheat", Cheat());
}

}  // namespace Commute
