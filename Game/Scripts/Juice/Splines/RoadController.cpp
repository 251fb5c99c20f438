/*
 * Turns a list of level types into a zigzag spline and a matching row of node objects. One loop
 * makes both, so a node's index is also its point's index, and NodeRenderer relies on that to find
 * a level's look. The points are computed first and handed to the spline in one go, then the
 * tangents are derived from them.
 */
#include "Game/Scripts/Juice/Splines/RoadController.h"

#include <cmath>

#include "Engine/Scene/GameObject.h"
#include "Engine/Spline/SplineComputer.h"
#include "Game/Scripts/Core/LevelsContainer.h"
#include "Game/Scripts/Juice/Splines/SplineNodeRenderer.h"

using Engine::Vector3;

void RoadController::RebuildTangents() {
    Engine::SplineComputer* spline = _splineComputer.Get();
    if (!spline) return;
    std::vector<Engine::SplinePoint> points = spline->GetPoints();
    const Vector3 handle{0, 0, _tangentZOffset};
    for (auto& p : points) {
        // Handles are positions, not offsets: a point at z 20 with an offset of 5 gets handles at
        // z 15 and 25.
        p.tangent = p.position - handle;
        p.tangent2 = p.position + handle;
    }
    spline->SetPoints(std::move(points));
}

void RoadController::BuildNodes(const std::vector<LevelType>& levelTypes) {
    Engine::SplineComputer* spline = _splineComputer.Get();
    if (!spline) return;
    const LevelsContainer* levels = _levelsContainer.Get();
    const int loops = levels ? levels->VisualizedLoopsAmount() : 1;
    const int firstNumber = levels ? levels->TrophyRoadStartValue() : 0;
    const int shown = static_cast<int>(levelTypes.size()) * std::max(0, loops);
    const int lead = std::max(0, _nodesStartOffset);
    // With 3 types, 2 loops, a lead of 2 and an end of 1 this is 9 points: 0 and 1 lead in, 2 to 7
    // carry levels, 8 trails.
    const int count = lead + shown + std::max(0, _nodesEndOffset);
    Engine::Transform* container = _nodesContainer ? &_nodesContainer->transform() : &transform();
    // With Nodes off the existing objects and their list stay, while the points are still
    // replaced.
    if (Nodes) {
        for (auto& n : _nodes)
            if (Engine::GameObject* g = n.Get()) Engine::Destroy(g);
        _nodes.clear();
    }
    const Vector3 origin = transform().position();
    std::vector<Engine::SplinePoint> points;
    points.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // A gentle slalom: every other node swings out to one side, then the other.
        const float side = std::sin(static_cast<float>(i) * Engine::kPi * 0.5f);
        // The sine runs 0, 1, 0, -1, so even points stay on the centre line and points 1 and 3
        // swing to opposite sides.
        const Vector3 at = origin + Vector3{_horizontalOffset * side, 0, _verticalDistance * static_cast<float>(i)};
        points.push_back(Engine::SplinePoint::At(at));
        if (!Nodes) continue;
        Engine::GameObject* node = Engine::GameObject::Create("Node " + std::to_string(i), container);
        node->transform().SetPosition(at);
        _nodes.emplace_back(node);
        const int level = i - lead;
        if (i < lead || level >= shown) continue;
        // An empty type list makes shown 0, so the check above skips this modulo by zero.
        const LevelType type = levelTypes[static_cast<size_t>(level) % levelTypes.size()];
        const Engine::Prefab& look = type == LevelType::Boss    ? _bossLevelNodeRenderer
                                     : type == LevelType::Bonus ? _bonusLevelNodeRenderer
                                                                : _commonLevelNodeRenderer;
        // The bare node is already in _nodes, so skipping its look doesn't shift the indices.
        if (!look.build) continue;
        Engine::GameObject* clone = Engine::Instantiate(look, &node->transform());
        if (auto* r = clone->GetComponentInChildren<SplineNodeRenderer>(true)) r->Init(level + firstNumber);
    }
    spline->SetPoints(std::move(points));
    // Must follow SetPoints, since RebuildTangents reads the points back from the spline.
    if (Tangents) RebuildTangents();
}

SplineNodeRenderer* RoadController::NodeRenderer(int index) const {
    if (index < 0 || index >= static_cast<int>(_nodes.size())) return nullptr;
    Engine::GameObject* node = _nodes[static_cast<size_t>(index)].Get();
    return node ? node->GetComponentInChildren<SplineNodeRenderer>(true) : nullptr;
}

int RoadController::pointCount() const {
    const Engine::SplineComputer* spline = _splineComputer.Get();
    return spline ? spline->pointCount() : 0;
}
