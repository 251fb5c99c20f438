#pragma once
// The world of the game scene around the board being played: the sun and its
// pose on the start screen, the ground with the tray and the road beside the
// board, the camera rig, the world bend and the board controller. Its look
// and places come from the game scene's data (GameScene.h lists the fields
// and their ranges); Read checks them all before anything is built.
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Platform/JsonReader.h"
#include "Game/Scripts/Levels/BoardLayout.h"

namespace Engine {
class Camera;
class GameObject;
class Scene;
}  // namespace Engine
class BaseTray;
class Player;

namespace Commute {

class WorldScene {
public:
    struct Light {
        Engine::Vector3 euler, menuEuler;
        Engine::Color color;
        float intensity = 1, shadowStrength = 0;
        Engine::Color ambientSky, ambientGround;
    };
    struct Camera {
        int levelFOV = 50, roadFOV = 55;
        Engine::Vector3 playEuler, roadPosition, roadEuler;
        float zoomDistance = 0, zoomInTime = 0, zoomOutTime = 0;
        int levelZoomDistance = 0;
        float initBackOff = 0;
    };
    // The road from the board's exit row up past the tray.
    struct Road {
        float margin = 0, z = 0, upperZ = 0;
    };
    struct Bend {
        float curvature = 0, xScale = 1, zScale = 1, flatMargin = 0;
        bool horizonWaves = false;
        float waveFrequency = 0;
    };
    // The colours the world starts in, before the first palette recolours
    // the sky and the board's slab.
    struct Look {
        Engine::Color sky, boardBase;
        float boardBaseShininess = 0;
        float groundSize = 1;
    };
    struct Settings {
        Light light;
        Camera camera;
        Road road;
        Bend bend;
        Look look;
    };
    // From the scene data's "light", "camera", "road", "bend" and "world";
    // a bad field throws Engine::ResourceError naming the file and its path.
    static Settings Read(const Engine::JsonReader& scene);

    struct Parts {
        Engine::GameObject* light = nullptr;
        Engine::GameObject* menuLight = nullptr;
        Engine::GameObject* board = nullptr;
        Engine::GameObject* cameraRig = nullptr;
        Engine::Camera* camera = nullptr;
        Player* player = nullptr;
        // What the camera keeps in view over any board: the road's ends and
        // the corners of every base.
        std::vector<Engine::Vector3> keepInView;
    };
    // `widestBoard`: the most columns of any level in the catalogue, so that
    // the road clears every board.
    static Parts Build(Engine::Scene& scene, const Settings& settings, const BoardLayout& layout, int widestBoard);
};

}  // namespace Commute
