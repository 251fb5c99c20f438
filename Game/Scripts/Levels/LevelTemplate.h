#pragma once
// A level file as a level template: cloning it builds the board (LevelBuilder)
// under a root that carries the configured Level, the queues' parent and the
// two camera locations. Camera locations that the file leaves out are laid
// out so the whole board and everything named in the stage fits the screen.
#include <memory>
#include <vector>

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Math/Math.h"
#include "Engine/Scene/Scene.h"
#include "Game/Scripts/Levels/LevelFile.h"
#include "Game/Scripts/Levels/QueueBuilder.h"
#include "Game/Scripts/Levels/VehicleModels.h"

class Level;

class LevelTemplate {
public:
    // The world the level is played in, for the automatic camera locations.
    struct Stage {
        // Move the board sideways so its columns are centred on x = 0 (the
        // game scene's tray and road are laid out around that line).
        bool centreBoard = true;
        // World points that must be in view besides the board (tray, road).
        std::vector<Engine::Vector3> keepInView;
        float fieldOfView = 50.0f;
        Engine::Vector3 playEuler{62, 0, 0};
        // How much further back the camera starts when play begins.
        float initBackOff = 0.0f;
        // Where the queues stand when the file leaves it open, local to the level.
        QueueBuilder::Layout queues;
    };

    struct Content {
        std::shared_ptr<const LevelFile> file;
        std::shared_ptr<const VehicleModels> models;
        std::shared_ptr<const Engine::AnimatorController> vehicleStates;
        QueueBuilder::States passengerStates;
        Stage stage;
    };

    static constexpr const char* kLinesName = "Lines";
    static constexpr const char* kInitCameraName = "Camera Init";
    static constexpr const char* kPlayCameraName = "Camera Play";

    // The template is named after the level.
    static Engine::Prefab Make(std::shared_ptr<const Content> content);
    // Builds the level into `root` (used by Make, and by scenes that build
    // a level in place).
    static void BuildInto(Engine::GameObject& root, const Content& content);
    // The bond marker the level places between two linked vehicles.
    static Engine::Prefab BondMarker();

    // Where a camera with this view has everything in `points` on screen, as
    // close as it can: within the middle 90 % of the width of a window of the
    // given aspect, and between the bars that cover `topShare` and
    // `bottomShare` of its height (the play screen's buttons and boosters).
    static Engine::Vector3 Frame(const std::vector<Engine::Vector3>& points, Engine::Quaternion rotation,
                                 float fieldOfView, float aspect, float topShare = 0.05f, float bottomShare = 0.05f);
    // The share of the window's height that the play screen's top buttons and
    // the booster bar take, for a window of the given aspect (the screens
    // scale with the window's width).
    static float TopBarShare(float aspect);
    static float BottomBarShare(float aspect);
};
