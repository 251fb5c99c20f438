/*
 * Loads the settings asset and holds it in the shared `_instance`. Instance loads on first need
 * and LoadOrReport loads at once; both go through LoadFacade, which reads the JSON and hands it to
 * FromJson, where each section parses its own node. A ResourceError from any of these steps
 * reaches the two callers, which turn it into null or a printed line.
 */
#include "Game/Scripts/Settings/SettingsFacade.h"

#include <ostream>

#include "Engine/Platform/JsonReader.h"
#include "Engine/Platform/Resources.h"

const SettingsFacade* SettingsFacade::Instance() {
    if (!_instance) {
        try {
            _instance = LoadFacade();
        } catch (const Engine::ResourceError&) {
            return nullptr;
        }
    }
    return _instance.get();
}

// The reference points into the held asset, so do not keep it across Unload or another load.
const ::JuiceSettings& SettingsFacade::Juice() {
    static const ::JuiceSettings defaults;
    const SettingsFacade* settings = Instance();
    return settings ? settings->_juiceSettings : defaults;
}

bool SettingsFacade::LoadOrReport(std::ostream& err) {
    try {
        // When LoadFacade throws, the assignment never happens and an asset loaded earlier stays
        // in place.
        _instance = LoadFacade();
        return true;
    } catch (const Engine::ResourceError& e) {
        err << "commute: cannot load the settings: " << e.what() << "\n";
        return false;
    }
}

std::shared_ptr<const SettingsFacade> SettingsFacade::LoadFacade() {
    auto doc = Engine::Resources::LoadJson(kResourcePath);
    return FromJson(doc, Engine::Resources::Path(kResourcePath, ".json").string());
}

std::shared_ptr<const SettingsFacade> SettingsFacade::FromJson(const nlohmann::json& doc, const std::string& file) {
    Engine::JsonReader root(doc, file);
    root.ExpectFields({"_cheatsSettings", "_juiceSettings", "_cameraSettings", "_startupSettings"});
    auto s = std::make_shared<SettingsFacade>();
    s->_cheatsSettings = ::CheatsSettings::FromJson(root["_cheatsSettings"]);
    s->_juiceSettings = ::JuiceSettings::FromJson(root["_juiceSettings"]);
    s->_cameraSettings = ::CameraSettings::FromJson(root["_cameraSettings"]);
    s->_startupSettings = ::StartupSettings::FromJson(root["_startupSettings"]);
    return s;
}

void SettingsFacade::Unload() { _instance.reset(); }
