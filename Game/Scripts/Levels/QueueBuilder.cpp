/*
 * Turns each queue of a level file into a small tree of scene objects: the queue node carries a
 * PieceLine, each passenger under it a collider and a LinePiece. Values the file gives win over
 * the Layout's defaults. The builder keeps nothing itself; the LinePiece ends up holding the
 * animators, renderer and slot marker built below it.
 */
#include "Game/Scripts/Levels/QueueBuilder.h"

#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Scripts/Gameplay/LinePiece.h"
#include "Game/Scripts/Gameplay/PieceLine.h"
#include "Game/Scripts/Visuals/BoardDecor.h"
#include "Game/Scripts/Visuals/PassengerVisual.h"
#include "Game/Scripts/Visuals/VisualMaterials.h"

using Engine::GameObject;
using Engine::Vector3;

Vector3 QueueBuilder::FrontOf(int index, int count, const Layout& layout) {
    // Offsets count from the middle of the row: with a gap of 0.9, three queues stand at -0.9, 0
    // and 0.9, two at -0.45 and 0.45.
    const float offset = (static_cast<float>(index) - (static_cast<float>(count) - 1.0f) * 0.5f) * layout.gap;
    return layout.at + Vector3{offset, 0, 0};
}

void QueueBuilder::Build(Engine::Transform& lines, const LevelFile& file, const Layout& layout, const States& states) {
    const int count = static_cast<int>(file.queues.size());
    for (int q = 0; q < count; ++q) {
        const LevelFile::Queue& entry = file.queues[q];
        GameObject* node = GameObject::Create("Queue " + std::to_string(q), &lines);
        // Index and count run over all queues, so one the file places itself still leaves its gap
        // in the row.
        node->transform().SetLocalPosition(entry.position.value_or(FrontOf(q, count, layout)));
        auto* line = node->AddComponent<PieceLine>();
        line->_spacing = entry.spacing.value_or(layout.spacing);
        line->_length = entry.length;
        for (size_t i = 0; i < entry.passengers.size(); ++i) {
            const BlockColor color = entry.passengers[i];
            GameObject* g = GameObject::Create("Passenger " + std::string(BlockColorName(color)), &node->transform());
            // Passenger 0 stands on the node itself; at a spacing of 0.55 the third is at z = 1.1.
            g->transform().SetLocalPosition({0, 0, line->_spacing * static_cast<float>(i)});
            auto* body = g->AddComponent<Engine::BoxCollider>();
            body->center = kBodyCenter;
            body->size = kBodySize;
            auto* p = g->AddComponent<LinePiece>();
            p->thisColor = color;
            p->_moveSpeed = layout.walkTime;
            p->materials = VisualMaterials::PassengerSet();

            GameObject* piece = GameObject::Create("Piece", &g->transform());
            auto* pieceAnim = piece->AddComponent<Engine::Animator>();
            pieceAnim->SetController(states.piece);
            p->_pieceAnim = pieceAnim;
            // The figure looks along -z of the passenger: a passenger faces
            // away from where it looks from, toward the tray in the queue.
            GameObject* figure = GameObject::Create("Stickman", &piece->transform());
            figure->transform().SetLocalEulerAngles({0, 180, 0});
            figure->transform().SetLocalScale(Vector3::one() * kFigureScale);
            auto* figureAnim = figure->AddComponent<Engine::Animator>();
            figureAnim->SetController(states.figure);
            p->_stickmanAnim = figureAnim;
            p->meshRenderer = PassengerVisual::Build(figure->transform());
            // Called only once the colour, the materials and the renderer are set.
            p->SetColor();

            // The marker hangs from the passenger, not from Piece, so an animation that moves
            // Piece leaves it in place. It starts hidden.
            GameObject* slot = BoardDecor::QueueSlot(g->transform());
            slot->SetActive(false);
            p->_underlayCell = slot;
        }
    }
}
