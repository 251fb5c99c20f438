#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Game/Scripts/UI/BackAction.h"
#include "Game/Scripts/UI/KeyboardNavigator.h"

namespace {

using Engine::Vector2;

KeyboardNavigator::Target At(float x, float y) {
    KeyboardNavigator::Target t;
    t.rect = {x - 10, y - 10, 20, 20};
    t.press = {x, y};
    return t;
}

// Three cars in a row above four boosters, a restart button top left.
TEST(KeyboardNavigatorTest, ArrowsGoToTheNearestThingThatWay) {
    const std::vector<KeyboardNavigator::Target> targets{
        At(250, 590), At(310, 590), At(370, 590),                // 0-2: the cars
        At(90, 880), At(210, 880), At(330, 880), At(450, 880),  // 3-6: the boosters
        At(50, 60),                                              // 7: restart
    };
    struct Case {
        Vector2 from;
        Vector2 direction;
        std::optional<size_t> expected;
    };
    const std::vector<Case> cases{
        {{310, 590}, {-1, 0}, 0},             // the car beside, not a booster further off
        {{250, 590}, {-1, 0}, std::nullopt},  // nothing that way within reach
        {{250, 590}, {1, 0}, 1},
        {{310, 590}, {0, 1}, 5},              // down: the booster most nearly below
        {{90, 880}, {1, 0}, 4},
        {{90, 880}, {0, -1}, 0},              // up from a booster: back to the board
        {{250, 590}, {0, -1}, 7},
        {{450, 880}, {0, 1}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyboardNavigator::Next(targets, c.from, c.direction), c.expected)
            << "from " << c.from.x << "," << c.from.y << " towards " << c.direction.x << "," << c.direction.y;
}

TEST(BackActionTest, TheTopmostLayerClosesFirstAndOnlyWhatIsOpenCounts) {
    std::vector<std::string> closed;
    bool windowOpen = true, menuOpen = true;
    const int window = BackAction::Add(BackAction::kWindowLayer, [&] {
        if (!windowOpen) return false;
        windowOpen = false;
        closed.push_back("window");
        return true;
    });
    const int menu = BackAction::Add(BackAction::kMenuLayer, [&] {
        if (!menuOpen) return false;
        menuOpen = false;
        closed.push_back("menu");
        return true;
    });
    EXPECT_TRUE(BackAction::CloseTopmost());
    EXPECT_TRUE(BackAction::CloseTopmost());
    EXPECT_FALSE(BackAction::CloseTopmost());
    EXPECT_EQ(closed, (std::vector<std::string>{"menu", "window"}));
    BackAction::Remove(window);
    BackAction::Remove(menu);
    windowOpen = true;
    EXPECT_FALSE(BackAction::CloseTopmost());
}

}  // namespace
