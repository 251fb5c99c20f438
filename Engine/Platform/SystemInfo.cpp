/*
 * One lazily filled record holds the machine's description, and getters and setters alike reach it
 * through Get. The first access fills in the desktop values; Reset only marks the record stale, so
 * the next access fills it again.
 */
#include "Engine/Platform/SystemInfo.h"

#include <SDL.h>

namespace Engine {

namespace {
struct Info {
    std::string os;
    std::string model;
    bool editor = false;
    bool ready = false;
};
Info& Get() {
    static Info info;
    // Setters pass through here too, so the defaults are in place before a value is set and can't
    // overwrite it afterwards.
    if (!info.ready) {
        info.os = std::string(SDL_GetPlatform()) + " desktop, API-33";
        info.model.clear();
        info.editor = false;
        info.ready = true;
    }
    return info;
}
}  // namespace

const std::string& SystemInfo::operatingSystem() { return Get().os; }
void SystemInfo::SetOperatingSystem(std::string d) { Get().os = std::move(d); }
const std::string& SystemInfo::deviceModel() { return Get().model; }
void SystemInfo::SetDeviceModel(std::string m) { Get().model = std::move(m); }
bool SystemInfo::isEditor() { return Get().editor; }
void SystemInfo::SetEditor(bool e) { Get().editor = e; }
void SystemInfo::Reset() { Get().ready = false; }

}  // namespace Engine
