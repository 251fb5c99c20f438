#pragma once
// A screen widget whose press also reaches the board. The board takes a
// press on any other widget (an open window, a panel, a button) as that
// widget's own; the tutorial's tap area is one of these, so tapping the
// hinted vehicle both moves the guide on and sends the vehicle.
#include "Engine/Scene/Component.h"

class PressThroughToBoard : public Engine::Component {};
