/*
 * Hands both bounds to the engine's float generator in stored order.
 */
#include "Game/Scripts/Common/FloatRange.h"

#include "Engine/Time/Random.h"

float FloatRange::Random() const { return Engine::Random::Range(From, To); }
