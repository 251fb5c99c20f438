#include "Engine/Platform/MainLoop.h"

#include <emscripten.h>

namespace Engine {

namespace {
std::function<bool()> gFrame;

void Step() {
    if (!gFrame()) emscripten_cancel_main_loop();
}
}  // namespace

void MainLoop::Run(const std::function<bool()>& frame, const std::function<void()>&) {
    gFrame = frame;
    // Frames at the display's rate. Simulating an endless loop keeps the
    // caller's stack, and so everything the frames use, alive; the page
    // ends the game, not a return from here.
    emscripten_set_main_loop(Step, 0, 1);
}

bool MainLoop::PacesItself() { return false; }

}  // namespace Engine
