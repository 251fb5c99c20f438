/*
 * Polls the authored keys each frame, in developer mode only, and runs the matching actions.
 */
#include "Game/Scripts/Creatives/CustomHotkeys.h"

#include "Engine/Input/Input.h"
#include "Game/Scripts/Cheats/DeveloperMode.h"

void CustomHotkeys::Update() {
    if (!DeveloperMode::IsOn()) return;
    for (const auto& entry : _actions)
        if (Engine::Input::GetKeyDown(entry.Key) && entry.Action) entry.Action();
}
