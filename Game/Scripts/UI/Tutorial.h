#pragma once
// The guide of a tutorial level. A tutorial level hands it the board's input:
// the level does not unlock the board itself, the guide does once its hint
// has been seen. Until the guide's stages are built, starting it releases the
// board at once so the level can be played.
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"

class Tutorial : public Engine::Component {
public:
    static inline Engine::Ref<Tutorial> Instance;

    int _stageNum = 0;

    virtual void InitTurorial();
    virtual void ProgressStageTap();

protected:
    void Awake() override { Instance = this; }
};
