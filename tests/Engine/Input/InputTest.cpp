/*
 * Checks how Input turns a queue of raw events into state that holds for one frame. Tests queue
 * events on the scripted backend, call Input::BeginFrame and then read the state. A press and its
 * release never share a frame: the release, and whatever was queued behind it, waits for the next
 * one, so a fast tap is not lost. The same rule is tried on mouse, keys, touches and pad buttons.
 * Input is static, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/Input/ScriptedInputBackend.h"

using namespace Engine;

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Input::SetBackend(&script);
    }
    // Runs before the script member is destroyed, so Input lets go of the backend while it still
    // exists.
    void TearDown() override { Input::Reset(); }
    ScriptedInputBackend script;
};

// One letter a frame for one switch: D went down, U went up, H held, - idle.
std::string PointerState() {
    // Down and up in the same frame would give a question mark, which no expected string contains,
    // so the case fails visibly.
    if (Input::GetMouseButtonDown(0)) return Input::GetMouseButtonUp(0) ? "?" : "D";
    if (Input::GetMouseButtonUp(0)) return "U";
    return Input::GetMouseButton(0) ? "H" : "-";
}
std::string KeyState(KeyCode k) {
    if (Input::GetKeyDown(k)) return Input::GetKeyUp(k) ? "?" : "D";
    if (Input::GetKeyUp(k)) return "U";
    return Input::GetKey(k) ? "H" : "-";
}

struct SwitchCase {
    // Also becomes part of the test's name, where GoogleTest allows only letters, digits and
    // underscores.
    const char* name;
    // What the script queues before each frame ('p' press, 'r' release).
    std::vector<std::string> frames;
    // Needs as many letters as frames has entries, since each entry is followed by one BeginFrame.
    std::string expected;  // one letter a frame, see PointerState
};
// GoogleTest finds this by its name and prints the case name instead of the raw bytes of the
// struct.
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class PointerSequence : public InputTest, public ::testing::WithParamInterface<SwitchCase> {};

// The same script drives the left mouse button and the space key side by side, and both must give
// the same letters, so the two paths cannot drift apart.
TEST_P(PointerSequence, EveryChangeIsSeenOnceInOrder) {
    const SwitchCase& c = GetParam();
    std::string seenPointer, seenKey;
    for (const std::string& frame : c.frames) {
        for (char ev : frame) {
            if (ev == 'p') {
                script.Press({1, 1});
                script.KeyDown(KeyCode::Space);
            } else {
                script.Release({1, 1});
                script.KeyUp(KeyCode::Space);
            }
        }
        // A whole entry is queued before the frame begins, so the events in it compete for a
        // single frame.
        Input::BeginFrame();
        seenPointer += PointerState();
        seenKey += KeyState(KeyCode::Space);
    }
    EXPECT_EQ(seenPointer, c.expected);
    EXPECT_EQ(seenKey, c.expected);
}

// The empty entries at the end give the queue time to drain. With "prpr" the first frame takes
// only the press, and the other three changes follow one a frame: D, U, D, U, then idle. With
// "pr", "pr" the second tap is queued behind the first one's release, which gives the same
// letters. A press of a switch that is already down, or a release of one that is up, changes
// nothing and shows as H or -.
INSTANTIATE_TEST_SUITE_P(
    Input, PointerSequence,
    ::testing::Values(SwitchCase{"HeldOverFrames", {"p", "", "", "r", ""}, "DHHU-"},
                      SwitchCase{"TapWithinOneFrame", {"pr", "", ""}, "DU-"},
                      SwitchCase{"TwoTapsWithinOneFrame", {"prpr", "", "", "", ""}, "DUDU-"},
                      SwitchCase{"ReleaseAndPressAgainWithinOneFrame", {"p", "rp", "", ""}, "DUDH"},
                      SwitchCase{"RepeatedPressIsNotANewPress", {"p", "p", "r"}, "DHU"},
                      SwitchCase{"ReleaseWithoutPressIsIgnored", {"r", "", "p"}, "--D"},
                      SwitchCase{"TapWhileLaterTapQueued", {"pr", "pr", "", "", ""}, "DUDU-"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, PressIsSeenWhereItHappenedAndReleaseWhereItEnded) {
    script.Press({10, 20});
    script.MoveTo({30, 40});
    script.Release({50, 60});
    // The frame stops at the press, so the move behind it does not shift the position a click
    // handler reads. The move and the release follow in the next frame, which ends at (50, 60).
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(10, 20));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(50, 60));
}

// Moves alone do not hold up the queue: both are taken in one frame and the last one wins.
TEST_F(InputTest, MovesWithoutButtonsUpdateThePositionAtOnce) {
    script.MoveTo({3, 4});
    script.MoveTo({5, 6});
    Input::BeginFrame();
    EXPECT_EQ(Input::mousePosition(), Vector2(5, 6));
    EXPECT_FALSE(Input::anyKeyDown());
}

TEST_F(InputTest, ButtonsAndKeysAreIndependent) {
    script.Press({0, 0}, 1);
    script.KeyDown(KeyCode::M);
    // The press and the key belong to different switches, so neither makes the other wait for a
    // later frame.
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::M));
    EXPECT_FALSE(Input::GetKey(KeyCode::R));
    EXPECT_TRUE(Input::anyKeyDown());
    Input::BeginFrame();
    // Both are still held, but nothing went down in this frame.
    EXPECT_FALSE(Input::anyKeyDown());
    EXPECT_TRUE(Input::anyKey());
    EXPECT_TRUE(Input::GetKey(KeyCode::M));
    // A button that was not pressed and a key code below zero both read as not held.
    EXPECT_FALSE(Input::GetMouseButtonDown(7));
    EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(-3)));
}

TEST_F(InputTest, ResetForgetsHeldStateAndQueuedEvents) {
    script.Tap({1, 1});
    Input::BeginFrame();  // the release is still waiting
    Input::Reset();
    Input::SetBackend(&script);
    // A press that survived the reset would read as held here, and a leftover release as an up.
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, DestroyedBackendDetachesItself) {
    auto temp = std::make_unique<ScriptedInputBackend>();
    Input::SetBackend(temp.get());
    // The event is still unread when the backend is destroyed, and must be lost with it.
    temp->KeyDown(KeyCode::A);
    temp.reset();
    EXPECT_EQ(Input::backend(), nullptr);
    Input::BeginFrame();  // would read freed memory under the sanitizers
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

// Touches ---------------------------------------------------------------

std::string Phases() {
    // Writes the finger id and a phase letter for each touch, in the order Input lists them, such
    // as "0E 1B"; a single dash means no touches.
    std::string s;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch t = Input::GetTouch(i);
        // Indexed by the numeric value of the phase, so the letters must keep the order of the
        // TouchPhase enum.
        static const char* names[] = {"B", "M", "S", "E", "C"};
        s += std::to_string(t.fingerId) + names[static_cast<int>(t.phase)] + " ";
    }
    return s.empty() ? "-" : s.substr(0, s.size() - 1);
}

TEST_F(InputTest, OneFingerGoesThroughEveryPhase) {
    // Each entry is what happens before a frame and what that frame must report. An ended touch is
    // still listed for one frame, so that its end can be seen, and is gone in the next.
    std::vector<std::pair<std::function<void()>, std::string>> frames = {
        {[&] { script.TouchBegin(0, {100, 100}); }, "0B"},
        {[] {}, "0S"},
        {[&] { script.TouchMove(0, {110, 95}); }, "0M"},
        {[] {}, "0S"},
        {[&] { script.TouchEnd(0, {120, 90}); }, "0E"},
        {[] {}, "-"},
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        frames[i].first();
        Input::BeginFrame();
        EXPECT_EQ(Phases(), frames[i].second) << "frame " << i;
        if (i == 2) {
            EXPECT_EQ(Input::GetTouch(0).position, Vector2(110, 95));
            // The delta is measured from the last frame's position: 110 - 100 = 10 and 95 - 100 =
            // -5.
            EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, -5));
        }
        // A finger that rests has no delta; the one of the frame before must not stay behind.
        if (i == 3) EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
    }
}

TEST_F(InputTest, ShortTouchesAndSeveralFingers) {
    script.TouchBegin(0, {1, 1});
    script.TouchEnd(0, {1, 1});  // within the same frame: not lost
    script.TouchBegin(1, {5, 5});
    Input::BeginFrame();
    // The end of finger 0 cannot share a frame with its beginning, and finger 1, queued behind it,
    // waits too, which keeps the events in order.
    EXPECT_EQ(Phases(), "0B");
    Input::BeginFrame();
    EXPECT_EQ(Phases(), "0E 1B");
    script.TouchMove(1, {6, 5});
    script.TouchMove(1, {8, 5});  // moves within a frame add up
    script.TouchBegin(2, {9, 9});
    Input::BeginFrame();
    EXPECT_EQ(Phases(), "1M 2B");
    // The index counts listed touches and is not a finger id: finger 0 is gone, so finger 1 is now
    // at 0. It went from 5 over 6 to 8, which adds up to 3.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(3, 0));
    script.TouchCancel(1, {8, 5});
    Input::BeginFrame();
    EXPECT_EQ(Phases(), "1C 2S");
    Input::BeginFrame();
    EXPECT_EQ(Phases(), "2S");
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range reads a default touch
}

TEST(KeyCodeNames, EveryKeyHasAUniqueNameThatParsesBack) {
    for (int i = 1; i < kKeyCodeCount; ++i) {
        const auto key = static_cast<KeyCode>(i);
        const std::string name(KeyName(key));
        ASSERT_FALSE(name.empty());
        // If two keys shared a name, it could parse back to only one of them and the other would
        // fail here.
        EXPECT_EQ(ParseKeyCode(name), key) << name;
    }
}

TEST(KeyCodeNames, NamesUsedByScriptsAndSettings) {
    struct Case {
        const char* text;
        // Lower-case "m" and "escape" are accepted too, while "None", the empty text and near
        // misses such as "Spacebar" give no key at all.
        std::optional<KeyCode> key;
    } cases[] = {{"A", KeyCode::A},         {"m", KeyCode::M},           {"Space", KeyCode::Space},
                 {"escape", KeyCode::Escape}, {"F1", KeyCode::F1},       {"F12", KeyCode::F12},
                 {"BackQuote", KeyCode::BackQuote}, {"Alpha0", KeyCode::Alpha0}, {"Alpha9", KeyCode::Alpha9},
                 {"LeftShift", KeyCode::LeftShift}, {"None", std::nullopt}, {"", std::nullopt},
                 {"F13", std::nullopt}, {"Spacebar", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(ParseKeyCode(c.text), c.key) << c.text;
    EXPECT_EQ(KeyName(KeyCode::Z), "Z");
    EXPECT_EQ(KeyName(KeyCode::Return), "Return");
}

}  // namespace

namespace {

TEST_F(InputTest, PadButtonsChangeOnceAFrameLikeKeys) {
    script.PadDown(PadButton::A);
    script.PadUp(PadButton::A);
    script.PadDown(PadButton::DPadLeft);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPadButtonDown(PadButton::A));
    EXPECT_TRUE(Input::anyKeyDown());
    // The release waits a frame, and what was queued after it with it.
    EXPECT_FALSE(Input::GetPadButton(PadButton::DPadLeft));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPadButtonUp(PadButton::A));
    EXPECT_TRUE(Input::GetPadButtonDown(PadButton::DPadLeft));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPadButton(PadButton::DPadLeft));
    EXPECT_FALSE(Input::GetPadButtonDown(PadButton::DPadLeft));
}

// A tap the game makes for a key press takes the pointer's path, but is not
// the player using the mouse.
TEST_F(InputTest, InjectedTapsPressAndReleaseWithoutCountingAsPointerUse) {
    Input::InjectTap({40, 50});
    // Like a real tap, the injected one is spread over two frames: the press here, the release in
    // the next.
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(40, 50));
    EXPECT_FALSE(Input::pointerUsedThisFrame());
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::pointerUsedThisFrame());

    // A real move counts as use even when no button is down.
    script.MoveTo({41, 50});
    Input::BeginFrame();
    EXPECT_TRUE(Input::pointerUsedThisFrame());
    script.TouchBegin(0, {10, 10});
    Input::BeginFrame();
    EXPECT_TRUE(Input::pointerUsedThisFrame());
    // The finger is still down, but a frame without new pointer events does not count as use.
    Input::BeginFrame();
    EXPECT_FALSE(Input::pointerUsedThisFrame());
}

}  // namespace
