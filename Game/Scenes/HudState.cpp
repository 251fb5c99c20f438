/*
 * Reads the play screen's counters from the active scene and turns what they show into one JSON
 * object. Describe looks up each element afresh, one helper per element writes its part, and Seen
 * gives the shared test of visibility. An absent element gives null for its part, so the keys stay
 * the same from dump to dump, and it is left out of the visible list.
 */
#include "Game/Scenes/HudState.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/CanvasGroup.h"
#include "Game/App/StateDump.h"
#include "Game/Scripts/UI/MovesLeftTextHolder.h"
#include "Game/Scripts/UI/UIGoalEntry.h"
#include "Game/Scripts/UI/UIGoals.h"
#include "Game/Scripts/UI/UILevelTitle.h"
#include "Game/Scripts/UI/UIMovesTracker.h"
#include "Game/Scripts/UI/UITrophyRoad.h"

using nlohmann::json;

namespace Commute {

namespace {

std::string HexOf(Engine::Color c) {
    // Clamping before rounding keeps each channel to two digits, so the text fits the 8 characters
    // exactly: the hash sign, six digits and the closing zero. 0.5 becomes 127.5, rounds to 128
    // and prints as 80.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255)); };
    char out[8];
    std::snprintf(out, sizeof out, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return out;
}

// Shown, switched on and not faded out entirely.
bool Seen(const TweenAnimatedUIElement* element) {
    if (!element || !element->IsShown()) return false;
    const Engine::GameObject& g = element->gameObject();
    // An element can count as shown while its object or a parent is inactive, so that is tested
    // too; an alpha of 0.01 or less counts as invisible.
    return g.activeInHierarchy() && Engine::UI::CanvasGroup::EffectiveAlpha(g) > 0.01f;
}

json Title(const UILevelTitle* title) {
    if (!title) return nullptr;
    const Engine::UI::Text* text = title->_titleText.Get();
    return {{"text", text ? text->text : ""}, {"kind", LevelTypeName(title->ShownKind())}, {"visible", Seen(title)}};
}

json Moves(const UIMovesTracker* moves) {
    if (!moves) return nullptr;
    const MovesLeftTextHolder* number = moves->CurrentNumber();
    const Engine::UI::Text* text = number ? number->Text() : nullptr;
    const bool limited = !moves->UnlimitedActive();
    // The content has a visibility of its own, so both are tested. A negative band means that none
    // applies and becomes null.
    return {{"visible", Seen(moves) && moves->ContentVisible()},
            {"shown", limited && text ? json(text->text) : json("unlimited")},
            {"unlimited", moves->UnlimitedActive()},
            {"band", moves->ShownBand() < 0 ? json(nullptr) : json(moves->ShownBand())},
            {"color", text ? json(HexOf(text->color)) : json(nullptr)},
            {"warning", moves->WarningShown()}};
}

json Goals(const UIGoals* goals) {
    if (!goals) return nullptr;
    json rows = json::array();
    for (const auto& ref : goals->_uiGoalEntries) {
        const UIGoalEntry* row = ref.Get();
        // Inactive rows are skipped, so a panel of three rows with one inactive lists two.
        if (!row || !row->gameObject().activeSelf()) continue;
        rows.push_back({{"type", LevelGoal::TypeName(row->Type())},
                        {"done", row->Done()},
                        {"needed", row->Needed()},
                        {"ticked", row->Ticked()}});
    }
    // The panel draws nothing but its rows.
    return {{"visible", Seen(goals) && !rows.empty()}, {"rows", rows}};
}

json Trophy(const UITrophyRoad* strip) {
    if (!strip) return nullptr;
    return {{"visible", Seen(strip)},
            {"point", strip->CurrentPoint() < 0 ? json(nullptr) : json(strip->CurrentPoint())},
            {"length", strip->Length()}};
}

}  // namespace

json HudState::Describe() {
    Engine::Scene* scene = Engine::Scene::ActiveOrNull();
    if (!scene) return nullptr;
    const auto* title = scene->FindObjectOfType<UILevelTitle>(true);
    const auto* moves = scene->FindObjectOfType<UIMovesTracker>(true);
    const auto* goals = scene->FindObjectOfType<UIGoals>(true);
    const auto* trophy = scene->FindObjectOfType<UITrophyRoad>(true);
    json visible = json::array();
    if (Seen(title)) visible.push_back("title");
    if (moves && Seen(moves) && moves->ContentVisible()) visible.push_back("moves");
    // Goes through Goals so that a panel without active rows is left out here as well. The pointer
    // is tested first because Goals returns null for no panel, and null holds no visible flag.
    if (goals && Goals(goals)["visible"].get<bool>()) visible.push_back("goals");
    if (Seen(trophy)) visible.push_back("trophy");
    return {{"title", Title(title)}, {"moves", Moves(moves)}, {"goals", Goals(goals)}, {"trophy", Trophy(trophy)},
            {"visible", visible}};
}

void HudState::Register() { StateDump::Register("hud", [] { return Describe(); }); }

}  // namespace Commute
