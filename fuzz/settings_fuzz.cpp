// The settings asset, with the sound profiles it names read from the shipped assets.
#include "Engine/Platform/JsonText.h"
#include "Engine/Platform/Resources.h"
#include "fuzz/FuzzTarget.h"
#include "Game/Scripts/Settings/SettingsFacade.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Resources::SetRoot(COMMUTE_ASSETS_DIR);
    return 0;
}

COMMUTE_FUZZ_TARGET({
    Engine::JsonText::Failure failure;
    if (auto doc = Engine::JsonText::Parse(text, failure)) try {
            SettingsFacade::FromJson(*doc, "fuzz.json");
        } catch (const Engine::ResourceError&) {
        }
})
