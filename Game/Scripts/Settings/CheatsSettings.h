/*
 * Carries two pairs of duration and ease, one for appearing and one for hiding, filled together by
 * FromJson and read through getters.
 */
#pragma once
#include "Engine/Tween/Ease.h"

namespace Engine { class JsonReader; }

// How the developers' tap cursors appear, press and hide.
class CheatsSettings {
public:
    float HandAppearDuration() const { return _handAppearDuration; }
    Engine::Ease HandAppearEase() const { return _handAppearEase; }
    float HandHideDuration() const { return _handHideDuration; }
    Engine::Ease HandHideEase() const { return _handHideEase; }

    static CheatsSettings FromJson(const Engine::JsonReader& json);

private:
    // These initial values matter only for an object made without FromJson, which overwrites all
    // four.
    float _handAppearDuration = 0;
    Engine::Ease _handAppearEase = Engine::kDefaultEase;
    float _handHideDuration = 0;
    Engine::Ease _handHideEase = Engine::kDefaultEase;
};
