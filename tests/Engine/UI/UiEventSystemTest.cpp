/*
 * Feeds pointer samples to UiEventSystem frame by frame and checks which handlers hear of them and
 * in what order. The fixture stacks a button with an icon over a backdrop, and their handlers
 * append "name:event" strings to one shared log, which the tests compare or count. Run turns steps
 * into samples through SampleFor and passes them to Process, so hover and press state carries over
 * from one Run to the next. Slider and toggle tests add their own widgets on top, and the last
 * test goes through Input with a scripted backend instead of handing samples over directly.
 */
#include <gtest/gtest.h>

#include "Engine/Input/Input.h"
#include "Engine/Input/ScriptedInputBackend.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UiHitTest.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/PressRelay.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UiEventSystem.h"
#include "tests/Engine/UI/UiTestSupport.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

using Log = std::vector<std::string>;

// Supplies the enter notifications, which Listen does not take from PressRelay. The log pointer
// must be set before the first event, since the handler uses it unchecked.
class HoverRecorder : public Component, public IPointerEnterHandler {
public:
    Log* log = nullptr;
    void OnPointerEnter(const PointerEventData&) override { log->push_back(name() + ":enter"); }
};

// One frame of pointer input.
struct PointerStep {
    enum Kind { Down, Move, Up } kind;
    Vector2 at;
};
// A press counts as both down and held, a move as held alone, and a release as up alone. A Move
// step is therefore a drag with the pointer held, even when no Down came before it.
PointerSample SampleFor(const PointerStep& s) {
    PointerSample p;
    p.position = s.at;
    p.down = s.kind == PointerStep::Down;
    p.held = s.kind != PointerStep::Up;
    p.up = s.kind == PointerStep::Up;
    return p;
}

class UiEventSystemTest : public ::testing::Test, public TestSupport::UiFixture {
protected:
    // A button 100 x 50 px at the window's centre with an icon on its left
    // half, over a full-window backdrop that also listens.
    UiEventSystemTest() {
        // The backdrop is created first, so it is the earlier sibling and lies under the button.
        backdrop = Panel("backdrop", {0, 0}, {1080, 1920});
        Listen(backdrop->gameObject());
        button = Panel("button", {0, 0}, {200, 100});
        Listen(button->gameObject());
        button->gameObject().AddComponent<Button>()->onClick += [this] { log.push_back("button:click"); };
        // Has no listeners of its own, so a press on it has to travel up to the button to be
        // noticed. It covers x 220 to 270 in the window, the button 220 to 320.
        icon = Panel("icon", {-50, 0}, {100, 100}, &button->gameObject());
    }
    void Listen(GameObject& g) {
        auto* relay = g.AddComponent<PressRelay>();
        // The name is copied into the handlers, so they do not depend on a local that is gone when
        // they run.
        std::string n = g.name();
        relay->onPointerDown += [this, n](const PointerEventData&) { log.push_back(n + ":down"); };
        relay->onPointerUp += [this, n](const PointerEventData&) { log.push_back(n + ":up"); };
        relay->onPointerExit += [this, n](const PointerEventData&) { log.push_back(n + ":exit"); };
        g.AddComponent<HoverRecorder>()->log = &log;
    }
    void Run(const std::vector<PointerStep>& steps) {
        for (const PointerStep& s : steps) events.Process(scene, SampleFor(s));
    }
    Log ButtonEvents() const {
        Log out;
        // rfind with position 0 matches at the very start only, and substr(7) cuts off the seven
        // characters of "button:". What the backdrop logged is left out.
        for (const auto& e : log)
            if (e.rfind("button:", 0) == 0) out.push_back(e.substr(7));
        return out;
    }

    UiEventSystem events;
    Log log;
    Image* backdrop;
    Image* button;
    Image* icon;
    // Lies on the button's right half, clear of the icon, whereas onIcon is the icon's centre. The
    // third point, off, hits the backdrop alone.
    const Vector2 on{290, 480};
    const Vector2 onIcon{245, 480};
    const Vector2 off{50, 50};
};

TEST_F(UiEventSystemTest, PressReleaseAndLeaveSequences) {
    struct Case {
        const char* what;
        std::vector<PointerStep> steps;
        Log expected;  // the button's notifications
    };
    // A click needs both the press and the release on the button, but leaving in between does not
    // spoil it. The release goes to whatever took the press, which is why sliding off still ends
    // with "up" and a press begun outside gives the button no "up".
    const Case cases[] = {
        {"tap", {{PointerStep::Down, {290, 480}}, {PointerStep::Up, {290, 480}}}, {"enter", "down", "up", "click"}},
        {"slide off, release outside",
         {{PointerStep::Down, {290, 480}}, {PointerStep::Move, {50, 50}}, {PointerStep::Up, {50, 50}}},
         {"enter", "down", "exit", "up"}},
        {"slide off and back, release over it",
         {{PointerStep::Down, {290, 480}}, {PointerStep::Move, {50, 50}}, {PointerStep::Move, {300, 490}}, {PointerStep::Up, {300, 490}}},
         {"enter", "down", "exit", "enter", "up", "click"}},
        {"press outside, release over it",
         {{PointerStep::Down, {50, 50}}, {PointerStep::Move, {290, 480}}, {PointerStep::Up, {290, 480}}},
         {"enter"}},
        {"press on the icon goes to the button", {{PointerStep::Down, {245, 480}}, {PointerStep::Up, {245, 480}}},
         {"enter", "down", "up", "click"}},
        {"release without a press", {{PointerStep::Move, {290, 480}}, {PointerStep::Up, {290, 480}}}, {"enter"}},
    };
    for (const Case& c : cases) {
        log.clear();
        // Forgets the press and hover of the previous case, which would otherwise carry over
        // because all cases share one event system.
        events.Reset();
        // Placing the pointer on the backdrop first makes the button's "enter" part of the case
        // itself. The clear that follows drops what this move logged.
        events.Process(scene, {off, false, false, false, true});  // start away from the button
        log.clear();
        Run(c.steps);
        EXPECT_EQ(ButtonEvents(), c.expected) << c.what;
    }
}

TEST_F(UiEventSystemTest, TheTopmostCatcherTakesThePressAndBlocksWhatLiesBelow) {
    Run({{PointerStep::Down, on}, {PointerStep::Up, on}});
    EXPECT_EQ(std::count(log.begin(), log.end(), "backdrop:down"), 0);
    log.clear();
    Run({{PointerStep::Down, off}, {PointerStep::Up, off}});
    // The pointer was left over the button by the first tap, so its exit comes first, then the
    // backdrop's enter, and the press after both.
    EXPECT_EQ(log, (Log{"button:exit", "backdrop:enter", "backdrop:down", "backdrop:up"}));
}

TEST_F(UiEventSystemTest, AButtonThatCannotBeUsedStillCatchesThePress) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"not interactable", [this] { button->GetComponent<Button>()->interactable = false; }},
        {"group not interactable", [this] { button->gameObject().AddComponent<CanvasGroup>()->interactable = false; }},
    };
    for (const Case& c : cases) {
        log.clear();
        c.change();
        Run({{PointerStep::Down, on}, {PointerStep::Up, on}});
        EXPECT_EQ(std::count(log.begin(), log.end(), "button:click"), 0) << c.what;
        EXPECT_EQ(std::count(log.begin(), log.end(), "backdrop:down"), 0) << c.what;
        // Undo for the next case.
        button->GetComponent<Button>()->interactable = true;
        // The group exists from the second case on, hence the null check. Without the undo, one
        // case's change could hide that another has no effect.
        if (auto* g = button->GetComponent<CanvasGroup>()) g->interactable = true;
    }
}

TEST_F(UiEventSystemTest, AButtonSwitchedOffDuringThePressHearsNothingMore) {
    Run({{PointerStep::Down, on}});
    // Switched off between press and release: neither "up" nor "exit" may follow, and the event
    // system must still let go of the press once the pointer is released.
    button->gameObject().SetActive(false);
    Run({{PointerStep::Up, on}});
    EXPECT_EQ(ButtonEvents(), (Log{"enter", "down"}));
    EXPECT_FALSE(events.pressing());
}

TEST_F(UiEventSystemTest, ClickHandlersMaySwitchOffTheirOwnScreen) {
    // The click hides the button's parent; the release must not reach a
    // handler of the hidden screen afterwards, nor crash on it.
    button->GetComponent<Button>()->onClick += [this] { button->gameObject().SetActive(false); };
    // The first tap clicks and switches the button off. The second, at the same point, must then
    // fall through to the backdrop, which accounts for its single "down".
    Run({{PointerStep::Down, on}, {PointerStep::Up, on}, {PointerStep::Down, on}, {PointerStep::Up, on}});
    EXPECT_EQ(std::count(log.begin(), log.end(), "button:click"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "backdrop:down"), 1);
}

TEST_F(UiEventSystemTest, SlidersFollowPressAndDrag) {
    // A 400 x 40 px track centred at (270, 700); the fill stretches from its left edge.
    RectTransform* track = Widget("track", nullptr, {.5f, .5f}, {.5f, .5f}, {0, -440}, {800, 80});
    track->gameObject().AddComponent<Image>();
    // Anchored to the track's left edge at full height with no size of its own, so its width comes
    // from anchorMax.x alone, which the slider drives.
    RectTransform* fill = Widget("fill", &track->gameObject(), {0, 0}, {0, 1}, {0, 0}, {0, 0});
    Slider* slider = track->gameObject().AddComponent<Slider>();
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    slider->fillRect = fill;
    std::vector<float> changes;
    slider->onValueChanged += [&](float v) { changes.push_back(v); };

    // The track runs from x 70 to 470, so 80 px along is 80 / 400 = 0.2 of the range 0 to 10,
    // which gives 2.
    Run({{PointerStep::Down, {70 + 80, 700}}});  // a fifth along
    EXPECT_EQ(slider->value(), 2);
    // 300 / 400 of the range is 7.5, rounded to 8. At x 900 the pointer is far past the end, yet
    // the drag still counts and the value stops at the maximum of 10.
    Run({{PointerStep::Move, {70 + 300, 700}} /* 7.5 rounds up */, {PointerStep::Move, {900, 700}}, {PointerStep::Up, {900, 700}}});
    EXPECT_EQ(slider->value(), 10);
    EXPECT_EQ(changes, (std::vector<float>{2, 8, 10}));
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 1);
    // Half the range fills half of the 400 px track. The fill follows this setter too, but no
    // fourth change is reported.
    slider->SetValueWithoutNotify(5);
    EXPECT_FLOAT_EQ(fill->windowRect().width, 200);
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(UiEventSystemTest, TogglesFlipOnClickAndShowTheirMark) {
    Image* box = Panel("box", {0, 400}, {100, 100});
    Image* mark = Panel("mark", {0, 0}, {60, 60}, &box->gameObject());
    // Keeps the mark from catching the pointer, so the box that carries the toggle is what gets
    // hit.
    mark->raycastTarget = false;
    Toggle* toggle = box->gameObject().AddComponent<Toggle>();
    toggle->graphic = mark;
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(mark->enabled());
    std::vector<bool> changes;
    toggle->onValueChanged += [&](bool v) { changes.push_back(v); };

    Vector2 at = box->GetComponent<RectTransform>()->windowCenter();
    Run({{PointerStep::Down, at}, {PointerStep::Up, at}});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(mark->enabled());
    // The press is released off the box, so the toggle stays on. The next full tap turns it off,
    // which is why just two changes are recorded.
    Run({{PointerStep::Down, at}, {PointerStep::Move, off}, {PointerStep::Up, off}});  // no click
    Run({{PointerStep::Down, at}, {PointerStep::Up, at}});
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

}  // namespace

namespace {

TEST(UiInputPathTest, ClickingANamedElementThroughScriptedInputPressesIt) {
    TestSupport::UiFixture ui({540, 1260});
    // Input is static and outlives the test, so it is reset before and after use.
    Engine::Input::Reset();
    Engine::ScriptedInputBackend backend;
    Engine::Input::SetBackend(&backend);
    Image* button = ui.Panel("PlayButton", {0, -600}, {400, 160});
    int clicks = 0;
    button->gameObject().AddComponent<Button>()->onClick += [&] { ++clicks; };
    ui.Panel("Cover", {0, 0}, {400, 160});  // elsewhere; must not take the tap

    std::optional<Vector2> at = UiHitTest::FindVisibleElementCenter(ui.scene, "PlayButton");
    ASSERT_TRUE(at);
    backend.Tap(*at);
    UiEventSystem events;
    // The scripted tap is played out over several frames, with BeginFrame ahead of ProcessInput in
    // each. Checking the count after all three also shows that the tap does not click twice.
    for (int frame = 0; frame < 3; ++frame) {
        Engine::Input::BeginFrame();
        events.ProcessInput(ui.scene);
    }
    EXPECT_EQ(clicks, 1);
    Engine::Input::Reset();
}

}  // namespace
