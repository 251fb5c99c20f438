/*
 * Drives a UIManager against a scene of recording elements and checks which elements it shows and
 * hides, in what order, and which states it reports meanwhile. The fixture lays four views over
 * five elements, with Coins shared by three of the views, and the elements write to one common log
 * from inside Show and Hide. The state tests call Init first, which enters Start and so fills the
 * log, then empty the log with Take before the change they look at. A second list collects the
 * states announced through EnterStateEvent.
 */
#include "Game/Scripts/Core/UIManager.h"

#include <gtest/gtest.h>

#include "Engine/Scene/Scene.h"
#include "tests/Engine/Scene/SceneTestSupport.h"

namespace {

using Log = std::vector<std::string>;

// Records each Show and Hide with the states the manager reports meanwhile.
class RecordingElement : public UIElement {
public:
    Log* log = nullptr;
    void Show() override {
        // Noted ahead of the base call, so the line holds the states as they stand when the
        // manager makes the call.
        Note("show");
        UIElement::Show();
    }
    void Hide() override {
        Note("hide");
        UIElement::Hide();
    }

private:
    void Note(const char* what) {
        const UIManager* m = UIManager::Instance.Get();
        log->push_back(name() + ":" + what + " next=" + UIStateName(m->NextState()) +
                       " current=" + UIStateName(m->CurrentState()));
    }
};
// Adds nothing but a type of its own, so that a lookup by exact class can be told from one that
// accepts subclasses.
class SpecialElement : public RecordingElement {};

class UIManagerTest : public ::testing::Test, public TestSupport::SceneFixture {
protected:
    UIManagerTest() {
        manager = scene.CreateGameObject("UIManager")->AddComponent<UIManager>();
        start = Element("StartScreen");
        coins = Element("Coins");
        boosters = Element("Boosters");
        win = Element<SpecialElement>("WinScreen");
        lose = Element("LoseScreen");
        stray = Element("NotInAnyView");
        // The collection order the tests expect comes from this table: StartScreen, Coins,
        // Boosters, WinScreen, LoseScreen, with the repeats of Coins dropped. LoadingScreen has no
        // view and stray is in none.
        manager->_stateViews = {
            {"Start", UIState::Start, {start, coins}},
            {"ActionPhase", UIState::ActionPhase, {coins, boosters}},
            {"Finish", UIState::Finish, {win, coins}},
            {"Lose", UIState::Lose, {lose}},
        };
        manager->EnterStateEvent += [this](UIState s) { entered.push_back(UIStateName(s)); };
    }
    template <class T = RecordingElement>
    T* Element(const std::string& name) {
        T* e = scene.CreateGameObject(name)->AddComponent<T>();
        // Must be set before the first Show or Hide, because Note writes through it.
        e->log = &log;
        return e;
    }
    // Hands back the lines so far and leaves the log empty, so a check sees only what came after
    // the previous Take.
    Log Take() { return std::exchange(log, {}); }

    UIManager* manager;
    RecordingElement *start, *coins, *boosters, *lose, *stray;
    SpecialElement* win;
    Log log;
    Log entered;
};

TEST_F(UIManagerTest, InitSwitchesEveryNamedElementOffOnceAndEntersStart) {
    manager->Init();
    // Five lines for five elements: the two of the Start view are shown, then the other three are
    // hidden.
    EXPECT_EQ(Take(), (Log{"StartScreen:show next=Start current=Start", "Coins:show next=Start current=Start",
                           "Boosters:hide next=Start current=Start", "WinScreen:hide next=Start current=Start",
                           "LoseScreen:hide next=Start current=Start"}));
    EXPECT_TRUE(start->gameObject().activeSelf());
    for (UIElement* e : std::vector<UIElement*>{boosters, win, lose}) EXPECT_FALSE(e->gameObject().activeSelf());
    EXPECT_TRUE(stray->gameObject().activeSelf());  // never touched
    EXPECT_EQ(entered, Log{"Start"});
}

TEST_F(UIManagerTest, ChangingStateShowsInViewOrderThenHidesTheRestInCollectionOrder) {
    manager->Init();
    Take();
    manager->ChangeState(UIState::Finish);
    // Coins sits in both views: shown again, never hidden in between.
    EXPECT_EQ(Take(), (Log{"WinScreen:show next=Finish current=Start", "Coins:show next=Finish current=Start",
                           "StartScreen:hide next=Finish current=Start", "Boosters:hide next=Finish current=Start",
                           "LoseScreen:hide next=Finish current=Start"}));
    // Current read Start in all five lines above and reads Finish only now, so it is set after the
    // last Show and Hide.
    EXPECT_EQ(manager->CurrentState(), UIState::Finish);
    manager->ChangeState(UIState::Lose);
    EXPECT_EQ(Take()[0], "LoseScreen:show next=Lose current=Finish");
    EXPECT_EQ(manager->CurrentState(), UIState::Lose);
    EXPECT_EQ(entered, (Log{"Start", "Finish", "Lose"}));
}

TEST_F(UIManagerTest, EnteringTheCurrentStateAgainRunsTheWholeChange) {
    manager->Init();
    Take();
    manager->ChangeState(UIState::Start);
    // Two shows and three hides, as many as at Init: asking for the current state is no shortcut.
    EXPECT_EQ(Take().size(), 5u);
    EXPECT_EQ(entered, (Log{"Start", "Start"}));
}

TEST_F(UIManagerTest, AStateWithoutAViewShowsNothingAndKeepsTheCurrentState) {
    manager->Init();
    manager->ChangeState(UIState::ActionPhase);
    Take();
    manager->ChangeState(UIState::LoadingScreen);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(manager->CurrentState(), UIState::ActionPhase);
    // Next moves to the requested state even when no view answers to it, so next and current stay
    // apart after such a request.
    EXPECT_EQ(manager->NextState(), UIState::LoadingScreen);
    EXPECT_EQ(entered, (Log{"Start", "ActionPhase"}));
}

TEST_F(UIManagerTest, ElementByTypeMatchesTheExactClassOnly) {
    manager->Init();
    EXPECT_EQ(manager->ElementByType<SpecialElement>(), win);
    EXPECT_EQ(manager->ElementByType<RecordingElement>(), start);  // the first collected, not the subclass
    EXPECT_EQ(manager->ElementByType<UIElement>(), nullptr);
}

TEST_F(UIManagerTest, TheVisibilitySwitchFlipsTheMenuOpacity) {
    auto* group = start->gameObject().AddComponent<Engine::UI::CanvasGroup>();
    manager->_mainMenuCanvasGroup = group;
    // A start other than 0 or 1 tells the flip, 1 - 0.25 = 0.75 and back, from a switch that sets
    // 0 or 1.
    group->alpha = 0.25f;
    manager->SwitchUIVisibility();
    EXPECT_FLOAT_EQ(group->alpha, 0.75f);
    manager->SwitchUIVisibility();
    EXPECT_FLOAT_EQ(group->alpha, 0.25f);
}

}  // namespace
