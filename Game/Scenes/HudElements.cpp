/*
 * Builds the play screen's counters, banners and trophy strip as trees of child objects under a
 * given node, and hands the parts to the element component on that node. Each builder adds the
 * component before the parts, reads its tuning from the entry, with defaults for missing keys and
 * Fail for counts out of range, then stores the finished parts in the component's fields. Parts
 * that fade separately get a CanvasGroup of their own, and parts that are not shown at first start
 * transparent, disabled or inactive.
 */
#include "Game/Scenes/HudElements.h"

#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Platform/JsonReader.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Scenes/ScreenAnimations.h"
#include "Game/Scenes/ScreenLayout.h"
#include "Game/Scripts/UI/HudIcons.h"
#include "Game/Scripts/UI/MovesLeftTextHolder.h"
#include "Game/Scripts/UI/TweenAnimated/FadeAnimation.h"
#include "Game/Scripts/UI/TweenAnimated/ScaleAnimation.h"
#include "Game/Scripts/UI/UIFlyText.h"
#include "Game/Scripts/UI/UIGoalEntry.h"
#include "Game/Scripts/UI/UIGoals.h"
#include "Game/Scripts/UI/UILevelTitle.h"
#include "Game/Scripts/UI/UIMovesTracker.h"
#include "Game/Scripts/UI/UITrophyRoad.h"
#include "Game/Scripts/UI/UiKit.h"

namespace Commute {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::JsonReader;
using Engine::Vector2;
using UiKit::Place;

// Reuses a group already on the object, so a second call only sets the alpha instead of adding
// another component. Without an alpha argument the object starts fully opaque.
Engine::UI::CanvasGroup* Group(GameObject& object, float alpha = 1) {
    auto* group = object.GetComponent<Engine::UI::CanvasGroup>();
    if (!group) group = object.AddComponent<Engine::UI::CanvasGroup>();
    group->alpha = alpha;
    return group;
}

Vector2 Vec2(const JsonReader& j) {
    j.ExpectArray();
    if (j.Size() != 2) j.Fail("two numbers [x, y]");
    return {j[size_t{0}].Float(), j[size_t{1}].Float()};
}

// The big number of the counter, as the permanent one and as its copies.
constexpr float kNumberSize = 92;

// Shared by the permanent number and its copies, so that both look the same. The holder is added
// last, when the text and the group are already on the object.
void NumberInto(GameObject& object) {
    Engine::UI::Text* label = object.AddComponent<Engine::UI::Text>();
    label->fontSize = kNumberSize;
    label->bold = true;
    label->color = UiKit::kInk;
    object.AddComponent<Engine::UI::CanvasGroup>();
    object.AddComponent<MovesLeftTextHolder>();
}

Engine::Prefab NumberCopy() {
    return {"MovesNumber", [](GameObject& root) {
                auto* rect = root.AddComponent<Engine::UI::RectTransform>();
                // The same size as the MovesLeft box in BuildMovesCounter; change the two together
                // to keep the copies in line with the original.
                rect->SetSizeDelta({220, 100});
                NumberInto(root);
            }};
}

}  // namespace

UILevelTitle* HudElements::BuildLevelTitle(GameObject& node, const JsonReader& entry) {
    Group(node);
    auto* title = node.AddComponent<UILevelTitle>();
    title->_textFormat = entry.Optional("textFormat") ? entry["textFormat"].String() : title->_textFormat;
    GameObject* shadow = UiKit::Box("Shadow", &node, Place::Fill());
    shadow->GetComponent<Engine::UI::RectTransform>()->SetAnchoredPosition({0, -10});
    const float radius = 55;
    UiKit::Fill(shadow, UiKit::kShadow, radius);
    GameObject* back = UiKit::Box("Back", &node, Place::Fill());
    // The fill takes its colour from the component, so the title has to be added before the banner
    // is drawn.
    title->_back = UiKit::Fill(back, title->_backColor, radius);
    title->_back->outlineColor = Color::Hex(0xffffff, 0.85f);
    title->_back->outlineWidth = 6;
    UiKit::Fill(UiKit::Box("Gloss", back, {{0, 0.5f}, {1, 1}, {0, -6}, {-40, -12}, {0.5f, 0.5f}}),
                Color::Hex(0xffffff, 0.2f), 24);
    title->_titleText = UiKit::Label("Title", &node, Place::Fill(), "", 50, UiKit::kWhite);
    // Bonus and boss levels wear a gold badge on top of the banner.
    HudIcons::Register();
    GameObject* marks = UiKit::Box("SpecialMarks", &node, Place::Fill());
    GameObject* badge = UiKit::Box("Badge", marks, Place::At({0.5f, 1}, {0, 0}, {80, 80}));
    // The pivot puts the banner's top edge at 35 percent of the badge's height: of its 80 units,
    // 28 hang below the edge and 52 stand above it.
    badge->GetComponent<Engine::UI::RectTransform>()->SetPivot({0.5f, 0.35f});
    Engine::UI::Image* disc = UiKit::Fill(badge, UiKit::kCoin, 40);
    disc->outlineColor = UiKit::kWhite;
    disc->outlineWidth = 6;
    title->_specialMarkIcons.emplace_back(UiKit::Fill(UiKit::Box("Icon", badge, Place::Center({}, {56, 56})), UiKit::kWhite, 0));
    marks->SetActive(false);
    title->_specialMarks = marks;
    title->_bonusMark = HudIcons::kStar;
    title->_bossMark = HudIcons::kCrown;
    return title;
}

UIMovesTracker* HudElements::BuildMovesCounter(GameObject& node, const JsonReader& entry) {
    // Each builder that uses icon names registers them itself, so the builders can run in any
    // order; repeated calls have to stay harmless.
    HudIcons::Register();
    Group(node);
    // Over the end cards' dim, so the count can fly into the win screen's reward.
    auto* overTheScreens = node.AddComponent<Engine::UI::Canvas>();
    overTheScreens->overrideSorting = true;
    overTheScreens->sortOrder = 11;
    auto* counter = node.AddComponent<UIMovesTracker>();
    counter->_movesLeftForBackActivation = entry.Int("warningAt", counter->_movesLeftForBackActivation);
    // A count of 0 is accepted, while -1 is reported at the warningAt entry.
    if (counter->_movesLeftForBackActivation < 0) entry["warningAt"].Fail("a count of 0 or more");
    if (auto bands = entry.Optional("bands")) {
        bands->ExpectArray();
        for (size_t i = 0; i < bands->Size(); ++i) {
            const JsonReader b = (*bands)[i];
            counter->_movesLeftToColors.push_back({b["movesLeft"].Int(), b["color"].Rgba()});
        }
    }
    GameObject* content = UiKit::Box("Content", &node, Place::Fill());
    counter->_contentHolderCG = Group(*content);
    // Two boxes without size serve as positions only. Without victoryPos both lie at the centre of
    // the content; with it only the victory one moves.
    GameObject* home = UiKit::Box("InitLocation", content, Place::Center({}, {0, 0}));
    GameObject* victory = UiKit::Box("VictoryLocation", content, Place::Center({}, {0, 0}));
    if (auto v = entry.Optional("victoryPos"))
        victory->GetComponent<Engine::UI::RectTransform>()->SetAnchoredPosition(Vec2(*v));
    counter->_initLocation = home->GetComponent<Engine::UI::RectTransform>();
    counter->_victoryScreenLocation = victory->GetComponent<Engine::UI::RectTransform>();

    // Scaling and the defeat animation get separate nested objects, so a change of scale on the
    // outer one does not get in the way of the animator on the inner one.
    GameObject* scaling = UiKit::Box("Scaling", content, Place::Fill());
    counter->_scalingTransform = scaling->GetComponent<Engine::UI::RectTransform>();
    GameObject* shaker = UiKit::Box("Look", scaling, Place::Fill());
    auto* animator = shaker->AddComponent<Engine::Animator>();
        animator->SetController(ScreenAnimations::Load("Animations/MovesDefeat"));
    counter->_defeatAnimator = animator;

    // The warning: a red glow round the card that comes up when moves run low.
    GameObject* warning = UiKit::Box("LowMovesWarning", shaker, {{0, 0}, {1, 1}, {}, {28, 28}, {0.5f, 0.5f}});
    Group(*warning, 0);
    Engine::UI::Image* glow = UiKit::Fill(warning, Color::Hex(0xff4d5e), 62);
    glow->outlineColor = Color::Hex(0xffd0d5);
    glow->outlineWidth = 6;
    auto* back = warning->AddComponent<TweenAnimatedUIElement>();
    back->_hideDelay = 0.2f;
    auto* fadeIn = warning->AddComponent<FadeAnimation>();
    fadeIn->_targetAlpha = 1;
    fadeIn->_duration = 0.2f;
    auto* grow = warning->AddComponent<ScaleAnimation>();
    grow->_from = true;
    grow->_targetScaleMultiplier = 1.25f;
    grow->_duration = 0.35f;
    grow->_ease = Engine::Ease::OutBack;
    // This is a second FadeAnimation on the same object. A lookup by type could not tell the two
    // apart, so both are kept by pointer and go into separate lists below.
    auto* fadeOut = warning->AddComponent<FadeAnimation>();
    fadeOut->_targetAlpha = 0;
    fadeOut->_duration = 0.2f;
    back->_inAnimations = {fadeIn, grow};
    back->_outAnimations = {fadeOut};
    warning->SetActive(false);
    counter->_backForLowMovesLeft = back;

    // The card goes with its title when the count has turned into coins.
    GameObject* title = UiKit::Box("Title", shaker, Place::Fill());
    // The group covers the card and the caption but not the number, which hangs beside the title
    // under Look and so stays visible while the card fades.
    counter->_titleTextCg = Group(*title);
    UiKit::Card("Card", title, Place::Fill(), UiKit::kWhite, 56);
    UiKit::Label("Caption", title, {{0, 1}, {1, 1}, {0, -8}, {0, 50}, {0.5f, 1}}, "MOVES", 36, UiKit::kInkSoft);
    GameObject* number = UiKit::Box("MovesLeft", shaker, Place::Center({0, -22}, {220, 100}));
    NumberInto(*number);
    counter->_movesLeft = number->GetComponent<MovesLeftTextHolder>();
    counter->_movesTemplate = NumberCopy();
    GameObject* infinity = UiKit::Box("Unlimited", shaker, Place::Center({0, -22}, {110, 110}));
    counter->_unlimitedMovesIcon = UiKit::Fill(infinity, Color::Hex(0x4a8df0), 0);
    counter->_unlimitedMovesIcon->sprite = HudIcons::kInfinity;
    counter->_unlimitedMovesIcon->SetEnabled(false);
    return counter;
}

UIGoals* HudElements::BuildGoalsPanel(GameObject& node, const JsonReader& entry) {
    HudIcons::Register();
    Group(node);
    auto* panel = node.AddComponent<UIGoals>();
    const int rows = entry.Int("rows", 3);
    // Without the key there are 3 rows; 0 or 7 is reported at the rows entry before any row is
    // built.
    if (rows < 1 || rows > 6) entry["rows"].Fail("a number of rows from 1 to 6");
    const std::string format = entry.Optional("textFormat") ? entry["textFormat"].String() : "{0}/{1}";
    constexpr float kRowHeight = 92, kGap = 12;
    const Color tints[] = {Color::Hex(0x4a8df0), Color::Hex(0xff9d2e), Color::Hex(0x8a7dff)};
    for (int i = 0; i < rows; ++i) {
        // Rows hang from the top edge, 104 apart: the first at 0, the second at -104 and the third
        // at -208.
        GameObject* row = UiKit::Box("Goal" + std::to_string(i + 1), &node,
                                     {{0, 1}, {1, 1}, {0, -(kRowHeight + kGap) * static_cast<float>(i)}, {0, kRowHeight},
                                      {0.5f, 1}});
        UiKit::Card("Card", row, Place::Fill(), UiKit::kWhite, kRowHeight * 0.5f);
        auto* goal = row->AddComponent<UIGoalEntry>();
        goal->_textFormat = format;
        GameObject* badge = UiKit::Box("Badge", row, Place::At({0, 0.5f}, {8, 0}, {76, 76}));
        // With three tints the fourth row starts again with the first. The radius of 38 is half of
        // 76, which makes the badge a circle.
        UiKit::Fill(badge, tints[i % 3], 38);
        goal->_image = UiKit::Fill(UiKit::Box("Icon", badge, Place::Center({}, {64, 64})), UiKit::kWhite, 0);
        goal->_text = UiKit::Label("Count", row, {{0, 0}, {1, 1}, {46, 0}, {-112, 0}, {0.5f, 0.5f}}, "0/0", 50,
                                   UiKit::kInk);
        GameObject* tick = UiKit::Box("Tick", row, Place::At({1, 1}, {12, 12}, {56, 56}));
        goal->_completeCg = Group(*tick, 0);
        Engine::UI::Image* disc = UiKit::Fill(tick, UiKit::kGreen, 30);
        disc->outlineColor = UiKit::kWhite;
        disc->outlineWidth = 5;
        UiKit::Fill(UiKit::Box("Mark", tick, Place::Center({}, {46, 46})), UiKit::kWhite, 0)->sprite = HudIcons::kTick;
        // The list keeps the rows from top to bottom, the order in which HudState::Describe
        // reports them.
        panel->_uiGoalEntries.emplace_back(goal);
    }
    return panel;
}

namespace {

// One look of a strip point: a disc of its colour with either the level
// number or an icon on it, in a fade group of its own.
Engine::UI::CanvasGroup* Look(GameObject& point, const char* name, float size, Color disc, Color edge,
                              const char* icon, Color iconColor) {
    GameObject* look = UiKit::Box(name, &point, Place::Center({}, {size, size}));
    // The radius is half the size, so the square box becomes a disc, and outline and icon scale
    // with it: a size of 100 gives an outline of 7 and an icon of 62.
    Engine::UI::Image* face = UiKit::Fill(look, disc, size * 0.5f);
    face->outlineColor = edge;
    face->outlineWidth = size * 0.07f;
    if (icon) UiKit::Fill(UiKit::Box("Icon", look, Place::Center({}, Vector2{size, size} * 0.62f)), iconColor, 0)->sprite = icon;
    // Each look of a point starts transparent; the caller keeps the group, through which the strip
    // can raise the look that applies.
    return Group(*look, 0);
}

FadeWithScaleConfiguration Step(float delay, float duration, float fromAlpha, float toAlpha, float fromScale,
                                float toScale, Engine::Ease ease) {
    FadeWithScaleConfiguration c;
    c.Delay = delay;
    c.Duration = duration;
    c.FromAlpha = fromAlpha;
    c.ToAlpha = toAlpha;
    c.FromScale = {fromScale, fromScale, 1};
    c.ToScale = {toScale, toScale, 1};
    c.Ease = ease;
    return c;
}

}  // namespace

UIFlyText* HudElements::BuildFlyText(GameObject& node, const JsonReader& entry) {
    auto* fly = node.AddComponent<UIFlyText>();
    const std::string text = entry.Optional("text") ? entry["text"].String() : "Last free spot!";
    GameObject* banner = UiKit::Box("Text", &node, Place::Fill());
    Engine::UI::CanvasGroup* group = Group(*banner, 0);
    UiKit::Card("Pill", banner, Place::Fill(), UiKit::kOrange, 60);
    UiKit::Label("Caption", banner, Place::Fill(), text, 48, UiKit::kWhite);
    auto* animator = banner->AddComponent<Engine::Animator>();
    // The channels capture a Ref and test it on each call, so a call after the banner is gone does
    // nothing instead of using a dead pointer.
    Engine::Ref<Engine::UI::CanvasGroup> g = group;
    animator->BindChannel("alpha", [g](float a) {
        if (Engine::UI::CanvasGroup* c = g.Get()) c->alpha = a;
    });
    // It rises a little way as it plays.
    Engine::Ref<Engine::UI::RectTransform> r = banner->GetComponent<Engine::UI::RectTransform>();
    // A value of 0.5 lifts the banner by 45. The whole position is replaced, so x goes back to 0
    // each time.
    animator->BindChannel("rise", [r](float t) {
        if (Engine::UI::RectTransform* rect = r.Get()) rect->SetAnchoredPosition({0, 90 * t});
    });
    animator->SetController(ScreenAnimations::Load("Animations/FlyText"));
    fly->_animator = animator;
    return fly;
}

UITrophyRoad* HudElements::BuildTrophyStrip(GameObject& node, const JsonReader& entry) {
    HudIcons::Register();
    Group(node);
    auto* strip = node.AddComponent<UITrophyRoad>();
    const int points = entry.Int("points", 4);
    // At least one point is needed: the spacing below divides by length - 1, which equals points,
    // so 0 would divide by zero.
    if (points < 1 || points > 8) entry["points"].Fail("a number of points from 1 to 8");
    // The step: the old point shrinks out of its current look and the tick
    // pops in; then the new point's grey gives way to its gold.
    strip->_previousPointCurrentFadeOut = Step(0.35f, 0.25f, 1, 0, 1, 0.6f, Engine::Ease::InQuad);
    // Counted from one start, the old look fades from 0.35 to 0.6 while the tick comes in from
    // 0.45 to 0.85; the grey goes from 0.75 to 1.0 while the gold comes in from 0.8 to 1.25. Each
    // pair overlaps, so a point does not go blank between its looks.
    strip->_previousPointCompleteFadeIn = Step(0.45f, 0.4f, 0, 1, 1.6f, 1, Engine::Ease::OutBack);
    strip->_currentPointNextFadeOut = Step(0.75f, 0.25f, 1, 0, 1, 1.3f, Engine::Ease::OutQuad);
    strip->_currentPointCurrentFadeIn = Step(0.8f, 0.45f, 0, 1, 0.4f, 1, Engine::Ease::OutBack);

    UiKit::Card("Back", &node, Place::Fill(), Color::Hex(0xffffff, 0.92f), 70);
    const Color gold = UiKit::kCoin, grey = Color::Hex(0xdfe3ee), green = UiKit::kGreen;
    // The trophy takes one more place after the ordinary points. With 4 points the length is 5,
    // the spacing is 760 / 4 = 190 and the centres lie at -380, -190, 0, 190 and 380.
    const int length = points + 1;
    const float width = 880 - 120;
    for (int i = 0; i < length; ++i) {
        const float x = -width * 0.5f + width * static_cast<float>(i) / static_cast<float>(length - 1);
        if (i > 0) {
            // The link from the point before.
            const float gap = width / static_cast<float>(length - 1);
            // The link is centred half a gap back and is 70 shorter than the gap: a spacing of 190
            // gives 120, and the 95 of a strip with 8 points, the most allowed, still leaves 25.
            UiKit::Fill(UiKit::Box("Link", &node, Place::Center({x - gap * 0.5f, 0}, {gap - 70, 14})), grey, 7);
        }
        GameObject* point = UiKit::Box("Point" + std::to_string(i + 1), &node, Place::Center({x, 0}, {120, 120}));
        UITrophyRoad::RoadLevelState state;
        const bool trophy = i == points;
        if (trophy) {
            state._next = Look(*point, "Next", 116, grey, UiKit::kWhite, HudIcons::kTrophy, Color::Hex(0xaab1c8));
            state._current = Look(*point, "Current", 128, gold, UiKit::kWhite, HudIcons::kTrophy, UiKit::kWhite);
            state._complete = Look(*point, "Complete", 116, green, UiKit::kWhite, HudIcons::kTrophy, UiKit::kWhite);
            // The trophy is kept apart from the ordinary points and gets no labels, so _roadPoints
            // and _numberLabels stay the same length and share their indexes.
            strip->_uniqueRoadPoint = state;
            continue;
        }
        state._next = Look(*point, "Next", 84, grey, UiKit::kWhite, nullptr, UiKit::kWhite);
        state._current = Look(*point, "Current", 112, gold, UiKit::kWhite, nullptr, UiKit::kWhite);
        state._complete = Look(*point, "Complete", 84, green, UiKit::kWhite, HudIcons::kTick, UiKit::kWhite);
        std::vector<Engine::Ref<Engine::UI::Text>> labels;
        // The number on the grey look comes first and that on the gold one second; the completed
        // look has a tick instead. The texts stay empty here.
        labels.emplace_back(UiKit::Label("Number", &state._next->gameObject(), Place::Fill(), "", 40, UiKit::kInkSoft));
        labels.emplace_back(UiKit::Label("Number", &state._current->gameObject(), Place::Fill(), "", 52, UiKit::kWhite));
        strip->_numberLabels.push_back(std::move(labels));
        strip->_roadPoints.push_back(state);
    }
    return strip;
}

}  // namespace Commute
