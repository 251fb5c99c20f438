// The scene, palette and animation files. The first byte picks the reader,
// so one corpus and one run cover all three.
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Platform/JsonReader.h"
#include "Engine/Platform/JsonText.h"
#include "fuzz/FuzzTarget.h"
#include "Game/Scripts/Levels/BoardLayout.h"
#include "Game/Scripts/Palettes/PaletteHolder.h"

COMMUTE_FUZZ_TARGET({
    if (text.empty()) return 0;
    const char reader = text[0];
    const std::string_view rest = text.substr(1);
    Engine::JsonText::Failure failure;
    try {
        if (reader == 's') {
            BoardLayout::Parse(rest, "fuzz.json");
        } else if (auto doc = Engine::JsonText::Parse(rest, failure)) {
            if (reader == 'p')
                PaletteHolder::FromJson(Engine::JsonReader(*doc, "fuzz.json"), "fuzz");
            else
                Engine::AnimatorController::FromJson(*doc);
        }
    } catch (const ContentError&) {
    } catch (const Engine::ResourceError&) {
    } catch (const std::runtime_error&) {
        // The animation reader's own refusals.
    }
})
