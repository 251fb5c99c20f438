/*
 * Calls frames back to back; the one that returns false is not paced.
 */
#include "Engine/Platform/MainLoop.h"

namespace Engine {

void MainLoop::Run(const std::function<bool()>& frame, const std::function<void()>& pace) {
    while (frame()) pace();
}

bool MainLoop::PacesItself() { return true; }

}  // namespace Engine
