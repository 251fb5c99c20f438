// The play screen's small widgets: the chasing slider, the fly text, the
// skin button and the on-screen stick.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Engine/Animation/Animator.h"
#include "Engine/Platform/JsonReader.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Slider.h"
#include "Game/Scenes/HudElements.h"
#include "Game/Scripts/UI/UIButtonSkin.h"
#include "Game/Scripts/UI/UIControls.h"
#include "Game/Scripts/UI/UIFlyText.h"
#include "Game/Scripts/UI/UIProgress.h"
#include "Game/Scripts/UI/UiKit.h"
#include "tests/Game/UI/ScreenSupport.h"

using Commute::HudElements;

namespace {

struct SmallWidgetsTest : ::testing::Test, TestSupport::ShippedScreens {};

TEST_F(SmallWidgetsTest, TheSliderClosesFifteenPercentOfTheGapUntilHalfAUnitThenJumps) {
    auto* progress = UiKit::Box("Progress", canvasObject, UiKit::Place::Fill())->AddComponent<UIProgress>();
    auto* slider = UiKit::Box("Slider", &progress->gameObject(), UiKit::Place::Fill())->AddComponent<Engine::UI::Slider>();
    slider->maxValue = 20;
    progress->_slider = slider;
    progress->Show();
    progress->UpdateProg(10);
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 1.5f);
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 2.775f);
    Advance(2);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    progress->UpdateProg(3);  // below: at once
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 3);
}

TEST_F(SmallWidgetsTest, TheFlyTextWaitsHiddenAndFliesOnEachPlay) {
    nlohmann::json data = nlohmann::json::parse(R"({"text": "Last free spot!"})");
    UIFlyText* fly = nullptr;
    Build([&](Engine::GameObject& root) {
        fly = HudElements::BuildFlyText(*UiKit::Box("FlyText", &root, UiKit::Place::Center({}, {560, 120})),
                                        Engine::JsonReader(data, "screens.json"));
    });
    // Show only readies the widget: the animated child stays switched off until Play.
    fly->Show();
    EXPECT_FALSE(fly->_animator->gameObject().activeSelf());
    // The second round proves that Play restarts a flight that has already ended and faded to 0.
    for (int i = 0; i < 2; ++i) {
        fly->Play();
        EXPECT_TRUE(fly->_animator->IsInState(UIFlyText::kState));
        Advance(0.5);
        EXPECT_EQ(Engine::UI::CanvasGroup::EffectiveAlpha(fly->_animator->gameObject()), 1);
        Advance(1.5);
        EXPECT_EQ(Engine::UI::CanvasGroup::EffectiveAlpha(fly->_animator->gameObject()), 0);
    }
}

TEST_F(SmallWidgetsTest, TheSkinButtonTicksMediumOnClick) {
    auto* skin = UiKit::Box("Skin", canvasObject, UiKit::Place::Fill())->AddComponent<UIButtonSkin>();
    // The count is compared with an earlier reading, so only calls made by the click matter.
    const size_t before = haptics();
    skin->OnBtnClick();
    EXPECT_EQ(haptics(), before + 1);
}

TEST_F(SmallWidgetsTest, TheStickPointsFromItsCentreToTheFingerAtMostOneUnitLong) {
    auto* controls = UiKit::Box("Controls", canvasObject, UiKit::Place::Fill())->AddComponent<UIControls>();
    Engine::GameObject* stick = UiKit::Box("Stick", &controls->gameObject(), UiKit::Place::Center({}, {400, 400}));
    UiKit::Fill(stick, UiKit::kWhite, 200, true);
    controls->_joystick = stick->AddComponent<OnScreenStick>();
    // The pointer works in window coordinates, so the centre is taken from the window rectangle
    // and not from the 400-unit layout size.
    const Engine::Vector2 centre = stick->GetComponent<Engine::UI::RectTransform>()->windowRect().center();
    pointer.Press(centre);
    Frame();
    EXPECT_EQ(controls->GetDir(), (Engine::Vector3{0, 0, 0}));
    // An offset of 50 reads as 0.5, so 100 is full deflection.
    pointer.MoveTo(centre + Engine::Vector2{50, 0});  // half way to the edge, to the right
    Frame();
    EXPECT_NEAR(controls->GetDir().x, 0.5f, 1e-3f);
    // Unclamped, 400 would read as 4. Window y grows downward while the direction's y grows
    // upward, so -400 comes out as +1.
    pointer.MoveTo(centre + Engine::Vector2{0, -400});  // far above
    Frame();
    EXPECT_NEAR(controls->GetDir().y, 1, 1e-3f);
    // Letting go resets the direction to zero.
    pointer.Release(centre);
    Frame();
    EXPECT_EQ(controls->GetDir(), (Engine::Vector3{0, 0, 0}));
}

}  // namespace
