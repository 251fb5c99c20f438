#pragma once
// Who calls the frames. On the desktop the game calls them itself, one after
// the other, and may wait between them to hold its frame rate. In the browser
// the page calls one frame per display refresh and nothing may block: the
// waits are left out, and Run hands control to the page and never returns.
#include <functional>

namespace Engine {

class MainLoop {
public:
    // Runs `frame` until it returns false. Where the game paces itself,
    // `pace` runs after each frame: it waits until the next one is due and
    // shows the one just drawn.
    static void Run(const std::function<bool()>& frame, const std::function<void()>& pace);
    // False where the page calls the frames at the display's rate and shows
    // each one when it returns.
    static bool PacesItself();
};

}  // namespace Engine
