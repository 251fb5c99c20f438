// Level generator recipes: everything commute-levelgen --recipe reads.
#include "Engine/Platform/Resources.h"
#include "fuzz/FuzzTarget.h"
#include "Game/Scripts/Levels/LevelRecipe.h"

COMMUTE_FUZZ_TARGET(try { LevelRecipe::Parse(text, "fuzz.json"); } catch (const Engine::ResourceError&) {})
