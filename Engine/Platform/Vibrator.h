#pragma once
// The process's vibrator service. The desktop build's is the controller
// rumble; tests install a recording one. A null service means the system has
// no vibrator at all.
#include <memory>

#include "Engine/Platform/VibratorBridge.h"

namespace Engine {

class Vibrator {
public:
    static VibratorBridge* Service();
    static void SetService(std::unique_ptr<VibratorBridge> service);
    // Removes the service: the system has no vibrator.
    static void RemoveService();
    // Once a frame, on the main thread: lets timed patterns move on.
    static void Update();
};

}  // namespace Engine
