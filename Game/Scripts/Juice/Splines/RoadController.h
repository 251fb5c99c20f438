#pragma once
// The level road of the start screen: a spline with one node per level,
// laid out one after another along the world's forward axis. Point
// NodesStartOffset() + (L - T) carries the node of the level at saved index L
// (T tutorial levels); the points before are lead-in, `_nodesEndOffset` more
// follow the last level. Consecutive level nodes lie VerticalDistance()
// apart along z, which is also how far the road's camera steps per level.
//
// The layout (BuildNodes, RebuildTangents) is content work done once when the
// scene is built; during play the road only reads its points and nodes.
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scene.h"
#include "Game/Scripts/Core/LevelType.h"

namespace Engine {
class SplineComputer;
}
class LevelsContainer;
class SplineNodeRenderer;

class RoadController : public Engine::Component {
public:
    static inline Engine::Ref<RoadController> Instance;

    Engine::Ref<Engine::SplineComputer> _splineComputer;
    Engine::Ref<Engine::GameObject> _nodesContainer;
    float _horizontalOffset = 0;
    float _verticalDistance = 0;
    float _tangentZOffset = 5;
    int _nodesStartOffset = 0;
    int _nodesEndOffset = 0;
    // Node looks: templates whose clone carries a SplineNodeRenderer.
    Engine::Prefab _commonLevelNodeRenderer;
    Engine::Prefab _bonusLevelNodeRenderer;
    Engine::Prefab _bossLevelNodeRenderer;
    Engine::Ref<LevelsContainer> _levelsContainer;
    // Which of the builds BuildNodes runs; nothing reads them during play.
    bool Nodes = true;
    bool Tangents = true;
    // One object a spline point, in point order.
    std::vector<Engine::Ref<Engine::GameObject>> _nodes;

    int NodesStartOffset() const { return _nodesStartOffset; }
    float VerticalDistance() const { return _verticalDistance; }

    // Every point's handles run `_tangentZOffset` back and forth along z, so
    // the road crosses each node heading forward.
    void RebuildTangents();
    // Lays out the points from the road's position, one node object a point,
    // a numbered node look under each level's point for `levelTypes` (the
    // regular levels' types, in catalogue order) repeated over the
    // container's VisualizedLoopsAmount passes; then the tangents.
    void BuildNodes(const std::vector<LevelType>& levelTypes);
    // The node look under point `index`, or null (lead-in, end, out of range).
    SplineNodeRenderer* NodeRenderer(int index) const;
    int pointCount() const;

protected:
    void Awake() override { Instance = this; }
};
