#pragma once
// The game's screen element classes and button actions, by the names that
// screen data uses (see ScreenLayout). Registering twice is harmless.
namespace Commute {

class GameScreens {
public:
    static void Register();
};

}  // namespace Commute
