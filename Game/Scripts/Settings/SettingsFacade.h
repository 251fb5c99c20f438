#pragma once
// The root settings asset: cheat-menu, presentation, camera and start-up
// tuning, loaded from "Settings/Settings Facade" (a JSON file under the
// assets folder) on first use.
//
// The file is checked whole when it loads: the first thing wrong is reported
// with the file, the JSON path and what was expected. The game loads it at
// start (LoadOrReport) and stops with that message before any window opens,
// so nothing later finds a field missing.
#include <iosfwd>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Game/Scripts/Settings/CameraSettings.h"
#include "Game/Scripts/Settings/CheatsSettings.h"
#include "Game/Scripts/Settings/JuiceSettings.h"
#include "Game/Scripts/Settings/StartupSettings.h"

class SettingsFacade {
public:
    static constexpr const char* kResourcePath = "Settings/Settings Facade";

    // The loaded asset, loading it when needed; null when it is missing or
    // invalid (every later call tries again).
    static const SettingsFacade* Instance();
    // Loads the asset now. On failure writes the one-line reason to `err`
    // and returns false.
    static bool LoadOrReport(std::ostream& err);
    // Loads the asset at the resource path; throws Engine::ResourceError.
    static std::shared_ptr<const SettingsFacade> LoadFacade();
    // Reads a settings document; `file` names it in messages.
    static std::shared_ptr<const SettingsFacade> FromJson(const nlohmann::json& doc, const std::string& file);
    // Forgets the loaded asset; the next Instance loads it again.
    static void Unload();

    const ::CheatsSettings& CheatsSettings() const { return _cheatsSettings; }
    const ::JuiceSettings& JuiceSettings() const { return _juiceSettings; }
    const ::CameraSettings& CameraSettings() const { return _cameraSettings; }
    const ::StartupSettings& StartupSettings() const { return _startupSettings; }

    // The presentation tuning of the loaded asset; the defaults when it is
    // missing, so a screen can always read its tuning.
    static const ::JuiceSettings& Juice();

private:
    ::CheatsSettings _cheatsSettings;
    ::JuiceSettings _juiceSettings;
    ::CameraSettings _cameraSettings;
    ::StartupSettings _startupSettings;

    static inline std::shared_ptr<const SettingsFacade> _instance;
};
