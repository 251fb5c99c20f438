#pragma once
// Whether this run is a developer's: `commute --dev`, or the startup setting
// "developerMode". Only then does the game build the cheat menu and its open
// button and answer the developer keys (the road's M, R and U and the capture
// keys A, D, S and the hotkeys). A player's build never has it on, so one
// stray key cannot wipe saved progress.
class DeveloperMode {
public:
    static bool IsOn() { return on_; }
    static void Set(bool on) { on_ = on; }

private:
    static inline bool on_ = false;
};
