#pragma once
// On a level built from a file: the file it came from, for whatever reads
// the level's content beyond the level's own fields (the tutorial's stages,
// the state dump's name).
#include <memory>

#include "Engine/Scene/Component.h"
#include "Game/Scripts/Levels/LevelFile.h"

class LevelFileSource : public Engine::Component {
public:
    std::shared_ptr<const LevelFile> file;
};
