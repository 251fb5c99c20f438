/*
 * Uses the engine's integer draw: 2 and 5 give 2, 3 or 4.
 */
#include "Game/Scripts/Common/IntRange.h"

#include "Engine/Time/Random.h"

int IntRange::Random() const { return Engine::Random::Range(From, To); }
