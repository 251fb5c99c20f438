#pragma once
// A fixture level played for real: built from its file in tests/fixtures,
// set up by the board scene, and tapped through the scripted pointer, the
// camera ray and the physics, one frame for the press and one for the release.
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/ScriptedInputBackend.h"
#include "Game/Scenes/BoardScene.h"
#include "Game/Scripts/Gameplay/BaseTray.h"
#include "Game/Scripts/Gameplay/GamePiece.h"
#include "Game/Scripts/Gameplay/GridCell.h"
#include "Game/Scripts/Gameplay/Player.h"
#include "Game/Scripts/Gameplay/TrayCell.h"
#include "Game/Scripts/Levels/LevelBuilder.h"
#include "tests/Engine/Scene/SceneTestSupport.h"

namespace TestSupport {

struct PlayedLevel : SceneFixture {
    explicit PlayedLevel(const std::string& fixture)
        : PlayedLevel(LevelFile::Load(std::string(COMMUTE_FIXTURES_DIR) + "/levels/" + fixture)) {}
    // A level written in the test itself.
    explicit PlayedLevel(LevelFile level) : file(std::move(level)) {
        Engine::Input::SetBackend(&pointer);
        parts = Commute::BoardScene::Build(file, COMMUTE_DEFAULT_ASSETS);
        Step();
    }
    ~PlayedLevel() { Engine::Input::SetBackend(nullptr); }

    Engine::Vector2 Pixel(int col, int row) {
        Engine::Vector2 p;
        EXPECT_TRUE(Commute::BoardScene::CellOnScreen({col, row}, p)) << col << "," << row;
        return p;
    }
    void Press(int col, int row) {
        pointer.Press(Pixel(col, row));
        Step();
    }
    void Release(int col, int row) {
        pointer.Release(Pixel(col, row));
        Step();
    }
    void Tap(int col, int row) {
        Press(col, row);
        Release(col, row);
    }
    // Long enough for a sent vehicle to be well on its way.
    void Settle() { Step(120); }

    GridCell* Cell(int col, int row) const { return LevelBuilder::FindCell(*parts.level, {col, row}); }
    // The vehicle the file put on that cell at the start.
    GamePiece* Vehicle(int col, int row) const {
        for (const auto& child : Cell(col, row)->gameObject().children())
            if (auto* p = child->GetComponent<GamePiece>()) return p;
        return nullptr;
    }
    static std::string State(const GamePiece* p) { return p->_anim->currentState(); }

    LevelFile file;
    Engine::ScriptedInputBackend pointer;
    Commute::BoardScene::Parts parts;
};

}  // namespace TestSupport
