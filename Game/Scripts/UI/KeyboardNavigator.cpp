/*
 * Lets the keyboard and a gamepad drive the screens and the board: a highlight stands on one
 * target, and a press becomes an injected tap at that target's point. CollectTargets rebuilds the
 * list of reachable widgets and pieces whenever it is needed, Choose settles which one is current,
 * and Next finds its neighbour in a direction. Take records a pick, together with the anchor that
 * later choices start from. Update reacts to the keys; LateUpdate chooses again and fits the ring
 * to the target.
 */
#include "Game/Scripts/UI/KeyboardNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Input/Input.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UiTreeWalk.h"
#include "Game/Scripts/Cheats/EzCheats.h"
#include "Game/Scripts/Core/UIManager.h"
#include "Game/Scripts/Gameplay/GamePiece.h"
#include "Game/Scripts/Gameplay/GridCell.h"
#include "Game/Scripts/Gameplay/Player.h"
#include "Game/Scripts/UI/BackAction.h"
#include "Game/Scripts/UI/QuitPrompt.h"
#include "Game/Scripts/UI/Settings/SettingsWindow.h"
#include "Game/Scripts/UI/SkipTutorialHint.h"
#include "Game/Scripts/UI/SkipTutorialHint.h"
#include "Game/Scripts/UI/UiKit.h"

using Engine::GameObject;
using Engine::Input;
using Engine::KeyCode;
using Engine::PadButton;
using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::Rect;

namespace {

// Over the screens, the settings window and the quit prompt.
constexpr int kSortOrder = 90;
constexpr Engine::Color kRingColor = Engine::Color::Hex(0xffd23f);
constexpr Engine::Color kHaloColor = Engine::Color::Hex(0x1f1d55, 0.75f);

bool Any(std::initializer_list<KeyCode> keys, std::initializer_list<PadButton> pads) {
    for (KeyCode k : keys)
        if (Input::GetKeyDown(k)) return true;
    for (PadButton b : pads)
        if (Input::GetPadButtonDown(b)) return true;
    return false;
}

// The arrow, D-pad or stick direction pressed this frame (y down), if any.
std::optional<Vector2> DirectionPressed() {
    // Up and down are tested before left and right, so two directions pressed in the same frame
    // give one move, not a diagonal.
    if (Any({KeyCode::UpArrow}, {PadButton::DPadUp, PadButton::StickUp})) return Vector2{0, -1};
    if (Any({KeyCode::DownArrow}, {PadButton::DPadDown, PadButton::StickDown})) return Vector2{0, 1};
    if (Any({KeyCode::LeftArrow}, {PadButton::DPadLeft, PadButton::StickLeft})) return Vector2{-1, 0};
    if (Any({KeyCode::RightArrow}, {PadButton::DPadRight, PadButton::StickRight})) return Vector2{1, 0};
    return std::nullopt;
}

bool PressPressed() {
    // Alt+Enter switches the full screen instead.
    const bool alt = Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt);
    if (!alt && (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter))) return true;
    return Input::GetKeyDown(KeyCode::Space) || Input::GetPadButtonDown(PadButton::A);
}

// An object counts as its own ancestor, and a null object gives false, so the empty result of
// TopmostAt can be passed straight in.
bool IsSelfOrAncestor(const GameObject* ancestor, const GameObject* object) {
    for (; object; object = object->parent())
        if (object == ancestor) return true;
    return false;
}

// The widget a tap at `p` lands on: the topmost that catches the pointer.
const GameObject* TopmostAt(const std::vector<Engine::UI::UiNode>& nodes, Vector2 p) {
    // Walks from the back because later nodes are taken to lie on top. A widget cut away by its
    // clip at this point does not count, even if its own rectangle contains it.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if (it->catchesPointer && it->context.windowRect.Contains(p) &&
            (!it->context.clip.clipped || it->context.clip.clip.Contains(p)))
            return it->object;
    return nullptr;
}

float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

KeyboardNavigator* KeyboardNavigator::Build() {
    GameObject* node = GameObject::Create("Keyboard Navigator");
    auto* navigator = node->AddComponent<KeyboardNavigator>();
    // The highlight: a bright ring inside a dark halo, so it reads on the
    // pale board, on white cards and on coloured buttons alike.
    auto* canvas = UiKit::ScreenCanvas("Keyboard Highlight", kSortOrder);
    canvas->gameObject().transform().SetParent(&node->transform());
    GameObject* ring = UiKit::Box("Ring", &canvas->gameObject(), UiKit::Place::At({0, 0}, {}, {100, 100}));
    // LateUpdate places the ring by the target's centre, so its pivot must be in the middle.
    ring->GetComponent<Engine::UI::RectTransform>()->SetPivot({0.5f, 0.5f});
    Engine::UI::Image* halo = UiKit::Fill(ring, Engine::Color::clear(), 0);
    halo->outlineColor = kHaloColor;
    halo->outlineWidth = 30;
    GameObject* inner = UiKit::Box("Inner", ring, {{0, 0}, {1, 1}, {}, {-14, -14}, {0.5f, 0.5f}});
    Engine::UI::Image* bright = UiKit::Fill(inner, Engine::Color::clear(), 0);
    bright->outlineColor = kRingColor;
    bright->outlineWidth = 16;
    for (Engine::UI::Image* image : {halo, bright}) {
        // The ring lies over its target; if it caught the pointer, TopmostAt would find the ring
        // there and the target would drop out of the list.
        image->raycastTarget = false;
        navigator->ringImages_.emplace_back(image);
    }
    navigator->highlight_ = &canvas->gameObject();
    navigator->ring_ = ring->GetComponent<Engine::UI::RectTransform>();
    // Starts hidden; LateUpdate switches it on once a key has been used and there is a target.
    canvas->gameObject().SetActive(false);
    return navigator;
}

void KeyboardNavigator::Awake() {
    Instance = this;
    // Returns true only when the cheat menu was open and has been closed. The handler's id is kept
    // so that OnDestroy can remove it.
    menuBackHandler_ = BackAction::Add(BackAction::kMenuLayer, [] {
        EzCheats* cheats = EzCheats::Instance.Get();
        if (!cheats || !cheats->IsOpen()) return false;
        cheats->Close();
        return true;
    });
}

void KeyboardNavigator::OnDestroy() { BackAction::Remove(menuBackHandler_); }

std::vector<KeyboardNavigator::Target> KeyboardNavigator::CollectTargets(Engine::Scene& scene) {
    std::vector<Target> targets;
    // One snapshot of the widgets serves both halves: it supplies the buttons and tells which
    // pieces are covered.
    const std::vector<Engine::UI::UiNode> nodes = Engine::UI::UiTreeWalk::Collect(scene);
    const Vector2 window = Engine::UI::Canvas::windowSize();
    const Rect screen{0, 0, window.x, window.y};

    for (const auto& node : nodes) {
        const auto* selectable = node.object->GetComponent<Engine::UI::Selectable>();
        // Nearly invisible widgets are left out, so the highlight does not land on something faded
        // away.
        if (!selectable || !selectable->IsInteractable() || node.context.alpha < 0.05f) continue;
        const Rect r = node.context.windowRect;
        if (r.width < 4 || r.height < 4) continue;
        const Vector2 c = r.center();
        // The tap will go to the centre, so that point must be on screen and belong to the widget
        // or one of its children, such as a label on a button. A button with a window over its
        // centre is dropped.
        if (!screen.Contains(c) || !IsSelfOrAncestor(node.object, TopmostAt(nodes, c))) continue;
        targets.push_back({node.object, r, c, false});
    }

    const Engine::Camera* camera = Engine::Camera::main();
    const Player* player = Player::Instance.Get();
    // Without a board the widgets alone are the targets.
    if (!camera || !player) return targets;
    for (const auto& cellRef : player->_playingCells) {
        const GridCell* cell = cellRef.Get();
        GamePiece* piece = cell ? cell->_placedPiece.Get() : nullptr;
        // Cells may be empty, and a piece that is removed, on its base or inactive is no longer
        // something to tap.
        if (!piece || piece->removed || piece->onBase || !piece->gameObject().activeInHierarchy()) continue;
        const auto* body = piece->gameObject().GetComponent<Engine::BoxCollider>();
        if (!body) continue;
        const Engine::Transform& t = piece->transform();
        const Vector3 s = camera->WorldToScreenPoint(t.TransformPoint(body->center));
        const Vector2 press{s.x, s.y};
        // A depth of zero or less means the point is not in front of the camera, where its x and y
        // mean nothing.
        if (s.z <= 0 || !screen.Contains(press)) continue;
        // A window over the board keeps the highlight to itself; the
        // tutorial's tap area over its vehicle lets the tap through.
        if (const GameObject* cover = TopmostAt(nodes, press); cover && !cover->GetComponentInParent<SkipTutorialHint>())
            continue;
        // Only what the tap's ray would reach: nothing in front of it (the
        // cover of a level transition, another vehicle).
        Engine::RaycastHit hit;
        if (!Engine::Physics::Raycast(camera->ScreenPointToRay(press), hit) ||
            hit.gameObject()->GetComponent<GamePiece>() != piece)
            continue;
        // Starting from the opposite extremes lets the first corner set both bounds.
        Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
        Vector2 hi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
        // The three low bits of the counter pick the side on x, y and z: corner 5, binary 101, is
        // +x, -y, +z. All eight are needed because the box may be turned towards the camera at any
        // angle.
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 local = body->center + Vector3{(corner & 1 ? 0.5f : -0.5f) * body->size.x,
                                                         (corner & 2 ? 0.5f : -0.5f) * body->size.y,
                                                         (corner & 4 ? 0.5f : -0.5f) * body->size.z};
            const Vector3 p = camera->WorldToScreenPoint(t.TransformPoint(local));
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        // The rectangle frames the projected box, while the tap point stays the projected centre
        // of the collider; in perspective the two centres can differ.
        targets.push_back({&piece->gameObject(), Rect::MinMax(lo, hi), press, true});
    }
    return targets;
}

std::optional<size_t> KeyboardNavigator::Next(const std::vector<Target>& targets, Vector2 from, Vector2 direction) {
    std::optional<size_t> best;
    float bestScore = std::numeric_limits<float>::max();
    for (size_t i = 0; i < targets.size(); ++i) {
        const Vector2 d = targets[i].rect.center() - from;
        // How far the target lies in the wanted direction. The target the move starts from has d =
        // 0 and so fails the test below.
        const float along = d.x * direction.x + d.y * direction.y;
        // Beside or behind is not that way.
        if (along < 4) continue;
        // The sideways offset, from the cross product with a unit direction. Going right, d =
        // (100, 20) scores 100 + 2 * 20 = 140 and d = (80, 60) scores 200, so the first wins
        // although it is further along.
        const float across = std::abs(d.x * direction.y - d.y * direction.x);
        // Leaves a cone of about 56 degrees to either side of the direction.
        if (across > along * 1.5f) continue;
        // Straight ahead beats nearer but far off to the side.
        const float score = along + 2 * across;
        // Strictly smaller, so of two equal scores the earlier target stays.
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

std::optional<KeyboardNavigator::Target> KeyboardNavigator::Find(const std::vector<Target>& targets) const {
    // current_ is tested first so that an empty reference matches nothing. The returned copy
    // carries the target's fresh rectangle and tap point.
    for (const Target& t : targets)
        if (current_ && t.object.Get() == current_.Get()) return t;
    return std::nullopt;
}

void KeyboardNavigator::Take(const Target& target, bool stopGap) {
    current_ = target.object;
    lastRect_ = target.rect;
    stopGap_ = stopGap;
    if (stopGap) return;
    anchor_ = target.rect.center();
    preferOnBoard_ = target.onBoard;
    hasAnchor_ = true;
}

void KeyboardNavigator::Choose(const std::vector<Target>& targets) {
    // The thing of the kind the player last went to (a vehicle, a button)
    // nearest to where that was.
    const Target* preferred = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Target& t : targets) {
        if (!hasAnchor_ || t.onBoard != preferOnBoard_) continue;
        const float d = Distance(t.rect.center(), anchor_);
        if (d < bestDistance) {
            bestDistance = d;
            preferred = &t;
        }
    }
    if (Find(targets)) {
        // A stand-in gives way as soon as the kind the player was on is back
        // (the board after the transition that hid it).
        if (stopGap_ && preferred) Take(*preferred, false);
        return;
    }
    // Cleared before the empty check, so with no targets Find returns nothing and the highlight
    // hides. The anchor survives for when targets come back.
    current_ = Engine::Ref<GameObject>();
    if (targets.empty()) return;
    if (preferred) {
        // The highlighted thing went away (a vehicle drove off): the nearest
        // one of the same kind.
        Take(*preferred, false);
        return;
    }
    if (hasAnchor_) {
        // None of that kind is left (the last vehicle, a closed window): the
        // nearest of the rest, until that kind comes back.
        const Target* nearest = nullptr;
        bestDistance = std::numeric_limits<float>::max();
        for (const Target& t : targets) {
            const float d = Distance(t.rect.center(), anchor_);
            if (d < bestDistance) {
                bestDistance = d;
                nearest = &t;
            }
        }
        // The list is not empty here, so a nearest target was found.
        Take(*nearest, true);
        return;
    }
    // First time: the vehicle nearest the middle of the board, or the
    // largest button (Play, Continue) when there is no board.
    Vector2 middle{};
    int vehicles = 0;
    for (const Target& t : targets)
        if (t.onBoard) {
            middle += t.rect.center();
            ++vehicles;
        }
    if (vehicles > 0) middle = middle * (1.0f / static_cast<float>(vehicles));
    const Target* best = nullptr;
    float bestValue = std::numeric_limits<float>::max();
    for (const Target& t : targets) {
        // The lowest value wins. A piece 50 away from the middle gets -999950 and a 300 by 100
        // button -30000, so the piece goes first; between buttons the larger area gives the lower
        // value.
        const float value = t.onBoard ? Distance(t.rect.center(), middle) - 1e6f : -t.rect.width * t.rect.height;
        if (value < bestValue) {
            bestValue = value;
            best = &t;
        }
    }
    Take(*best, false);
}

void KeyboardNavigator::PressBooster(Engine::Scene& scene, int number) {
    const std::string name = "Booster" + std::to_string(number);
    // Goes through the reachable targets, so a booster that is covered or not interactable is not
    // pressed. The name may sit on a parent of the button, hence the walk upwards. The highlight
    // stays where it is.
    for (const Target& t : CollectTargets(scene)) {
        for (const GameObject* o = t.object.Get(); o; o = o->parent()) {
            if (o->name() != name) continue;
            Input::InjectTap(t.press);
            return;
        }
    }
}

void KeyboardNavigator::Back(Engine::Scene& scene) {
    // Whatever is open gets closed first; only with nothing to close does the state of the screens
    // decide. States other than the two below do nothing.
    if (BackAction::CloseTopmost()) return;
    const UIManager* ui = UIManager::Instance.Get();
    if (!ui) return;
    if (ui->CurrentState() == UIState::Start) {
        if (QuitPrompt* prompt = QuitPrompt::Instance.Get()) prompt->Show();
    } else if (ui->CurrentState() == UIState::ActionPhase) {
        // The play screen's menu is the settings window.
        if (auto* settings = scene.FindObjectOfType<SettingsWindow>(true)) settings->Show();
    }
}

void KeyboardNavigator::Update() {
    // Using the pointer hides the highlight, and the next direction or press key then only shows
    // it again.
    if (Input::pointerUsedThisFrame()) shown_ = false;
    Engine::Scene& scene = gameObject().scene();

    // Back and the booster keys are handled before the early return below, so they work whether or
    // not the highlight is showing.
    if (Any({KeyCode::Escape}, {PadButton::B})) Back(scene);
    static constexpr KeyCode kDigits[] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4};
    static constexpr KeyCode kKeypad[] = {KeyCode::Keypad1, KeyCode::Keypad2, KeyCode::Keypad3, KeyCode::Keypad4};
    for (int i = 0; i < 4; ++i)
        if (Input::GetKeyDown(kDigits[i]) || Input::GetKeyDown(kKeypad[i])) PressBooster(scene, i + 1);

    const std::optional<Vector2> direction = DirectionPressed();
    const bool press = PressPressed();
    if (!direction && !press) return;
    const std::vector<Target> targets = CollectTargets(scene);
    if (!shown_) {
        // The first key only shows where the highlight stands.
        shown_ = true;
        Choose(targets);
        return;
    }
    // The highlighted thing may have gone since the last frame, so the choice is settled before
    // moving from it or pressing it.
    Choose(targets);
    std::optional<Target> at = Find(targets);
    if (!at) return;
    // A direction wins over a press in the same frame. With no neighbour that way the highlight
    // stays put.
    if (direction) {
        if (auto next = Next(targets, at->rect.center(), *direction)) Take(targets[*next], false);
        return;
    }
    Input::InjectTap(at->press);
}

void KeyboardNavigator::LateUpdate() {
    GameObject* highlight = highlight_.Get();
    Engine::UI::RectTransform* ring = ring_.Get();
    if (!highlight || !ring) return;
    std::optional<Target> at;
    if (shown_) {
        // Collected again each frame while shown, since targets can move, vanish or be covered
        // without any key being pressed.
        const std::vector<Target> targets = CollectTargets(gameObject().scene());
        Choose(targets);
        at = Find(targets);
    }
    // shown_ stays as it is, so the highlight returns by itself once there is a target again.
    if (!at) {
        if (highlight->activeSelf()) highlight->SetActive(false);
        return;
    }
    // It follows what it stands on (a vehicle sliding, a button growing).
    lastRect_ = at->rect;
    if (!stopGap_) anchor_ = at->rect.center();
    if (!highlight->activeSelf()) highlight->SetActive(true);
    const auto* canvas = highlight->GetComponent<Engine::UI::Canvas>();
    // Target rectangles are in window pixels and the ring's size is in canvas units, hence the
    // division; a missing or zero scale counts as 1.
    const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
    // A slow breath, so the eye finds it.
    const float pad = 22 + 7 * std::sin(Engine::Time::unscaledTime() * 5);
    // The padding swings between 15 and 29 units roughly every 1.26 seconds, on unscaled time so
    // that it does not depend on the game's time scale. At a scale of 1.5 and a padding of 22, a
    // target 300 pixels wide gives 200 + 44 = 244.
    const Vector2 size{at->rect.width / scale + 2 * pad, at->rect.height / scale + 2 * pad};
    ring->SetSizeDelta(size);
    const Vector2 window = Engine::UI::Canvas::windowSize();
    const Vector2 c = at->rect.center();
    // Target rectangles count y downwards and the position counts it upwards: in a window 720
    // high, a centre at y = 100 becomes 620.
    ring->SetPosition({c.x, window.y - c.y, 0});
    const float radius = std::min(size.x, size.y) * 0.3f;
    for (const auto& image : ringImages_)
        if (Engine::UI::Image* i = image.Get()) i->cornerRadius = radius;
}

nlohmann::json KeyboardNavigator::Describe() const {
    // A target that no longer exists is reported as not shown. The rectangle below is the one last
    // stored by Take or LateUpdate, in window pixels.
    const GameObject* target = shown_ ? current_.Get() : nullptr;
    if (!target) return {{"shown", false}, {"target", nullptr}, {"rect", nullptr}};
    return {{"shown", true},
            {"target", target->name()},
            {"rect", {lastRect_.x, lastRect_.y, lastRect_.width, lastRect_.height}}};
}
