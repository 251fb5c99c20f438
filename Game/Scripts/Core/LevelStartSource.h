#pragma once
#include <cstdint>

// Why a level starts; nothing depends on it beyond being told.
enum class LevelStartSource : int32_t { None = 0, Common = 1, Force = 2, Restart = 4 };
