/*
 * Builds a small cheats menu by hand and drives it the way a player would, through its buttons,
 * tab selectors and controls. AddTab fills in a shared tab pointer and returns a build context;
 * the chained calls on that context append controls to its container, and later edits to those
 * controls run the callbacks given while building. The tests cover opening and closing, switching
 * tabs, starting values against edits, and what is still connected once the menu has been
 * destroyed.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Button.h"
#include "Game/Scripts/Cheats/EzCheats.h"
#include "tests/Engine/Scene/SceneTestSupport.h"

namespace {

using Kind = EzCheatsControl::Kind;

// The menu's references are set from code here, so they must be in place before the first Step,
// which is when the open and close buttons get their listeners. The two buttons sit on objects of
// their own, apart from both the panel and the EzCheats object.
class EzCheatsMenuTest : public ::testing::Test, public TestSupport::SceneFixture {
protected:
    EzCheatsMenuTest() {
        menuPart = scene.CreateGameObject("Panel");
        openObject = scene.CreateGameObject("CheatsOpenButton");
        closeObject = scene.CreateGameObject("CheatsCloseButton");
        open = openObject->AddComponent<Engine::UI::Button>();
        close = closeObject->AddComponent<Engine::UI::Button>();
        cheats = scene.CreateGameObject("EzCheats")->AddComponent<EzCheats>();
        cheats->_openButton = open;
        cheats->_closeButton = close;
        cheats->_ui = {menuPart};
        // Each test begins with the menu closed and the panel in _ui hidden.
        cheats->Close();
    }
    Engine::GameObject* menuPart;
    Engine::GameObject* openObject;
    Engine::GameObject* closeObject;
    Engine::UI::Button* open;
    Engine::UI::Button* close;
    EzCheats* cheats;
};

TEST_F(EzCheatsMenuTest, TheButtonsOpenAndCloseTheMenuAndOpeningShowsThePageOnView) {
    std::shared_ptr<EzCheatsTab> general;
    cheats->AddTab(general, "General");
    int shown = 0;
    // The tab exists before the menu is opened, so the count covers the opening itself: the page
    // already on view is told that it is shown, exactly once.
    general->Shown.Subscribe([&] { ++shown; });
    Step();  // the buttons are wired before the first frame
    EXPECT_FALSE(menuPart->activeSelf());
    open->onClick.Raise();
    EXPECT_TRUE(cheats->IsOpen());
    EXPECT_TRUE(menuPart->activeSelf());
    EXPECT_EQ(shown, 1);
    close->onClick.Raise();
    EXPECT_FALSE(cheats->IsOpen());
    EXPECT_FALSE(menuPart->activeSelf());
}

TEST_F(EzCheatsMenuTest, TabsSwitchByNameWithTheirSelectorsShownOnceThereAreTwo) {
    std::shared_ptr<EzCheatsTab> first, second;
    cheats->AddTab(first, "General");
    EXPECT_FALSE(cheats->SelectorsVisible());
    cheats->AddTab(second, "Levels");
    EXPECT_TRUE(cheats->SelectorsVisible());
    // Adding a second tab does not take the view away from the first one.
    EXPECT_EQ(cheats->ActiveTab(), "General");
    EXPECT_TRUE(first->active);
    EXPECT_FALSE(second->active);

    int secondShown = 0;
    second->Shown.Subscribe([&] { ++secondShown; });
    const auto& selectors = cheats->Tabs();
    // Selectors stand in the order the tabs were added, so index 1 is "Levels". Raising its click
    // takes the same path as a press on screen.
    selectors[1].selector->OnClick.Raise();
    EXPECT_EQ(cheats->ActiveTab(), "Levels");
    EXPECT_FALSE(first->active);
    EXPECT_TRUE(second->active);
    EXPECT_EQ(secondShown, 1);
    EXPECT_EQ(selectors[0].selector->bg(), selectors[0].selector->_inactiveColor);
    EXPECT_EQ(selectors[1].selector->bg(), selectors[1].selector->_activeColor);

    // Names are exact: another case is another name.
    try {
        cheats->SwitchToTab("levels");
        FAIL() << "an unknown tab was switched to";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "No tab named levels");
    }
    // The failed switch must leave the current tab as it was, rather than leave the menu with
    // none.
    EXPECT_EQ(cheats->ActiveTab(), "Levels");
    std::shared_ptr<EzCheatsTab> again;
    // Tabs are found by name, so a second "General" is refused.
    EXPECT_THROW(cheats->AddTab(again, "General"), std::invalid_argument);
}

TEST_F(EzCheatsMenuTest, BuildingSetsStartingValuesWithoutRunningTheChangeActions) {
    std::shared_ptr<EzCheatsTab> tab;
    EzCheatsBuildContext page = cheats->AddTab(tab, "General");
    std::vector<std::string> heard;
    std::shared_ptr<EzCheatsControl> missing, twice, field;
    // XLayout opens a nested container inside the page and returns a context for it. What is
    // chained on row therefore lands in that container, while page still adds to the tab itself.
    EzCheatsBuildContext row = page.XLayout();
    row.Toggle("Unlimited Moves", true, [&](bool on) { heard.push_back(on ? "toggle on" : "toggle off"); })
        .Slider(0.4f, [&](float v) { heard.push_back("slider " + std::to_string(v)); })
        .Dropdown(missing, {"A", "B"}, "Z", [&](int i) { heard.push_back("missing " + std::to_string(i)); })
        .Dropdown(twice, {"A", "B", "A"}, "A")
        .InputField(field, "hello", [&](const std::string& t) { heard.push_back("field " + t); });
    // The toggle started on, the slider at 0.4 and the field at "hello", yet no callback ran:
    // filling in a starting value must not set off the cheat behind it.
    EXPECT_TRUE(heard.empty());

    // Each operation added its control to the row, in order.
    ASSERT_EQ(tab->Container()->children().size(), 1u);
    EXPECT_EQ(row.container(), tab->Container()->children()[0]);
    // Children are checked by index, which relies on the order of the chained calls above: toggle,
    // slider, two dropdowns, field.
    const auto& made = row.container()->children();
    ASSERT_EQ(made.size(), 5u);
    EXPECT_EQ(made[0]->kind(), Kind::Toggle);
    EXPECT_TRUE(made[0]->isOn());
    EXPECT_FLOAT_EQ(made[1]->value(), 0.4f);
    EXPECT_EQ(missing->selected(), 0);  // no such option: the first
    EXPECT_EQ(twice->selected(), 2);    // the last equal option wins
    EXPECT_EQ(field->fieldText(), "hello");

    // Edits reach the listeners; setting what is already there does not.
    made[0]->SetIsOn(true);
    made[0]->SetIsOn(false);
    missing->Select(1);
    missing->Select(1);
    field->SetText("bye");
    // Five calls leave three entries. The toggle was already on, so SetIsOn(true) is silent, and
    // the second Select(1) repeats the choice just made.
    EXPECT_EQ(heard, (std::vector<std::string>{"toggle off", "missing 1", "field bye"}));
}

TEST_F(EzCheatsMenuTest, ButtonsAndLabelsTakeTheirCaptionColourAndConfigurator) {
    std::shared_ptr<EzCheatsTab> tab;
    EzCheatsBuildContext page = cheats->AddTab(tab, "General");
    const Engine::Color red = Engine::Color::Hex(0xff0000);
    int clicks = 0;
    std::shared_ptr<EzCheatsControl> label;
    // The configurator runs on the finished label, after the caption is set, so appending to the
    // text gives "Coins:".
    page.Label(label, "Coins", red, [](EzCheatsControl& c) { c.text += ":"; })
        .Button("+50$", [&] { ++clicks; }, red)
        .Button("Inert");
    EXPECT_EQ(label->text, "Coins:");
    EXPECT_EQ(label->color, red);
    auto button = cheats->FindControl("+50$");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->color, red);
    button->Click();
    // A button built without an action can still be clicked; the count of 1 comes from the other
    // button alone.
    cheats->FindControl("Inert")->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(cheats->FindControl("Coins")) << "labels are not pressed";
}

TEST_F(EzCheatsMenuTest, OnceTheMenuIsGoneNoControlCallsBackIntoTheGame) {
    std::shared_ptr<EzCheatsTab> tab;
    int calls = 0;
    std::shared_ptr<EzCheatsControl> choice;
    cheats->AddTab(tab, "General")
        .Button("Launch", [&] { ++calls; })
        .Toggle("FPS", false, [&](bool) { ++calls; })
        .Dropdown(choice, {"A", "B"}, "A", [&](int) { ++calls; });
    // These handles are taken while the menu is alive, because cheats can't be used after it is
    // destroyed. Holding them keeps the controls usable, so the test can still press them
    // afterwards.
    auto launch = cheats->FindControl("Launch");
    auto fps = cheats->FindControl("FPS");
    auto selector = cheats->Tabs()[0].selector;
    // Lets the open and close buttons get their listeners first. Without this step the last checks
    // would pass simply because nothing had ever been connected.
    Step();
    Engine::Destroy(&cheats->gameObject());
    Step();
    // Each of these would count a call if the control still held its action: a click, a change
    // from off to on, and a change from option 0 to 1.
    launch->Click();
    fps->SetIsOn(true);
    choice->Select(1);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(selector->OnClick.HasListeners());
    // The open and close buttons outlive the menu, so a listener left on them would call into a
    // destroyed EzCheats.
    EXPECT_FALSE(open->onClick.HasListeners());
    EXPECT_FALSE(close->onClick.HasListeners());
}

}  // namespace
