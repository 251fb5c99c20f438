#pragma once
// What the game may ask about the machine it runs on. Every value can be set,
// so a test can pretend to be a given phone.
#include <string>

namespace Engine {

class SystemInfo {
public:
    // A phone's description carries its system level as "API-" and the
    // number; the desktop build describes itself with a level that has
    // amplitude effects, since the controller rumble can play them.
    static const std::string& operatingSystem();
    static void SetOperatingSystem(std::string description);
    // The maker's model identifier; empty on the desktop.
    static const std::string& deviceModel();
    static void SetDeviceModel(std::string model);
    // True inside an authoring tool, where nothing reaches device hardware.
    static bool isEditor();
    static void SetEditor(bool editor);
    // Back to what the machine itself reports.
    static void Reset();
};

}  // namespace Engine
