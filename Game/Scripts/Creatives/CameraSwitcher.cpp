/*
 * Moves the camera rig between viewpoints on key presses, in developer mode only. Update chooses
 * the index, and EnableCamera turns it into a destination and a speed, with a negative index
 * standing for the level's play view.
 */
#include "Game/Scripts/Creatives/CameraSwitcher.h"

#include "Engine/Input/Input.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Scripts/Cheats/DeveloperMode.h"
#include "Game/Scripts/Core/CameraController.h"
#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Settings/SettingsFacade.h"

void CameraSwitcher::Update() {
    if (!DeveloperMode::IsOn()) return;
    const int count = static_cast<int>(_cameraLocations.size());
    if (Engine::Input::GetKeyDown(_previousCamera)) {
        if (count == 0) return;
        // From the initial -1 this reaches -2 and wraps, so the first press lands on the last
        // viewpoint; with three viewpoints, 0 also goes to 2.
        if (--_currentCameraIdx < 0) _currentCameraIdx = count - 1;
        EnableCamera(_currentCameraIdx);
    } else if (Engine::Input::GetKeyDown(_nextCamera)) {
        if (count == 0) return;
        _currentCameraIdx = (_currentCameraIdx + 1) % count;
        EnableCamera(_currentCameraIdx);
    } else if (Engine::Input::GetKeyDown(_defaultCamera)) {
        EnableCamera(-1);
    }
}

void CameraSwitcher::EnableCamera(int index) {
    CameraController* rig = CameraController::Instance.Get();
    if (!rig) return;
    const SettingsFacade* settings = SettingsFacade::Instance();
    const CameraSettings speeds = settings ? settings->CameraSettings() : CameraSettings{};
    if (index < 0) {
        GameManager* gm = GameManager::Instance.Get();
        Level* level = gm ? gm->CurLevel() : nullptr;
        Engine::Transform* play = level ? level->APCameraLocation() : nullptr;
        if (play) rig->SetDestination(play, speeds.FromApInitToApSpeed());
        return;
    }
    // A viewpoint whose object is gone sets no destination, though Update has already moved the
    // index, so the next press steps past it.
    if (Engine::GameObject* view = _cameraLocations[static_cast<size_t>(index)].Get())
        rig->SetDestination(&view->transform(), speeds.CameraSwitchSpeed());
}
