#pragma once
// The managers every game scene holds for saved progress, developer
// switches, haptics, sound effects and music, each set up from its asset.
namespace Engine { class Scene; }

namespace Commute {

class ManagerObjects {
public:
    static constexpr const char* kAudioManagerAsset = "Audio/Audio Manager";
    static constexpr const char* kMusicPlayerAsset = "Audio/Music Player";

    // Throws Engine::ResourceError when an asset is missing or broken.
    static void Build(Engine::Scene& scene);
};

}  // namespace Commute
