#pragma once
// The state dump's sections of the game scene besides the board's and the
// play screen's: "uiState" (the screen state shown), "boosters" (the uses
// held of each), "road" (the start screen's road: shown, the follower's
// point and percent, the reached nodes, moving), "settings" (the settings
// window and the switches), "desktop" (the keyboard highlight, the quit
// question, full screen) and "level" (the level being played).
namespace Commute {

class GameState {
public:
    static void Register();
};

}  // namespace Commute
