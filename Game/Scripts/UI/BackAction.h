#pragma once
// What Escape (or a game controller's B) does first: close the topmost thing
// that can be closed. Windows and menus that can be closed add a handler
// while they exist; a handler closes its window when it is open and says so.
// Handlers of a higher layer are asked first, as they are drawn over the
// lower ones; within a layer the newest is asked first.
#include <functional>

class BackAction {
public:
    using Handler = std::function<bool()>;  // true: it closed something

    static constexpr int kWindowLayer = 10;   // the settings window
    static constexpr int kPromptLayer = 50;   // the quit prompt
    static constexpr int kMenuLayer = 100;    // the developers' cheat menu

    // An id for Remove.
    static int Add(int layer, Handler handler);
    static void Remove(int id);
    // True when a handler closed something.
    static bool CloseTopmost();
};
