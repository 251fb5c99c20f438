#pragma once
// The tappable area of a tutorial hint: a press on it moves the guide on one
// stage. It does not keep the press from the board, so tapping the hinted
// vehicle both moves the guide on and sends the vehicle.
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/PointerHandlers.h"
#include "Game/Scripts/Gameplay/PressThroughToBoard.h"

class Tutorial;

class SkipTutorialHint : public PressThroughToBoard, public Engine::UI::IPointerDownHandler {
public:
    Engine::Ref<Tutorial> _tutorial;

    void OnPointerDown(const Engine::UI::PointerEventData& e) override;
};
