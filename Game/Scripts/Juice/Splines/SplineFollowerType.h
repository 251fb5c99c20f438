#pragma once
#include <cstdint>

// How the road shows the player's progress: a marker that drives from node
// to node, or a path that grows along the road with a trail of sparkles at
// its tip.
enum class SplineFollowerType : int32_t { Object = 0, Path = 1 };
