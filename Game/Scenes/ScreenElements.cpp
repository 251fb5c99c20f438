/*
 * Reads the authored content of the booster bar and the upgrade panel, and builds the game's
 * interface elements out of `UiKit` pieces. Each public builder takes an existing node, adds the
 * element's component and child objects to it, stores the parts the component needs in its fields
 * and returns the component. Which part shows at a given moment is left to those components and
 * their animators; the builders set only a starting state. Siblings are created from back to
 * front, so the order of the calls is also the order of the layers.
 */
#include "Game/Scenes/ScreenElements.h"

#include <memory>

#include "Engine/Animation/Animator.h"
#include "Engine/Platform/JsonReader.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PressRelay.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Scenes/ScreenAnimations.h"
#include "Game/Scripts/Boosters/BoosterButton.h"
#include "Game/Scripts/Core/Sound/SoundProfile.h"
#include "Game/Scripts/UI/BoosterIcons.h"
#include "Game/Scripts/UI/Settings/SettingsWindow.h"
#include "Game/Scripts/UI/SettingsIcons.h"
#include "Game/Scripts/UI/UICoins.h"
#include "Game/Scripts/UI/UILoseScreen.h"
#include "Game/Scripts/UI/UIUpgrade.h"
#include "Game/Scripts/UI/UIWinScreen.h"
#include "Game/Scripts/UI/UIWinScreenCoins.h"
#include "Game/Scripts/UI/UiAnimatorChannels.h"
#include "Game/Scripts/UI/UiKit.h"

namespace Commute {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using UiKit::Place;

// Binds the targets first and sets the shared controller after that. Callers give null for the
// target they do not animate: an end screen's card passes a fade group without a scale, its button
// a transform without a group.
Engine::Animator* AddAnimator(GameObject& object, const std::string& resourcePath, Engine::UI::CanvasGroup* alpha,
                              Engine::Transform* scaled) {
    auto* animator = object.AddComponent<Engine::Animator>();
    UiAnimatorChannels::Bind(*animator, alpha, scaled);
    animator->SetController(ScreenAnimations::Load(resourcePath));
    return animator;
}

Engine::UI::CanvasGroup* Group(GameObject& object, float alpha = 1) {
    auto* group = object.AddComponent<Engine::UI::CanvasGroup>();
    group->alpha = alpha;
    return group;
}

// A drawn padlock: the shackle's ring over a rounded body.
void Padlock(GameObject& parent, const Place& place) {
    // All parts are sized from the width alone, so the padlock keeps its proportions; the height
    // of `place` only decides how far apart the top and bottom anchors are.
    GameObject* lock = UiKit::Box("Padlock", &parent, place);
    const float w = place.size.x;
    GameObject* ring = UiKit::Box("Shackle", lock, Place::At({0.5f, 1}, {0, 0}, {w * 0.62f, w * 0.8f}));
    // The fill is clear and only the outline shows, which makes a hollow ring. Its radius of 0.31
    // of the width is half the ring's own width, so the ends are fully round.
    Engine::UI::Image* ringImage = UiKit::Fill(ring, Color::clear(), w * 0.31f);
    ringImage->outlineColor = UiKit::kWhite;
    ringImage->outlineWidth = w * 0.12f;
    // Made after the shackle, so the body covers the ring's lower part and only the arch remains
    // visible.
    GameObject* body = UiKit::Box("Body", lock, Place::At({0.5f, 0}, {0, 0}, {w, w * 0.72f}));
    UiKit::Fill(body, UiKit::kWhite, w * 0.16f);
    UiKit::Fill(UiKit::Box("Keyhole", body, Place::Center({0, 0}, {w * 0.16f, w * 0.28f})), UiKit::kLock, w * 0.08f);
}

// Builds one booster button in layers: shadow, face, gloss and icon, then a group for count and
// price, then the lock over everything. Count, price, free and lock texts are kept in the button's
// fields so that it can switch between its states later.
BoosterButton* BuildBoosterButton(GameObject& row, int n, const ScreenElements::BoosterLook& look) {
    GameObject* holder = UiKit::Box("Booster" + std::to_string(n), &row, Place::Center({}, {200, 190}));
    auto* button = holder->AddComponent<BoosterButton>();
    button->_boosterType = look.settings.BoosterType;
    button->boosterPrice = look.price;
    button->normalPrice = look.price;
    button->enough = UiKit::kInk;
    button->notEnough = UiKit::kRed;
    button->_thisButton = holder->AddComponent<Engine::UI::Button>();
    UiKit::AddPressFeedback(holder);

    GameObject* shadow = UiKit::Box("Shadow", holder, Place::Fill());
    shadow->GetComponent<Engine::UI::RectTransform>()->SetAnchoredPosition({0, -10});
    UiKit::Fill(shadow, UiKit::kShadow, 48);
    UiKit::Fill(UiKit::Box("Face", holder, Place::Fill()), look.tint, 48, true);
    // Anchored to the upper half of the 200 by 190 button and shrunk: 200 - 28 = 172 wide and 95 -
    // 16 = 79 high. Moved down by 8, it ends at the button's middle line and leaves 16 free at the
    // top.
    UiKit::Fill(UiKit::Box("Gloss", holder, {{0, 0.5f}, {1, 1}, {0, -8}, {-28, -16}, {0.5f, 0.5f}}),
                Color::Hex(0xffffff, 0.22f), 36);
    Engine::UI::Image* icon = UiKit::Fill(UiKit::Box("Icon", holder, Place::Center({0, 18}, {124, 124})), UiKit::kWhite, 0);
    icon->sprite = look.icon;

    GameObject* uses = UiKit::Box("Uses", holder, Place::Fill());
    // Count badge and price tag sit under one group, so a single alpha covers both of them. The
    // lock has a group of its own, starting at 0.
    button->_usesBlockCg = Group(*uses);
    GameObject* badge = UiKit::Box("Count", uses, Place::At({1, 1}, {18, 18}, {78, 78}));
    // A radius of half the size turns the rounded box into a disc, here 39 for 78. The same holds
    // for the other round badges, the switch knobs and the close button, so size and radius have
    // to change together.
    Engine::UI::Image* badgeImage = UiKit::Fill(badge, UiKit::kRed, 39);
    badgeImage->outlineColor = UiKit::kWhite;
    badgeImage->outlineWidth = 6;
    button->_amountText = UiKit::Label("Amount", badge, Place::Fill(), "0", 46, UiKit::kWhite);
    GameObject* tag = UiKit::Box("PriceTag", uses, Place::At({0.5f, 0}, {0, -26}, {150, 58}));
    UiKit::Fill(tag, UiKit::kWhite, 29);
    // The price label carries its coin, so both hide when the use is free.
    button->_priceText = UiKit::Label("Price", tag, {{0, 0}, {1, 1}, {-16, 0}, {-32, 0}, {0.5f, 0.5f}},
                                      std::to_string(look.price), 40, UiKit::kInk, true,
                                      Engine::UI::TextAnchor::MiddleRight);
    UiKit::Coin("Coin", &button->_priceText->gameObject(), Place::At({0, 0.5f}, {14, 0}, {42, 42}));
    // Shares the tag with the price label, one on top of the other; both exist from the start, and
    // the button has to hide one of them.
    button->_freeText = UiKit::Label("Free", tag, Place::Fill(), "FREE", 40, UiKit::kGreen);

    // Created last, so it lies over the face, the icon, the count and the price.
    GameObject* lock = UiKit::Box("Lock", holder, Place::Fill());
    button->_lockedBlockCg = Group(*lock, 0);
    UiKit::Fill(lock, UiKit::kLock, 48, true);
    // While it shows, the lock takes the press and the click itself, so
    // neither reaches the button it covers.
    lock->AddComponent<Engine::UI::Button>();
    // A press on the lock is answered like any other, though nothing unlocks.
    UiKit::AddPressFeedback(lock);
    // What the booster will be, faded, under a padlock badge.
    Engine::UI::Image* preview =
        UiKit::Fill(UiKit::Box("Preview", lock, Place::Center({0, 34}, {96, 96})), Color::Hex(0xffffff, 0.4f), 0);
    preview->sprite = look.icon;
    GameObject* lockBadge = UiKit::Box("LockBadge", lock, Place::At({1, 1}, {14, 14}, {78, 78}));
    Engine::UI::Image* lockBadgeImage = UiKit::Fill(lockBadge, Color::Hex(0x6f7899), 39);
    lockBadgeImage->outlineColor = UiKit::kWhite;
    lockBadgeImage->outlineWidth = 6;
    Padlock(*lockBadge, Place::Center({0, -4}, {36, 36}));
    button->_lockedLevelRequiredText =
        UiKit::Label("LockText", lock, Place::At({0.5f, 0}, {0, 20}, {200, 60}), "", 46, UiKit::kWhite);
    return button;
}

// The drawn booster icons as a list to read: "A", "B" or "C".
std::string DrawnBoosterIcons() {
    const std::vector<std::string>& names = BoosterIcons::Names();
    std::string list;
    for (size_t i = 0; i < names.size(); ++i) {
        // A comma goes before each name except the first and the last, and "or" before the last:
        // two names give "A" or "B", and one name stands alone.
        if (i > 0) list += i + 1 < names.size() ? ", " : " or ";
        list += "\"" + names[i] + "\"";
    }
    return list;
}
}  // namespace

// Checks every field before it enters the content, so the bar can be built without further tests.
ScreenElements::BoosterBarContent ScreenElements::ReadBoosterBar(const Engine::JsonReader& element) {
    const Engine::JsonReader list = element["boosters"];
    if (list.Size() != 4) list.Fail("the four boosters, Booster_1 to Booster_4 in order");
    BoosterBarContent content;
    for (size_t i = 0; i < list.Size(); ++i) {
        const Engine::JsonReader b = list[i];
        const std::string expected = "Booster_" + std::to_string(i + 1);
        // The order is fixed because later steps go by position: the type below is computed from
        // the index, and `BuildBoosterBar` picks the click handler by it.
        if (b["type"].String() != expected) b["type"].Fail("\"" + expected + "\"");
        BoosterLook look;
        // The enumerators for the four boosters are taken to be 1 to 4, so index 0 becomes 1,
        // matching "Booster_1".
        look.settings.BoosterType = static_cast<BoosterType>(i + 1);
        look.settings.UnlockLevelIndex = b["unlockLevelIndex"].Int();
        look.settings._startAmount = b["startAmount"].Int();
        look.price = b["price"].Int();
        if (look.price < 0) b["price"].Fail("a price of 0 or more");
        if (look.settings.UnlockLevelIndex < 0) b["unlockLevelIndex"].Fail("a level index of 0 or more");
        if (look.settings._startAmount < 0) b["startAmount"].Fail("a count of 0 or more");
        look.icon = b["icon"].String();
        // Checked at reading time because the icon is later assigned to a sprite by name only; the
        // message lists the names that are drawn.
        if (!BoosterIcons::Has(look.icon)) b["icon"].Fail("one of the drawn icons " + DrawnBoosterIcons());
        look.tint = b["tint"].Rgba();
        content.boosters.push_back(look);
    }
    return content;
}

std::vector<int> ScreenElements::ReadUpgradePrices(const Engine::JsonReader& element) {
    const Engine::JsonReader prices = element["prices"];
    prices.ExpectArray();
    std::vector<int> out;
    for (size_t i = 0; i < prices.Size(); ++i) {
        // Unlike a booster, an upgrade may not cost 0. An empty list passes and gives an empty
        // result.
        if (prices[i].Int() <= 0) prices[i].Fail("a price above 0");
        out.push_back(prices[i].Int());
    }
    return out;
}

UICoins* ScreenElements::BuildCoinCounter(GameObject& node) {
    GameObject* root = &node;
    // A group already on the node is kept together with its alpha; only a new one starts
    // invisible. The other builders treat an existing group the same way.
    if (!root->GetComponent<Engine::UI::CanvasGroup>()) Group(*root, 0);
    auto* overTheScreens = root->AddComponent<Engine::UI::Canvas>();
    overTheScreens->overrideSorting = true;
    // Has its own sorting, so its place among the layers does not depend on where the node hangs.
    // The settings window uses 60 and thus still covers the counter.
    overTheScreens->sortOrder = 10;
    auto* counter = root->AddComponent<UICoins>();
    GameObject* pill = UiKit::Card("Pill", root, Place::Fill(), UiKit::kWhite, 58);
    UiKit::Coin("CoinIcon", pill, Place::At({0, 0.5f}, {12, 0}, {92, 92}));
    // The label's rectangle is 116 narrower than the pill and moved right by 46, so it begins at
    // 46 + 58 = 104. That is where the coin ends, at 12 + 92, and 12 stay free on the right.
    counter->_textCoinsCnt =
        UiKit::Label("Count", pill, {{0, 0}, {1, 1}, {46, 0}, {-116, 0}, {0.5f, 0.5f}}, "0", 62, UiKit::kInk);
    return counter;
}

UIBoosters* ScreenElements::BuildBoosterBar(GameObject& node, const BoosterBarContent& content) {
    GameObject* root = &node;
    if (!root->GetComponent<Engine::UI::CanvasGroup>()) Group(*root);
    auto* bar = root->AddComponent<UIBoosters>();
    // Comes before the buttons, whose sprites refer to these icons by name.
    BoosterIcons::Register();
    UiKit::Card("Panel", root, Place::Fill(), Color::Hex(0xffffff, 0.95f), 72);

    // While the tutorials run the buttons sit close together in the middle;
    // afterwards they spread over the whole bar.
    GameObject* tutorialRow = UiKit::Box("TutorialRow", root, Place::Fill());
    auto* packed = tutorialRow->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    packed->childAlignment = Engine::UI::TextAnchor::MiddleCenter;
    // Four buttons of 200 with gaps of 20 take 860 across; in the spread row, with gaps of 36,
    // they take 908.
    packed->spacing = 20;
    GameObject* spread = UiKit::Box("SpreadRow", root, Place::Fill());
    auto* spreadLayout = spread->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    spreadLayout->childAlignment = Engine::UI::TextAnchor::MiddleCenter;
    spreadLayout->spacing = 36;
    bar->_spreadLayout = spread;

    for (size_t i = 0; i < content.boosters.size(); ++i) {
        const BoosterLook& look = content.boosters[i];
        // Every button starts in the packed row. The spread row stays empty here and is handed to
        // the bar as the place to move them to.
        BoosterButton* button = BuildBoosterButton(*tutorialRow, static_cast<int>(i) + 1, look);
        // Locked until the bar is first shown after the tutorials or a
        // tutorial unlocks it.
        button->SetLocked(true, look.settings.UnlockLevelIndex + 1);
        button->boosterPrice = look.price;
        // Buttons and settings are added in step: the same index in both lists means the same
        // booster.
        bar->_boosterButtons.emplace_back(button);
        bar->_boostersSettings.push_back(look.settings);
        Engine::UI::Button* press = button->_thisButton.Get();
        // One handler for each position. `ReadBoosterBar` lets through exactly four entries, so
        // the default case stands for the fourth; a longer list would send its extra buttons there
        // too.
        switch (i) {
            case 0: press->onClick.Subscribe([bar] { bar->SelectBooster1(); }, bar); break;
            case 1: press->onClick.Subscribe([bar] { bar->SelectBooster2(); }, bar); break;
            case 2: press->onClick.Subscribe([bar] { bar->SelectBooster3(); }, bar); break;
            default: press->onClick.Subscribe([bar] { bar->SelectBooster4(); }, bar); break;
        }
    }
    return bar;
}

UIUpgrade* ScreenElements::BuildUpgradePanel(GameObject& node, const std::vector<int>& prices) {
    GameObject* root = &node;
    UiKit::Card("Panel", root, Place::Fill(), UiKit::kWhite, 48);
    auto* panel = root->AddComponent<UIUpgrade>();
    panel->_listPrices = prices;
    UiKit::Label("Title", root, Place::At({0.5f, 1}, {0, -12}, {340, 52}), "Garage", 42, UiKit::kInkSoft);
    panel->_textCurUpgrade = UiKit::Label("Level", root, Place::At({0.5f, 1}, {0, -58}, {340, 60}), "0/0", 58);

    Place buttonPlace = Place::At({0.5f, 0}, {0, 22}, {300, 92});
    // The pill gets an empty caption because its content comes from the boxes added below.
    Engine::UI::Button* buy = UiKit::PillButton("UpgradeButton", root, buttonPlace, UiKit::kGreen, "", 50);
    panel->_button = buy;
    // An empty box without a look of its own; it gives the panel an object to switch for the state
    // in which the upgrade can be bought.
    GameObject* can = UiKit::Box("CanUpgrade", &buy->gameObject(), Place::Fill());
    panel->_objCanUpgrade = can;
    // Lies over the green pill but under the price, which is added next, so the price remains
    // readable when the button is greyed out.
    GameObject* gray = UiKit::Box("Gray", &buy->gameObject(), Place::Fill());
    UiKit::Fill(gray, UiKit::kLock, 50);
    panel->_btnGray = gray;
    GameObject* price = UiKit::Box("Price", &buy->gameObject(), Place::Fill());
    UiKit::Coin("Coin", price, Place::At({0, 0.5f}, {34, 0}, {60, 60}));
    panel->_textPrice =
        UiKit::Label("Amount", price, {{0, 0}, {1, 1}, {36, 0}, {-90, 0}, {0.5f, 0.5f}}, "0", 54, UiKit::kWhite);
    // Takes the same place as the buy button and is created after it, so it covers the button once
    // it is switched on. It starts inactive.
    GameObject* max = UiKit::Box("Max", root, buttonPlace);
    UiKit::Fill(max, UiKit::kOrange, 50);
    UiKit::Label("Caption", max, Place::Fill(), "MAX", 54, UiKit::kWhite);
    max->SetActive(false);
    panel->_objMax = max;
    return panel;
}

namespace {

// The dimmed backdrop, the card with its title banner, and the screen's
// fade group; the card carries the screen's animation state machine.
struct EndScreenParts {
    // The pieces that `EndScreen` hands back so that the win and the lose screen can attach their
    // own content. The pointers only refer to objects in the scene.
    GameObject* root = nullptr;
    GameObject* card = nullptr;
    Engine::Animator* animator = nullptr;
    Engine::UI::Text* title = nullptr;
};

// Lays down what both end screens share. The backdrop comes before the card, so the card and its
// buttons lie above the layer that catches taps.
EndScreenParts EndScreen(GameObject& node, const std::string& title, Color banner, Vector2 cardSize) {
    EndScreenParts parts;
    parts.root = &node;
    Engine::UI::CanvasGroup* group = node.GetComponent<Engine::UI::CanvasGroup>();
    if (!group) group = Group(node, 0);
    // Catches every tap so nothing underneath reacts while the screen is up.
    UiKit::Backdrop(UiKit::Box("Backdrop", parts.root, Place::Fill()));
    parts.card = UiKit::Card("Card", parts.root, Place::Center({0, 60}, cardSize), UiKit::kWhite, 72);
    // The banner is 60 narrower than the card, 820 on a card of 880, and raised by 60 so that it
    // stands out over the top edge.
    GameObject* ribbon = UiKit::Card("Banner", parts.card, Place::At({0.5f, 1}, {0, 60}, {cardSize.x - 60, 170}), banner, 85);
    parts.title = UiKit::Label("Title", ribbon, Place::Fill(), title, 84, UiKit::kWhite);
    // The animator sits on the card but fades the group on the root, so backdrop and card appear
    // and vanish together.
    parts.animator = AddAnimator(*parts.card, "Animations/EndScreen", group, nullptr);
    return parts;
}

// A pill button whose look sits on a child with the Show and Hide states.
Engine::UI::Button* EndButton(GameObject& card, const std::string& name, Color color, const std::string& caption) {
    // The button and its press feedback stay on the holder, while the animator scales the child.
    // Showing or hiding the look therefore does not touch the transform that takes the taps.
    GameObject* holder = UiKit::Box(name, &card, Place::At({0.5f, 0}, {0, 70}, {600, 160}));
    auto* button = holder->AddComponent<Engine::UI::Button>();
    UiKit::AddPressFeedback(holder);
    GameObject* visual = UiKit::Box("Visual", holder, Place::Fill());
    GameObject* pill = UiKit::Card("Pill", visual, Place::Fill(), color, 80);
    UiKit::Fill(UiKit::Box("Gloss", pill, {{0, 0.5f}, {1, 1}, {0, -8}, {-48, -16}, {0.5f, 0.5f}}),
                Color::Hex(0xffffff, 0.22f), 40);
    UiKit::Label("Caption", pill, Place::Fill(), caption, 72, UiKit::kWhite);
    AddAnimator(*visual, "Animations/EndScreenButton", nullptr, &visual->transform());
    return button;
}

Engine::Prefab FlyingCoin() {
    return {"FlyingCoin", [](GameObject& root) {
                // The prefab's root is a bare object and not a box made by `UiKit`, so it needs
                // its own rectangle before the coin is drawn into it.
                root.AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({96, 96});
                UiKit::CoinInto(root, 96);
            }};
}

}  // namespace

UIWinScreen* ScreenElements::BuildWinScreen(GameObject& node, GameObject* coinTarget) {
    EndScreenParts parts = EndScreen(node, "Level Complete!", UiKit::kGreen, {880, 940});
    auto* screen = parts.root->AddComponent<UIWinScreen>();
    screen->_animator = parts.animator;
    screen->_canvas = parts.root;
    screen->_coinTemplate = FlyingCoin();
    screen->_incrementCoinsCounterSoundProfile = SoundProfile::Load("Sounds/Profiles/CoinTick");
    // The target may be null; the field is then simply left unset.
    if (coinTarget) screen->_coinNeedPos = coinTarget->GetComponent<Engine::UI::RectTransform>();

    UiKit::Label("Subtitle", parts.card, Place::At({0.5f, 1}, {0, -140}, {800, 80}), "Great parking!", 56,
                 UiKit::kInkSoft);
    GameObject* stars = UiKit::Box("Stars", parts.card, Place::At({0.5f, 1}, {0, -250}, {600, 200}));
    const Color gold = Color::Hex(0xffc83d);
    UiKit::Label("Left", stars, Place::Center({-190, -20}, {160, 160}), "\u2605", 150, gold);
    UiKit::Label("Middle", stars, Place::Center({0, 10}, {200, 200}), "\u2605", 200, gold);
    UiKit::Label("Right", stars, Place::Center({190, -20}, {160, 160}), "\u2605", 150, gold);
    // The reward: a coin and "+20", in a pale gold pill.
    GameObject* reward = UiKit::Box("Reward", parts.card, Place::Center({0, -90}, {520, 190}));
    auto* coins = reward->AddComponent<UIWinScreenCoins>();
    // The reward has its own group and animator, apart from the card's, so it can stay hidden
    // while the card is already in view.
    Engine::UI::CanvasGroup* rewardGroup = Group(*reward, 0);
    UiKit::Fill(reward, Color::Hex(0xfff3cf), 95);
    GameObject* coin = UiKit::Coin("RewardCoin", reward, Place::At({0, 0.5f}, {36, 0}, {130, 130}));
    coins->_text = UiKit::Label("Amount", reward, {{0, 0}, {1, 1}, {70, 0}, {-180, 0}, {0.5f, 0.5f}}, "+0", 110,
                                Color::Hex(0xe89400));
    // The reward box serves twice: as the transform that is scaled and as the target after the
    // calculation has finished.
    coins->_scalingTransform = reward->GetComponent<Engine::UI::RectTransform>();
    coins->_amountLocation = coins->_text->gameObject().GetComponent<Engine::UI::RectTransform>();
    coins->_coinsLocation = coin->GetComponent<Engine::UI::RectTransform>();
    coins->_targetAfterCalculationFinish = coins->_scalingTransform;
    coins->_movesToCoinsSoundProfile = SoundProfile::Load("Sounds/Profiles/MovesToCoins");
    coins->_animator = AddAnimator(*reward, "Animations/WinScreenCoins", rewardGroup, nullptr);
    screen->_winScreenCoins = coins;
    // The flying coins start from the same drawn coin that the reward uses as its coin location,
    // so moving that coin shifts both.
    screen->_coinStartPos = coin->GetComponent<Engine::UI::RectTransform>();

    screen->_btnCollect = EndButton(*parts.card, "ContinueButton", UiKit::kGreen, "Continue");
    return screen;
}

// Keeps the title and both reason lines in the screen's fields, so the texts set here are a
// starting point that the screen can replace. The win screen keeps no reference to its title.
UILoseScreen* ScreenElements::BuildLoseScreen(GameObject& node) {
    EndScreenParts parts = EndScreen(node, "Out of Space!", UiKit::kOrange, {880, 900});
    auto* screen = parts.root->AddComponent<UILoseScreen>();
    screen->_animator = parts.animator;
    // A parking sign with a red "full" badge.
    GameObject* sign = UiKit::Card("ParkingSign", parts.card, Place::At({0.5f, 1}, {0, -180}, {190, 190}),
                                   Color::Hex(0x3d7bf5), 40);
    UiKit::Label("P", sign, Place::Fill(), "P", 150, UiKit::kWhite);
    GameObject* full = UiKit::Box("Full", sign, Place::At({1, 1}, {20, 20}, {84, 84}));
    Engine::UI::Image* fullImage = UiKit::Fill(full, UiKit::kRed, 42);
    fullImage->outlineColor = UiKit::kWhite;
    fullImage->outlineWidth = 7;
    UiKit::Label("Cross", full, Place::Fill(), "\u2715", 52, UiKit::kWhite);
    GameObject* moves = UiKit::Box("MovesText", parts.card, Place::Center({0, -50}, {800, 200}));
    screen->_reasonLine1 =
        UiKit::Label("Line1", moves, Place::Center({0, 60}, {800, 90}), "The parking is full", 64, UiKit::kInk);
    screen->_reasonLine2 =
        UiKit::Label("Line2", moves, Place::Center({0, -30}, {800, 80}), "and nobody can board.", 52, UiKit::kInkSoft);
    // The field holds the box around both lines, not a text, so switching it affects the two lines
    // at once.
    screen->_textMoves = moves;
    screen->_title = parts.title;
    screen->_btnRetry = EndButton(*parts.card, "RetryButton", UiKit::kOrange, "Try Again");
    return screen;
}

namespace {

constexpr Color kSwitchOn = UiKit::kGreen;
constexpr Color kSwitchOff = Color::Hex(0xc9cee0);
constexpr Color kSettingsBanner = Color::Hex(0x4a8df0);

// The knob of a switch: a white disc at one end of the track with the
// state's picture on it, tinted like the track.
Engine::UI::Image* Knob(GameObject& track, const std::string& name, bool onSide, const std::string& icon, Color tint) {
    // The track is 220 by 120 and the knob 100 wide. With an inset of 10 the knob spans 110 to 210
    // when on and 10 to 110 when off, and the same 10 remain above and below it.
    GameObject* knob = UiKit::Box(name, &track, Place::At({onSide ? 1.0f : 0.0f, 0.5f}, {onSide ? -10.0f : 10.0f, 0}, {100, 100}));
    Engine::UI::Image* disc = UiKit::Fill(knob, UiKit::kWhite, 50);
    disc->outlineColor = Color::Hex(0x1d3557, 0.12f);
    disc->outlineWidth = 3;
    // The picture is a child of the disc that is returned, so it moves with the disc and goes when
    // the disc's object is switched off.
    Engine::UI::Image* picture = UiKit::Fill(UiKit::Box("Icon", knob, Place::Center({}, {74, 74})), tint, 0);
    picture->sprite = icon;
    return disc;
}

// One row of the window: the name and a line about it on the left, the
// switch on the right. The whole row is the button.
SettingsWindowToggle* SwitchRow(GameObject& card, const std::string& name, float top, const std::string& title,
                                const std::string& detail, const std::string& onIcon, const std::string& offIcon) {
    GameObject* row = UiKit::Box(name, &card, Place::At({0.5f, 1}, {0, top}, {760, 170}));
    // The fill cannot be seen, but it gives the row a face over its full area, so a tap between
    // the texts and the switch counts as well.
    UiKit::Fill(row, Color::clear(), 0, true);
    auto* toggle = row->AddComponent<SettingsWindowToggle>();
    toggle->_button = row->AddComponent<Engine::UI::Button>();
    UiKit::AddPressFeedback(row);
    // The texts end 250 short of the row's right edge, at 510 of 760. The switch begins at 540,
    // which leaves a gap of 30. Title and detail take the upper and the lower half and lean
    // towards the middle line.
    UiKit::Label("Title", row, {{0, 0.5f}, {1, 1}, {0, -6}, {-250, -12}, {0, 0.5f}}, title, 62, UiKit::kInk, true,
                 Engine::UI::TextAnchor::LowerLeft);
    UiKit::Label("Detail", row, {{0, 0}, {1, 0.5f}, {0, 4}, {-250, -8}, {0, 0.5f}}, detail, 38, UiKit::kInkSoft, true,
                 Engine::UI::TextAnchor::UpperLeft);
    GameObject* track = UiKit::Box("Switch", row, Place::At({1, 0.5f}, {0, 0}, {220, 120}));
    toggle->_back = UiKit::Fill(track, kSwitchOn, 60);
    toggle->_enabledColor = kSwitchOn;
    toggle->_disabledColor = kSwitchOff;
    // Both knobs are built, one at each end, and handed over as a pair; it is up to the toggle to
    // show the one that fits its state.
    toggle->_enabledIcon = Knob(*track, "OnKnob", true, onIcon, kSwitchOn);
    toggle->_disabledIcon = Knob(*track, "OffKnob", false, offIcon, Color::Hex(0x9aa3c2));
    return toggle;
}

}  // namespace

// Builds the window on its own sorting layer: backdrop, card, three switch rows, dividers and the
// close button. The icons are registered first, because the rows name them as sprites.
SettingsWindow* ScreenElements::BuildSettingsWindow(GameObject& node) {
    SettingsIcons::Register();
    GameObject* root = &node;
    if (!root->GetComponent<Engine::UI::CanvasGroup>()) Group(*root, 0);
    auto* overEverything = root->AddComponent<Engine::UI::Canvas>();
    overEverything->overrideSorting = true;
    overEverything->sortOrder = 60;
    auto* window = root->AddComponent<SettingsWindow>();
    // Takes every tap, so nothing under the window reacts while it is open.
    UiKit::Backdrop(UiKit::Box("Backdrop", root, Place::Fill()));
    GameObject* card = UiKit::Card("Card", root, Place::Center({0, 40}, {880, 750}), UiKit::kWhite, 72);
    GameObject* ribbon = UiKit::Card("Banner", card, Place::At({0.5f, 1}, {0, 60}, {820, 170}), kSettingsBanner, 85);
    UiKit::Label("Title", ribbon, Place::Fill(), "Settings", 84, UiKit::kWhite);

    // Rows are 170 high and begin every 195, at 150, 345 and 540 below the card's top. The last
    // one ends at 710 on a card of 750, so a fourth row would need a taller card.
    window->_soundToggle =
        SwitchRow(*card, "SoundToggle", -150, "Sound", "Effects and music", SettingsIcons::kSoundOn, SettingsIcons::kSoundOff);
    window->_hapticToggle = SwitchRow(*card, "HapticToggle", -345, "Vibration", SettingsWindow::kHapticDetail,
                                      SettingsIcons::kVibrationOn, SettingsIcons::kVibrationOff);
    // `SwitchRow` returns only the toggle, so the detail text is found again by its name among the
    // row's direct children. Renaming "Detail" there, or nesting it deeper, would leave this field
    // unset without any error.
    for (const auto& child : window->_hapticToggle->gameObject().children())
        if (child->name() == "Detail") window->_hapticDetail = child->GetComponent<Engine::UI::Text>();
    window->_colorBlindToggle = SwitchRow(*card, "ColorBlindToggle", -540, "Colour-blind", "A symbol on every colour",
                                          SettingsIcons::kSymbolsOn, SettingsIcons::kSymbolsOff);
    // Each divider falls into the gap of 25 between two rows: the first row ends at 320, the line
    // lies at 330 and the next row begins at 345. If the rows move, these numbers have to move
    // with them.
    for (float y : {-330.0f, -525.0f})
        UiKit::Fill(UiKit::Box("Divider", card, Place::At({0.5f, 1}, {0, y}, {760, 4})), Color::Hex(0xe6e9f2), 2);

    // A round close button on the card's corner.
    GameObject* close = UiKit::Box("SettingsCloseButton", card, Place::At({1, 1}, {40, 85}, {130, 130}));
    Engine::UI::Image* closeFace = UiKit::Fill(close, UiKit::kRed, 65, true);
    closeFace->outlineColor = UiKit::kWhite;
    closeFace->outlineWidth = 9;
    UiKit::Label("Cross", close, Place::Fill(), "\u2715", 64, UiKit::kWhite);
    auto* closeButton = close->AddComponent<Engine::UI::Button>();
    UiKit::AddPressFeedback(close);
    // The handler holds a `Ref` in place of a bare pointer and asks it on each click, so a click
    // that arrives when the window is gone does nothing.
    Engine::Ref<SettingsWindow> self = window;
    closeButton->onClick.Subscribe([self] {
        if (SettingsWindow* w = self.Get()) w->Hide();
    }, window);
    return window;
}

}  // namespace Commute
